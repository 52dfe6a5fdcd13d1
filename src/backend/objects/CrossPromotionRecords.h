#pragma once

#include "backend/objects/ServerObjectDocument.h"
#include "backend/objects/ValueConversion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace backend {

/// One ad of one location of the location-based cross-promotion ("cross_promotion_ad").
struct CrossPromotionAd : ServerObjectDocument {
    std::string locationId;
    std::string name;
    int32_t adIndex = 0;
    std::string videoUrl;  ///< an ad without one is an empty slot
    int32_t loopCount = 0;
    std::string status;
    std::string actionUrl;
    std::string backupImageUrl;
    int64_t timer = 0;  ///< display time in ms
    const KeyTable& Keys() const override;
};

/// One cross-promotion location ("cross_promotion_location").
struct CrossPromotionLocationInfo : ServerObjectDocument {
    std::string name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    std::optional<eng::Table> customSettings;  ///< gate values read with CrossPromotionLocationExtension
    const KeyTable& Keys() const override;
};

/// Typed reads of a location's custom settings.
struct CrossPromotionLocationExtension {
    // The keys of the custom settings.
    static constexpr const char* LOOP_LIST = "loopList";                   ///< the rotation wraps
    static constexpr const char* TIME_BEFORE = "timeBefore";               ///< ms the game runs before a showing
    static constexpr const char* DELAY_BEFORE_CLOSE = "delayBeforeClose";  ///< ms before a pop-up can close
    static constexpr const char* BOOTS_BEFORE_FIRST = "bootsBeforeFirst";
    static constexpr const char* BOOTS_BETWEEN = "bootsBetween";
    static constexpr const char* ADS_BEFORE_FIRST = "adsBeforeFirst";
    static constexpr const char* ADS_BETWEEN = "adsBetween";
    static constexpr const char* MINIMUM_ADS_BEFORE_PER_SESSION = "minimumAdsBeforePerSession";
    static constexpr const char* COOL_DOWN = "coolDown";  ///< ms between promotion pop-ups

    /// The value under `key` as T (bool, 32-bit integer, 64-bit integer, float or text), converted by the
    /// records' rules; the fallback when the table, the key or a usable value is missing.
    template <class T>
    static T GetParam(const CrossPromotionLocationInfo& location, const std::string& key, T fallback) {
        if (!location.customSettings) return fallback;
        const eng::Value* value = location.customSettings->Find(key);
        if (!value || value->IsNull()) return fallback;
        std::optional<T> converted;
        if constexpr (std::is_same_v<T, bool>)
            converted = ValueConversion::ToBool(*value);
        else if constexpr (std::is_same_v<T, int32_t>)
            converted = ValueConversion::ToInt(*value);
        else if constexpr (std::is_same_v<T, int64_t>)
            converted = ValueConversion::ToLong(*value);
        else if constexpr (std::is_same_v<T, float>)
            converted = ValueConversion::ToFloat(*value);
        else
            converted = ValueConversion::ToText(*value);
        return converted.value_or(fallback);
    }
};

}  // namespace backend
