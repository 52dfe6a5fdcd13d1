#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace xpromo {

class XPromoAd;

/// The record of one showing of an own advert, handed to the display, the event hub, the counters and the
/// ad systems.
struct XPromoAdInfo {
    std::string location;  ///< the ad location of the request
    std::string adUnitId;  ///< the unique advert id given by the ad system
    bool providerNoFill = false;
    std::optional<float> modelBid, pLTV;
    int32_t appAddImpressionCount = 0;  ///< "impressions_count" before this showing
    float cost = 0;                     ///< the mediated advert's revenue at show time
    float appliedBid = 0;               ///< the current campaign's highest bid at show time
    std::string adUnitType;             ///< "interstitial" or "reward" once the showing starts
    std::string appCreativeID, campaignID, creativeTargetGameID;
    /// The advert shown; null only in records made without one.
    std::shared_ptr<const XPromoAd> ad;
    /// The creative id of the campaign current at show time, which the counters count the creative under.
    std::string campaignCreativeID;
};

}  // namespace xpromo
