#pragma once

#include "xpromo/XPromoAdInfo.h"
#include "xpromo/counters/Impression.h"
#include "xpromo/counters/LowLatencyClientReadStructure.h"
#include "xpromo/counters/XPromoStoreAndReturnCreativesData.h"
#include "xpromo/counters/XPromoStoreAndReturnImpressionData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace xpromo {

/// Counts every showing and click locally and keeps the records of this session's own showings until they
/// have reached the counter service.
class LowLatencyClientWriteStructure {
public:
    static constexpr const char* REWARDED_AD_TYPE = "reward";
    static constexpr const char* INTERSTITIAL_AD_TYPE = "interstitial";
    /// Divisor of the impressions-per-mille values.
    static constexpr float NUMBER_TO_DIVIDE_TO_GET_IPM = 1000.0f;
    static constexpr const char* LAST_DAY_KEY = "last_stored_day";

    /// `totalLtv` gives the player's total lifetime value at the moment of a showing.
    LowLatencyClientWriteStructure(std::function<double()> totalLtv, LowLatencyClientReadStructure& currentPlayerData,
                                   const std::optional<std::string>& sessionId);

    /// A new analytics session resets the session counters.
    void CheckForNewSessionID(const std::optional<std::string>& sessionId);
    /// A weekday other than the saved one resets the day counters; runs at start-up only.
    void CheckForNewDay();

    void AddImpressionXPromo(const XPromoAdInfo& info);
    /// A mediated advert started; `adUnitType` is "interstitial" or "reward".
    void AddImpressionMediator(const std::string& adUnitType);
    /// A click; with a creative id it was on an own advert, whose newest showing of that type is marked.
    void AddClick(const std::string& adUnitType, const std::optional<std::string>& creativeId);

    /// The session's showing records as a JSON array, none when there are none.
    std::optional<std::string> ReturnImpressionsListAsJson() const;
    /// The number of the newest showing record, none without records. Records are numbered as they are added.
    std::optional<uint64_t> LastImpressionSerial() const;
    /// Drops the records up to and including that number, those a write delivered; records added since stay
    /// for the next write, whichever of two writes in flight answers first.
    void CleanSessionImpressionData(uint64_t throughSerial);
    size_t ReturnCurrentImpressionCount() const { return m_currentSessionImpressions.size(); }
    const std::vector<Impression>& SessionImpressions() const { return m_currentSessionImpressions; }

    const CreativeCounters& GetStoredCreatives() const { return m_storeAndReturnCreativesData.GetStoredCreatives(); }
    int32_t GetCreativeImpressionCounter(const std::string& id, bool isReward) const {
        return m_storeAndReturnCreativesData.GetCreativeImpressionCounter(id, isReward);
    }
    int32_t GetCreativeClicksCounter(const std::string& id, bool isReward) const {
        return m_storeAndReturnCreativesData.GetCreativeClicksCounter(id, isReward);
    }
    const XPromoStoreAndReturnImpressionData& PersistentCounters() const { return m_storeAndReturnImpressionData; }
    int32_t GetAdDay() const;
    int32_t GetAdMinute() const;
    double GetAppUserLTV() const { return m_totalLtv ? m_totalLtv() : 0.0; }

    /// Fills a counter block as it stands now, for a showing of `creativeId` (empty for none).
    void FillCounterBlock(CounterBlock& block, const std::string& creativeId) const;

    /// The predicted-bid request's record: the counters and the context of one request; none while the
    /// service's view has no player. `cost` is the mediated bid of the request.
    std::optional<eng::Table> ReturnXPromoPredictStructure(const std::string& adUnit,
                                                           const std::optional<std::string>& adLocation, bool noFill,
                                                           double cost, const std::string& creativeId) const;

private:
    void AddToPersistent(Family family, bool isRewarded, bool click, const std::string& creativeId);

    XPromoStoreAndReturnImpressionData m_storeAndReturnImpressionData;
    XPromoStoreAndReturnCreativesData m_storeAndReturnCreativesData;
    LowLatencyClientReadStructure& m_currentPlayerData;
    std::vector<Impression> m_currentSessionImpressions;
    std::vector<uint64_t> m_sessionImpressionSerials;  ///< one per record, rising
    uint64_t m_lastSerial = 0;
    std::function<double()> m_totalLtv;
    std::optional<std::string> m_lastUsedSessionID;
    int32_t m_lastUsedDay = -1;
};

}  // namespace xpromo
