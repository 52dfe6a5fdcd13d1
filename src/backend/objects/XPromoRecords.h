#pragma once

#include "backend/objects/ServerObjectDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// One campaign of the cross-promotion ad engine; an element of the campaign arrays, with no object type.
struct XPromoCampaign : ServerObjectDocument {
    std::string creativeID;
    std::string campaignID;
    std::string type;  ///< "ml", "testing" or "boost"; anything else disables it
    std::string clickUrl;
    std::string tenjinCampaignName;
    int32_t impressionIndex = 0;
    float probability = 0;
    float minLtv = 0;
    float maxBid = 0;
    float minBid = 0;
    const KeyTable& Keys() const override;
};

/// The engine's campaign set for the player ("xpromo_struct").
struct XPromoStruct : ServerObjectDocument {
    float currentLtv = 0;
    int32_t maxImpressionsPerSession = 0;
    int32_t cooldownCount = 0;
    int32_t cooldownMs = 0;
    std::optional<std::vector<std::shared_ptr<XPromoCampaign>>> orderedCampaigns;
    std::optional<std::vector<std::shared_ptr<XPromoCampaign>>> weightedCampaigns;
    const KeyTable& Keys() const override;
};

/// An own advert, shown as a sequence of stages ("xpromo_creative").
struct XPromoCreative : ServerObjectDocument {
    struct Timer : ServerObjectDocument {
        std::string key;  ///< "close", "skip" or "duration"
        int32_t value = 0;
        const KeyTable& Keys() const override;
    };
    struct Stage : ServerObjectDocument {
        std::string url;
        std::string assetType;  ///< "html5", "gif", "jpg", "mp4" or "png"
        std::optional<std::vector<std::shared_ptr<Timer>>> timers;
        const KeyTable& Keys() const override;
    };

    std::string name;
    std::string adType;  ///< "int", "rv", "ban" or "bigban"
    std::string targetGameID;
    std::string orientation;  ///< "portrait" or "landscape"
    std::optional<std::vector<std::shared_ptr<Stage>>> stages;
    const KeyTable& Keys() const override;
};

/// One predicted bid ("xpromo_predict_creative").
struct XPromoPredict : ServerObjectDocument {
    std::string campaignId;
    std::string creativeTargetGameId;
    float bid = 0;
    std::string adType;
    std::string adUnit;
    float model_bid = 0;
    float ltv = 0;
    const KeyTable& Keys() const override;
};

struct XPromoCampaignExtensions {
    enum class CampaignType { ML = 0, TESTING = 1, BOOST = 2, DISABLED = 3 };
    static CampaignType GetCampaignType(const XPromoCampaign& campaign);
    /// The campaign's fields under their field names (the engine's debug table).
    static std::optional<eng::Table> GetHashtable(const XPromoCampaign& campaign);
};

struct XPromoCreativeExtensions {
    enum class AdType { INTERSTITIAL = 0, REWARD = 1, BANNER = 2, BIG_BANNER = 3 };
    enum class Orientation { PORTRAIT = 0, LANDSCAPE = 1 };
    enum class AssetType { HTML5 = 0, GIF = 1, JPG = 2, MP4 = 3, PNG = 4 };
    enum class TimerType { CLOSE = 0, SKIP = 1, DURATION = 2 };

    static AdType GetAdType(const XPromoCreative& creative);
    static std::string GetAdType(AdType type);
    static std::string GetAnalyticsAdType(const XPromoCreative& creative);
    static Orientation GetOrientation(const XPromoCreative& creative);
    static AssetType GetAssetType(const XPromoCreative::Stage& stage);
    /// The value of the first timer of that kind; -1 when the stage has none.
    static int32_t GetTimerValue(const XPromoCreative::Stage& stage, TimerType type);
    static std::optional<eng::Table> GetHashtable(const XPromoCreative& creative);
    /// The rule shared with predictions: any unknown code is a banner.
    static AdType AdTypeFromCode(const std::string& code);
};

struct XPromoPredictExtensions {
    static XPromoCreativeExtensions::AdType GetAdType(const XPromoPredict& prediction);
    static std::string GetAdType(XPromoCreativeExtensions::AdType type);
};

}  // namespace backend
