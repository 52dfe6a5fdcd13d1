/*
 * Declares the records for adverts, analytics, attribution, consent, rating, the market and
 * cross-promotion. They hold values and their defaults, and each one overrides Keys() to expose
 * the table that names its fields. AdSettings, AnalyticsSamplingSettings and
 * AppsFlyerAttributionSettings contain lists of smaller records, held by shared pointer inside an
 * optional vector. A reader therefore checks the optional, then the entry, before touching a
 * field. Switches mostly start off, so a feature stays disabled until a value turns it on.
 */
#pragma once

#include "backend/objects/ServerObjectBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings {

using backend::KeyTable;
using backend::ServerObjectBase;
using TextList = std::optional<std::vector<std::string>>;

// Adverts.

/// Ad provider names in the order tried, per ad format.
struct AdPlacementProviderWaterfall : ServerObjectBase {
    // The order inside a list carries meaning, so don't sort or deduplicate it. An unset list
    // means none was given, which differs from a list with no providers.
    TextList interstitial, playable, reward, banner;
    const KeyTable& Keys() const override;
};

struct InterstitialLocation : ServerObjectBase {
    std::string location;
    bool canShow = false;
    int64_t cooldown = 0;   ///< ms after the last interstitial here
    // A fraction, not a percentage: 0.25 is one chance in four, and the default of 0 gives none.
    float probability = 0;  ///< chance (0 to 1) of a consecutive interstitial here
    const KeyTable& Keys() const override;
};

/// The overlay shown while a rewarded advert is retried.
struct RewardAdBlockerSettings : ServerObjectBase {
    bool enabled = false;
    int64_t duration = 0;
    int64_t overtimeToKill = 0;
    int64_t retryInterval = 0;
    const KeyTable& Keys() const override;
};

struct SplashInterstitialSettings : ServerObjectBase {
    int32_t startShowingAfterBoots = 0;
    // Starts at 0, so code that divides by this interval or takes a remainder has to rule out 0
    // first.
    int32_t showEveryXBoots = 0;
    const KeyTable& Keys() const override;
};

struct Waterfall : ServerObjectBase {
    std::string adUnit;
    bool enable = false;
    const KeyTable& Keys() const override;
};

struct AdTypes : ServerObjectBase {
    using Waterfalls = std::optional<std::vector<std::shared_ptr<Waterfall>>>;
    // All three share the alias type: an optional list of shared pointers, where the list may be
    // unset and an entry may be null.
    Waterfalls interstitial, reward, banner;
    const KeyTable& Keys() const override;
};

struct WaterfallDataSettings : ServerObjectBase {
    // Either platform may be null while the other is set, so test the one in use.
    std::shared_ptr<AdTypes> ios;
    std::shared_ptr<AdTypes> android;
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;
    const KeyTable& Keys() const override;
};

/// When interstitial, rewarded and banner adverts may show.
struct AdSettings : ServerObjectBase {
    // Entries are found by their location text and not by position, and the type doesn't prevent
    // two entries with the same location.
    std::optional<std::vector<std::shared_ptr<InterstitialLocation>>> interstitialLocationSettings;
    std::shared_ptr<RewardAdBlockerSettings> rewardAdBlockerSettings;
    std::shared_ptr<WaterfallDataSettings> waterfallDataSettings;
    std::shared_ptr<SplashInterstitialSettings> splashInterstitialSettings;
    bool enableDoubleIntSystem = false;
    bool rectangularBannersEnabled = false;
    // The one switch in this record that starts on, so regular banners stay enabled when no value
    // is given.
    bool regularBannersEnabled = true;
    bool useMainWaterfallOnly = false;
    int64_t bannerCountUpTime = 0;
    int64_t firstTimeInterstitialStartDelay = 0;  ///< ms of real time, first boot only
    // Applies after an interstitial anywhere, whereas the cooldown in InterstitialLocation
    // concerns one location.
    int64_t interstitialGlobalCoolDown = 0;       ///< ms after an interstitial before the next
    int64_t interstitialStartDelay = 0;           ///< ms of real time after start
    int64_t rewardAdInterstitialCooldown = 0;     ///< ms after a rewarded advert
    const KeyTable& Keys() const override;
};

struct AdSettingsIronSource : ServerObjectBase {
    std::string appKeyIos, appKeyAndroid, appKeyChina;
    const KeyTable& Keys() const override;
};

// Analytics.

struct AnalyticsSamplingSettings : ServerObjectBase {
    struct List : ServerObjectBase {
        // One flag for the whole record, so providers and events can't be treated differently
        // within the same list.
        bool isWhiteList = false;
        TextList providers;
        TextList events;
        const KeyTable& Keys() const override;
    };
    TextList marloMandatoryEvents;
    std::optional<std::vector<std::shared_ptr<List>>> samplingLists;
    const KeyTable& Keys() const override;
};

/// The batched analytics upload. Three of its texts come only from the authored document.
struct FirehoseSettings : ServerObjectBase {
    bool enabled = false;
    int32_t countToSend = 0;
    // These three are the texts entered with Stored in the key table; apiEndPoint below is entered
    // with Key.
    std::string streamName;
    std::string cognitoIdentityPoolID;
    std::string cognitoRegion;
    std::string apiEndPoint;  ///< collection endpoint URL of the upload
    bool debugMode = false;
    const KeyTable& Keys() const override;
};

// Attribution.

struct CustomEventSettings : ServerObjectBase {
    std::string eventName;
    bool enabled = false;
    const KeyTable& Keys() const override;
};

struct AppsFlyerAttributionSettings : ServerObjectBase {
    int32_t systemDisableAfterHours = 0;
    int32_t attributionWindow = 0;
    std::string conversionMethod;
    // Numbers here and texts in the next field: two separate optional lists, with nothing that
    // keeps their lengths equal.
    std::optional<std::vector<float>> conversionTable;
    TextList conversionTableWithStrings;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;
    bool sendDataToAppsFlyer = false;
    std::optional<std::vector<std::shared_ptr<CustomEventSettings>>> customEventSettings;
    const KeyTable& Keys() const override;
};

struct TenjinAttributionSettings : ServerObjectBase {
    int32_t attributionWindow = 0;
    std::string conversionMethod;
    std::optional<std::vector<float>> conversionTable;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;
    const KeyTable& Keys() const override;
};

// Consent and rating.

/// Privacy consent; present in every document.
struct GDPR : ServerObjectBase {
    bool enabled = false;
    int32_t bootsRequired = 0;
    int32_t sessionsRequired = 0;
    bool allowNoConsent = false;
    // The one list in these records that is set from the start, so it still applies when no value
    // arrives. It holds two-letter country codes and includes GB and CH, so don't read it as a
    // list of EU members.
    TextList euCountries = std::vector<std::string>{"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                    "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                    "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int32_t showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0;
    // A factor for the interstitial cooldown: 30000 ms at 1.5 becomes 45000 ms, and the default of
    // 1 leaves the wait as it is.
    float interstitialGlobalCoolDownNoConsentMultiplier = 1.0f;
    std::string privacyPolicyLink;
    const KeyTable& Keys() const override;
};

/// The rating prompt; present in every document.
struct RatingsSettings : ServerObjectBase {
    bool enabled = false;
    bool native = false;
    // The threshold itself counts: at 4, ratings of 4 and 5 lead to the store and a rating of 3
    // does not.
    int32_t ratingReviewThreshold = 4;  ///< stars from which the player is sent to the store
    int32_t showAfterXGames = 2;
    const KeyTable& Keys() const override;
};

// Market.

struct MarketSettings : ServerObjectBase {
    std::string noAdsClientID;
    std::string noAdsCloseBannerClientID;
    const KeyTable& Keys() const override;
};

struct MutationHistorySettings : ServerObjectBase {
    // The default of 10 is below the ledger's minimum, so 10000 ms is used; a setting of 15000 is
    // used as given.
    int32_t defaultTimeOut = 10;                 ///< ms; the ledger uses at least 10000
    int32_t defaultPositiveMutationsCount = 10;  ///< the ledger uses at least 10
    const KeyTable& Keys() const override;
};

struct SubscriptionSettings : ServerObjectBase {
    std::string subscriptionProductClientIDWeekly;
    std::string subscriptionProductClientIDMonthly;
    std::string subscriptionInventoryItemClientID;
    // Each platform has its own switch, and both start off, so turning on one leaves the other
    // unchanged.
    bool subscriptionEnabledIOS = false;
    bool subscriptionEnabledAndroid = false;
    // The three first counts and the three loop counts are stored apart, so the first showing can
    // follow a different rhythm from later ones.
    int32_t firstShowAfterXBoots = 0;
    int32_t firstShowAfterXBootsThisVersion = 0;
    int32_t firstShowAfterXGames = 0;
    int32_t loopShowAfterXBoots = 0;
    int32_t loopShowAfterXBootsThisVersion = 0;
    int32_t loopShowAfterXGames = 0;
    std::string privacyAndTermsLink;
    int32_t trialPeriodLength = 0;
    std::string subscriptionLink;
    const KeyTable& Keys() const override;
};

// Cross-promotion.

struct CrossPromotionSettings : ServerObjectBase {
    int64_t maxAdDownloadTime = 0;              ///< ms, used in whole seconds
    int64_t ambientImageBackupDisplayTime = 0;  ///< ms
    bool noAdsGivesBootAds = false;
    // Three days are 259200000 ms, so the default of 0 gives three days, while 345600000 is kept
    // as four.
    int64_t videoCacheExpireTime = 0;  ///< ms; below three days, three days are used
    const KeyTable& Keys() const override;
};

struct XPromoSettings : ServerObjectBase {
    std::string privacyURL;
    int32_t testingAdsResetTime = 0;
    int32_t systemMemorySize = 0;  ///< MB
    // A text, so a plain string comparison puts 10.0 before 9.0; ordering versions needs their
    // parts compared as numbers.
    std::string systemVersion;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;
    float testingAdProbabilityMargin = 0;
    float testingAdExclusiveProbability = 0;
    bool useAdExclusiveFlag = false;
    const KeyTable& Keys() const override;
};

}  // namespace settings
