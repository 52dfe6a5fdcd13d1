#pragma once

#include "backend/objects/XPromoRecords.h"
#include "platform/data/Value.h"
#include "platform/scene/Statics.h"
#include "xpromo/engine/XPromoLaneType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xpromo {

/// One own advert: a creative and the group of campaigns that promote it, rotated one campaign per showing.
/// A testing advert keeps its rotation index and each campaign's last showing in save data, so the rotation
/// and the campaigns' cool-downs survive restarts; a predicted advert starts from its first campaign.
class XPromoAd {
public:
    struct MLPredictValues {
        std::optional<float> modelBid;
        std::optional<float> pLTV;
    };
    /// Orders adverts by their current campaigns' highest bid; one without a current campaign comes first.
    struct BidComparer {
        bool operator()(const XPromoAd& a, const XPromoAd& b) const;
    };

    static constexpr const char* CAMPAIGN_INDEX_KEY = "campaign_index_";
    static constexpr const char* CAMPAIGN_INDEX_TIMESTAMP_KEY = "campaign_index_timestamp_";
    /// Seconds a testing campaign rests after it was shown; the setting "testingAdsResetTime".
    static inline eng::Resettable<int32_t> s_campaignIndexResetTime{0};

    /// The campaigns are copied: a predicted bid is written into the advert's own campaign, never into the
    /// record that the backend's cache shares. They are sorted by impression index.
    XPromoAd(std::shared_ptr<const backend::XPromoCreative> creative, std::vector<backend::XPromoCampaign> campaigns);

    /// The campaign at the rotation index; null when the index is past the group (a saved index can be).
    backend::XPromoCampaign* Campaign();
    const backend::XPromoCampaign* Campaign() const;
    const backend::XPromoCreative& Creative() const { return *m_creative; }
    CampaignType GetCampaignType() const { return m_campaignType; }
    AdType GetAdType() const { return m_adType; }
    XPromoLaneType Lane() const { return GetLaneFromCampaign(m_campaignType); }
    const MLPredictValues& MlPredictValues() const { return m_mlPredictValues; }
    void SetMlPredictValues(float modelBid, float pLTV) { m_mlPredictValues = {modelBid, pLTV}; }
    void ResetMLPredictValues() { m_mlPredictValues = {}; }

    bool IsTestingAd() const;
    /// The current campaign's probability once its cool-down has passed, else 0.
    float GetProbability() const;
    /// Moves a testing advert on to its next campaign and starts the cool-down of the one just shown; a
    /// predicted advert's bid is spent (0) until the next prediction.
    void CampaignDisplayed();
    /// The stage addresses, in order; empty without stages.
    std::vector<std::string> StageUrls() const;

    const std::string& CampaignGroupID() const { return m_campaignID; }
    const std::vector<backend::XPromoCampaign>& Campaigns() const { return m_campaigns; }
    int32_t CampaignIndex() const { return m_campaignIndex; }
    const std::vector<int64_t>& CampaignIndexTimestamps() const { return m_campaignIndexTimestamps; }

    /// The advert for a debug view.
    eng::Table GenerateHashTable() const;

private:
    std::string TimestampSubKey(size_t index) const;

    std::shared_ptr<const backend::XPromoCreative> m_creative;
    std::vector<backend::XPromoCampaign> m_campaigns;
    std::string m_campaignID;
    CampaignType m_campaignType = CampaignType::DISABLED;
    AdType m_adType = AdType::INTERSTITIAL;
    int32_t m_campaignIndex = 0;
    std::vector<int64_t> m_campaignIndexTimestamps;
    MLPredictValues m_mlPredictValues;
};

using XPromoAdPtr = std::shared_ptr<XPromoAd>;

}  // namespace xpromo
