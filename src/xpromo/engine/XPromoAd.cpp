/*
 * Pairs a creative with its own sorted copy of a campaign group and tracks which campaign is
 * current. The first campaign after sorting gives the whole group its id and type, and the type
 * decides how the advert behaves. Testing and boost groups load their index and timestamps from
 * save data, and each showing writes them back and moves the index on. Other groups stay at index
 * 0 and have their bid cleared by a showing.
 */
#include "xpromo/engine/XPromoAd.h"

#include "core/facade/Vantrel.h"
#include "core/utils/TimeUtils.h"

#include <algorithm>

namespace xpromo {

using backend::XPromoCampaignExtensions;
using backend::XPromoCreativeExtensions;

const char* LaneName(XPromoLaneType lane) {
    switch (lane) {
        case XPromoLaneType::TESTING:
            return "TESTING";
        case XPromoLaneType::ML:
            return "ML";
        case XPromoLaneType::UNKNOWN:
            break;
    }
    // Reached by UNKNOWN and by a value outside the enumeration. Without a default case, a
    // compiler can warn when a new enumerator is not handled.
    return "UNKNOWN";
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::INTERSTITIAL:
            return "INTERSTITIAL";
        case AdType::REWARD:
            return "REWARD";
        case AdType::BANNER:
            return "BANNER";
        case AdType::BIG_BANNER:
            break;
    }
    return "BIG_BANNER";
}

const char* CampaignTypeName(CampaignType type) {
    switch (type) {
        case CampaignType::ML:
            return "ML";
        case CampaignType::TESTING:
            return "TESTING";
        case CampaignType::BOOST:
            return "BOOST";
        case CampaignType::DISABLED:
            break;
    }
    return "DISABLED";
}

bool XPromoAd::BidComparer::operator()(const XPromoAd& a, const XPromoAd& b) const {
    const backend::XPromoCampaign* left = a.Campaign();
    const backend::XPromoCampaign* right = b.Campaign();
    // Two adverts without a campaign compare as equal, which keeps this a strict ordering that
    // sorting can rely on.
    if (!left || !right) return !left && right;
    return left->maxBid < right->maxBid;
}

XPromoAd::XPromoAd(std::shared_ptr<const backend::XPromoCreative> creative,
                   std::vector<backend::XPromoCampaign> campaigns)
    : m_creative(std::move(creative)), m_campaigns(std::move(campaigns)) {
    m_adType = XPromoCreativeExtensions::GetAdType(*m_creative);
    // From here on the rotation index means a position in this order, not an impressionIndex:
    // impression indexes 5, 2, 9 become positions 1, 0, 2. Sorting has to come before the group's
    // id and type are taken from the front.
    std::sort(m_campaigns.begin(), m_campaigns.end(),
              [](const auto& a, const auto& b) { return a.impressionIndex < b.impressionIndex; });
    if (!m_campaigns.empty()) {
        m_campaignID = m_campaigns.front().campaignID;
        m_campaignType = XPromoCampaignExtensions::GetCampaignType(m_campaigns.front());
    }
    bool testing = IsTestingAd();
    // The saved index is not checked against the group's size here; Campaign() does that on each
    // access.
    m_campaignIndex = testing ? Vantrel::GetInt(CAMPAIGN_INDEX_KEY, 0, m_campaignID) : 0;
    for (size_t i = 0; i < m_campaigns.size(); ++i)
        m_campaignIndexTimestamps.push_back(
            testing ? Vantrel::GetLong(CAMPAIGN_INDEX_TIMESTAMP_KEY, 0, TimestampSubKey(i)) : 0);
}

// Gives each position in the group its own save slot: group "abc" at position 1 uses "abc_1".
std::string XPromoAd::TimestampSubKey(size_t index) const { return m_campaignID + "_" + std::to_string(index); }

backend::XPromoCampaign* XPromoAd::Campaign() {
    return m_campaignIndex >= 0 && size_t(m_campaignIndex) < m_campaigns.size() ? &m_campaigns[size_t(m_campaignIndex)]
                                                                                : nullptr;
}

// The other overload only reads members, so casting const away here modifies nothing.
const backend::XPromoCampaign* XPromoAd::Campaign() const { return const_cast<XPromoAd*>(this)->Campaign(); }

bool XPromoAd::IsTestingAd() const {
    return m_campaignType == CampaignType::TESTING || m_campaignType == CampaignType::BOOST;
}

float XPromoAd::GetProbability() const {
    const backend::XPromoCampaign* campaign = Campaign();
    if (!campaign) return 0;
    // Campaign() returned non-null, so the index is in range here too: the timestamps have one
    // entry per campaign.
    int64_t shownAt = m_campaignIndexTimestamps[size_t(m_campaignIndex)];
    // With a reset time of 60 and a showing at second 1000, the result is 0 at 1059 and the
    // campaign's probability from 1060 on. A campaign never shown has timestamp 0, so its elapsed
    // time is the whole epoch time.
    return core::TimeUtils::GetEpochTimeSeconds() - shownAt >= *s_campaignIndexResetTime ? campaign->probability : 0;
}

void XPromoAd::CampaignDisplayed() {
    backend::XPromoCampaign* campaign = Campaign();
    if (!campaign) return;
    if (!IsTestingAd()) {
        // Changes this advert's own copy, so BidComparer now sees a bid of 0.
        campaign->maxBid = 0;
        ResetMLPredictValues();
        return;
    }
    int64_t now = core::TimeUtils::GetEpochTimeSeconds();
    // Stamped and saved before the index moves, so the cool-down belongs to the campaign just
    // shown and not to the next one.
    m_campaignIndexTimestamps[size_t(m_campaignIndex)] = now;
    Vantrel::SetLong(CAMPAIGN_INDEX_TIMESTAMP_KEY, now, TimestampSubKey(size_t(m_campaignIndex)));
    // Wraps round: in a group of three, index 2 goes back to 0. The size cannot be zero, since a
    // current campaign was found above.
    m_campaignIndex = (m_campaignIndex + 1) % int32_t(m_campaigns.size());
    Vantrel::SetInt(CAMPAIGN_INDEX_KEY, m_campaignIndex, m_campaignID);
}

std::vector<std::string> XPromoAd::StageUrls() const {
    std::vector<std::string> urls;
    // A null stage yields an empty string rather than being left out, so positions in the result
    // match those of the stages.
    if (m_creative->stages)
        for (const auto& stage : *m_creative->stages) urls.push_back(stage ? stage->url : std::string());
    return urls;
}

eng::Table XPromoAd::GenerateHashTable() const {
    // Campaigns are keyed by impressionIndex but timestamps by sorted position, so the numbers in
    // the two tables need not match. A record that gives no table is shown as an empty one.
    eng::Table campaigns;
    for (const auto& campaign : m_campaigns)
        campaigns.Set("index " + std::to_string(campaign.impressionIndex),
                      XPromoCampaignExtensions::GetHashtable(campaign).value_or(eng::Table{}));
    eng::Table timestamps;
    for (size_t i = 0; i < m_campaignIndexTimestamps.size(); ++i)
        timestamps.Set("timestamp " + std::to_string(i), eng::Value(m_campaignIndexTimestamps[i]));
    eng::Table table;
    table.Set("campaign id", m_campaignID);
    table.Set("campaigns", std::move(campaigns));
    table.Set("index", m_campaignIndex);
    table.Set("index timestamps", std::move(timestamps));
    if (const backend::XPromoCampaign* campaign = Campaign())
        table.Set("current campaign", XPromoCampaignExtensions::GetHashtable(*campaign).value_or(eng::Table{}));
    else
        table.Set("current campaign", "none");
    table.Set("creative", XPromoCreativeExtensions::GetHashtable(*m_creative).value_or(eng::Table{}));
    return table;
}

}  // namespace xpromo
