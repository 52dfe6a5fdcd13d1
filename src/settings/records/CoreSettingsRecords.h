#pragma once

#include "backend/objects/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace settings {

using backend::KeyTable;
using backend::ServerObjectBase;

/// Store and publisher links.
struct Links : ServerObjectBase {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;  ///< opened by the forced-update pop-up and the rating prompt
    std::string publishingLink;
    std::string publishingBannerURI;
    const KeyTable& Keys() const override;
};

/// The settings wait of the loading screen.
struct LoadGameSettings : ServerObjectBase {
    int64_t timeoutOnSubsequentBoots = 1000;  ///< ms on every boot after the first
    const KeyTable& Keys() const override;
};

/// The no-connection prompt; play goes on offline unless it is enabled and every count is reached.
struct ForceConnectionSettings : ServerObjectBase {
    int32_t showAfterXBoots = 0;
    int32_t showAfterXSessions = 0;
    int32_t showAfterXGames = 0;
    bool enabled = false;
    const KeyTable& Keys() const override;
};

/// Switches of the advertising-tracking prompt; on this platform only `enabled` and `delayGDPRshow` count.
struct VxIDFASettings : ServerObjectBase {
    bool delayGDPRshow = false;
    bool enabled = true;
    bool showOnBoot = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useVantrelStyleOnSoft = true;
    bool showOnOldOS = true;
    const KeyTable& Keys() const override;
};

struct PushNotificationSettings : ServerObjectBase {
    bool registerForNotifications = false;
    int32_t bootsRequired = 0;
    int32_t sessionsRequired = 0;
    int32_t playsRequired = 0;
    const KeyTable& Keys() const override;
};

/// One local reminder, scheduled at pause.
struct PushNotificationInfo : ServerObjectBase {
    int64_t timeInMilliSeconds = 0;  ///< delay from the moment of scheduling
    std::string title;               ///< localisation key
    std::string message;             ///< localisation key
    const KeyTable& Keys() const override;
};

/// The location-data service, started only in the listed countries.
struct HuqSettings : ServerObjectBase {
    std::optional<std::vector<std::string>> huqCountries;  ///< upper-case country codes
    bool initialiseHuqSDK = false;
    const KeyTable& Keys() const override;
};

struct WebImageSettings : ServerObjectBase {
    int64_t imageCacheTimeout = 0;
    const KeyTable& Keys() const override;
};

struct MarloSettings : ServerObjectBase {
    std::string productCodeForLocaleIOS;
    const KeyTable& Keys() const override;
};

}  // namespace settings
