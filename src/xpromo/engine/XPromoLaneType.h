#pragma once

#include "backend/objects/XPromoRecords.h"

namespace xpromo {

/// The two ways an own advert is chosen: tried out by chance (testing and boost campaigns) or by the bid
/// the backend predicted for it. Disabled campaigns belong to no lane.
enum class XPromoLaneType { TESTING = 0, ML = 1, UNKNOWN = 2 };

using AdType = backend::XPromoCreativeExtensions::AdType;
using CampaignType = backend::XPromoCampaignExtensions::CampaignType;

inline XPromoLaneType GetLaneFromCampaign(CampaignType type) {
    switch (type) {
        case CampaignType::ML:
            return XPromoLaneType::ML;
        case CampaignType::TESTING:
        case CampaignType::BOOST:
            return XPromoLaneType::TESTING;
        case CampaignType::DISABLED:
            break;
    }
    return XPromoLaneType::UNKNOWN;
}

const char* LaneName(XPromoLaneType lane);
const char* AdTypeName(AdType type);
const char* CampaignTypeName(CampaignType type);

/// The ad types in their enumeration order; the pool keeps lanes for all four, only the first two are shown.
inline constexpr AdType kAllAdTypes[] = {AdType::INTERSTITIAL, AdType::REWARD, AdType::BANNER, AdType::BIG_BANNER};

}  // namespace xpromo
