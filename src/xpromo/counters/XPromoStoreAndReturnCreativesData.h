#pragma once

#include "xpromo/counters/CounterRecords.h"

#include <string>

namespace xpromo {

/// The install's own count of showings and clicks per creative, kept in save data.
class XPromoStoreAndReturnCreativesData {
public:
    /// Loads the saved map; none saved gives an empty one.
    XPromoStoreAndReturnCreativesData();

    void AddCreativeImpression(const std::string& creativeId, bool isRewarded) { Add(creativeId, isRewarded, false); }
    void AddCreativeClick(const std::string& creativeId, bool isRewarded) { Add(creativeId, isRewarded, true); }
    /// Zero for an empty id or an unknown creative.
    int32_t GetCreativeImpressionCounter(const std::string& creativeId, bool isReward) const;
    int32_t GetCreativeClicksCounter(const std::string& creativeId, bool isReward) const;
    /// Clicks ÷ impressions of one ad type, or of both without `isRewarded`; zero without impressions.
    float CreativeCTR(const std::string& creativeId, std::optional<bool> isRewarded) const;
    const CreativeCounters& GetStoredCreatives() const { return m_playerCreativesPersistentCounter; }

    static constexpr const char* SAVE_KEY = "player_creatives_counter";

private:
    void Add(const std::string& creativeId, bool isRewarded, bool click);
    const Xpromo* Find(const std::string& creativeId) const;

    CreativeCounters m_playerCreativesPersistentCounter;
};

}  // namespace xpromo
