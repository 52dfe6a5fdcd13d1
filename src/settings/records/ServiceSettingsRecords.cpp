/*
 * Builds the key tables for the advert, analytics, attribution, consent, rating, market and
 * cross-promotion records. Every Keys() follows one pattern: a static table made on the first call
 * and returned by reference from then on, shared by all instances because it holds member
 * pointers. The string in an entry is the external name and the member pointer is the field it
 * belongs to. The two mostly match, but not everywhere, so renaming a member must leave the string
 * alone. Most entries use Key, while three in FirehoseSettings use Stored.
 */
#include "settings/records/ServiceSettingsRecords.h"

#include "backend/objects/FieldKind.h"

namespace settings {

using backend::Key;
using backend::Stored;

// The four members have the same type, so a name paired with the wrong member would still compile.
// Check the pairs by eye when editing.
const KeyTable& AdPlacementProviderWaterfall::Keys() const {
    using R = AdPlacementProviderWaterfall;
    static const KeyTable keys{{Key("interstitial", &R::interstitial), Key("playable", &R::playable),
                                Key("reward", &R::reward), Key("banner", &R::banner)}};
    return keys;
}

// The location is an ordinary field. These records sit in a list in AdSettings, so each one has to
// carry the name of its own place.
const KeyTable& InterstitialLocation::Keys() const {
    using R = InterstitialLocation;
    static const KeyTable keys{{Key("location", &R::location), Key("canShow", &R::canShow),
                                Key("cooldown", &R::cooldown), Key("probability", &R::probability)}};
    return keys;
}

// The three times are entered without a range, so any limit on them is up to the code that uses
// them.
const KeyTable& RewardAdBlockerSettings::Keys() const {
    using R = RewardAdBlockerSettings;
    static const KeyTable keys{{Key("enabled", &R::enabled), Key("duration", &R::duration),
                                Key("overtimeToKill", &R::overtimeToKill), Key("retryInterval", &R::retryInterval)}};
    return keys;
}

// Both entries are whole boot counts, not times: one for the start and one for the interval.
const KeyTable& SplashInterstitialSettings::Keys() const {
    using R = SplashInterstitialSettings;
    static const KeyTable keys{
        {Key("startShowingAfterBoots", &R::startShowingAfterBoots), Key("showEveryXBoots", &R::showEveryXBoots)}};
    return keys;
}

// The first key is written ad_unit, with an underscore, while the member is adUnit. The string has
// to keep that spelling to match the external name.
const KeyTable& Waterfall::Keys() const {
    static const KeyTable keys{{Key("ad_unit", &Waterfall::adUnit), Key("enable", &Waterfall::enable)}};
    return keys;
}

// Each entry is a list of Waterfall records, so the elements are described by Waterfall::Keys()
// above and not by this table.
const KeyTable& AdTypes::Keys() const {
    static const KeyTable keys{{Key("interstitial", &AdTypes::interstitial), Key("reward", &AdTypes::reward),
                                Key("banner", &AdTypes::banner)}};
    return keys;
}

// Both platform entries point to the same AdTypes type, so one table describes the two branches
// and a new ad format added there appears under both.
const KeyTable& WaterfallDataSettings::Keys() const {
    using R = WaterfallDataSettings;
    static const KeyTable keys{{Key("ios", &R::ios), Key("android", &R::android),
                                Key("enableMultipleWaterfalls", &R::enableMultipleWaterfalls),
                                Key("enableWaterfallsShuffle", &R::enableWaterfallsShuffle)}};
    return keys;
}

// Of the four nested entries, interstitialLocationSettings is a list of records and the other
// three are single records. The remaining entries are switches and times that belong to the advert
// settings as a whole.
const KeyTable& AdSettings::Keys() const {
    using R = AdSettings;
    static const KeyTable keys{{Key("interstitialLocationSettings", &R::interstitialLocationSettings),
                                Key("rewardAdBlockerSettings", &R::rewardAdBlockerSettings),
                                Key("waterfallDataSettings", &R::waterfallDataSettings),
                                Key("splashInterstitialSettings", &R::splashInterstitialSettings),
                                Key("enableDoubleIntSystem", &R::enableDoubleIntSystem),
                                Key("rectangularBannersEnabled", &R::rectangularBannersEnabled),
                                Key("regularBannersEnabled", &R::regularBannersEnabled),
                                Key("useMainWaterfallOnly", &R::useMainWaterfallOnly),
                                Key("bannerCountUpTime", &R::bannerCountUpTime),
                                Key("firstTimeInterstitialStartDelay", &R::firstTimeInterstitialStartDelay),
                                Key("interstitialGlobalCoolDown", &R::interstitialGlobalCoolDown),
                                Key("interstitialStartDelay", &R::interstitialStartDelay),
                                Key("rewardAdInterstitialCooldown", &R::rewardAdInterstitialCooldown)}};
    return keys;
}

// The three texts are separate flat entries, so choosing one for the running platform is left to
// the reader of the record.
const KeyTable& AdSettingsIronSource::Keys() const {
    using R = AdSettingsIronSource;
    static const KeyTable keys{{Key("appKeyIos", &R::appKeyIos), Key("appKeyAndroid", &R::appKeyAndroid),
                                Key("appKeyChina", &R::appKeyChina)}};
    return keys;
}

// Within this function List is the record's own class name, so no alias is needed; outside the
// class it has to be written AnalyticsSamplingSettings::List.
const KeyTable& AnalyticsSamplingSettings::List::Keys() const {
    static const KeyTable keys{
        {Key("isWhiteList", &List::isWhiteList), Key("providers", &List::providers), Key("events", &List::events)}};
    return keys;
}

// The first entry is a list of plain texts and the second a list of List records, whose fields
// come from the table above.
const KeyTable& AnalyticsSamplingSettings::Keys() const {
    using R = AnalyticsSamplingSettings;
    static const KeyTable keys{
        {Key("marloMandatoryEvents", &R::marloMandatoryEvents), Key("samplingLists", &R::samplingLists)}};
    return keys;
}

const KeyTable& FirehoseSettings::Keys() const {
    using R = FirehoseSettings;
    // Three texts are entered with Stored because their values come only from the authored
    // document. Replacing Stored with Key would drop that distinction without changing any name.
    // apiEndPoint is a text too, but goes through Key.
    static const KeyTable keys{
        {Key("enabled", &R::enabled), Key("countToSend", &R::countToSend), Stored("streamName", &R::streamName),
         Stored("cognitoIdentityPoolID", &R::cognitoIdentityPoolID), Stored("cognitoRegion", &R::cognitoRegion),
         Key("apiEndPoint", &R::apiEndPoint), Key("debugMode", &R::debugMode)}};
    return keys;
}

// Describes one element of the list in AppsFlyerAttributionSettings; the event's name is a field,
// so the list's order doesn't identify it.
const KeyTable& CustomEventSettings::Keys() const {
    static const KeyTable keys{
        {Key("eventName", &CustomEventSettings::eventName), Key("enabled", &CustomEventSettings::enabled)}};
    return keys;
}

// The last key is customEventsSettings, while the member is customEventSettings, without the inner
// s. The numeric and the text conversion tables have separate keys, so either can be present
// without the other.
const KeyTable& AppsFlyerAttributionSettings::Keys() const {
    using R = AppsFlyerAttributionSettings;
    static const KeyTable keys{
        {Key("systemDisableAfterHours", &R::systemDisableAfterHours), Key("attributionWindow", &R::attributionWindow),
         Key("conversionMethod", &R::conversionMethod), Key("conversionTable", &R::conversionTable),
         Key("conversionTableWithStrings", &R::conversionTableWithStrings),
         Key("averageRVAdRevenue", &R::averageRVAdRevenue), Key("averageIntAdRevenue", &R::averageIntAdRevenue),
         Key("sendDataToAppsFlyer", &R::sendDataToAppsFlyer), Key("customEventsSettings", &R::customEventSettings)}};
    return keys;
}

// All five names also occur in the table above, but a member pointer belongs to one class, so the
// entries have to be repeated for this record.
const KeyTable& TenjinAttributionSettings::Keys() const {
    using R = TenjinAttributionSettings;
    static const KeyTable keys{
        {Key("attributionWindow", &R::attributionWindow), Key("conversionMethod", &R::conversionMethod),
         Key("conversionTable", &R::conversionTable), Key("averageRVAdRevenue", &R::averageRVAdRevenue),
         Key("averageIntAdRevenue", &R::averageIntAdRevenue)}};
    return keys;
}

// The two reminder positions are separate switches, so the table lets both be on or both be off.
// euCountries is the one list here, and the record starts with it already filled.
const KeyTable& GDPR::Keys() const {
    using R = GDPR;
    static const KeyTable keys{
        {Key("enabled", &R::enabled), Key("bootsRequired", &R::bootsRequired),
         Key("sessionsRequired", &R::sessionsRequired), Key("allowNoConsent", &R::allowNoConsent),
         Key("euCountries", &R::euCountries), Key("useAltText", &R::useAltText), Key("nativeRating", &R::nativeRating),
         Key("useOneTapGDPRPopUp", &R::useOneTapGDPRPopUp), Key("showGDPRReminderEveryX", &R::showGDPRReminderEveryX),
         Key("isReminderLocationTopOfScreen", &R::isReminderLocationTopOfScreen),
         Key("isReminderLocationMiddleOfScreen", &R::isReminderLocationMiddleOfScreen),
         Key("isGDPRReminderAutoClose", &R::isGDPRReminderAutoClose), Key("gdprAutoCloseTimer", &R::gdprAutoCloseTimer),
         Key("interstitialGlobalCoolDownNoConsentMultiplier", &R::interstitialGlobalCoolDownNoConsentMultiplier),
         Key("privacyPolicyLink", &R::privacyPolicyLink)}};
    return keys;
}

// enabled and native are separate entries: one says whether there is a prompt and the other
// selects its kind, so each can change without the other.
const KeyTable& RatingsSettings::Keys() const {
    using R = RatingsSettings;
    static const KeyTable keys{{Key("enabled", &R::enabled), Key("native", &R::native),
                                Key("ratingReviewThreshold", &R::ratingReviewThreshold),
                                Key("showAfterXGames", &R::showAfterXGames)}};
    return keys;
}

// The second key, noAdsIDForBannerClose, maps to noAdsCloseBannerClientID. Searching for just one
// of the two names misses the other end of the link.
const KeyTable& MarketSettings::Keys() const {
    static const KeyTable keys{{Key("noAdsClientID", &MarketSettings::noAdsClientID),
                                Key("noAdsIDForBannerClose", &MarketSettings::noAdsCloseBannerClientID)}};
    return keys;
}

// The ledger applies a minimum to both numbers, so a small value delivered through this table is
// not the one that takes effect.
const KeyTable& MutationHistorySettings::Keys() const {
    using R = MutationHistorySettings;
    static const KeyTable keys{{Key("defaultTimeOut", &R::defaultTimeOut),
                                Key("defaultPositiveMutationsCount", &R::defaultPositiveMutationsCount)}};
    return keys;
}

// The show rules come as two parallel sets of three, first and loop, each counting boots, boots of
// this version, and games. A new kind of count needs an entry in both sets to keep them parallel.
const KeyTable& SubscriptionSettings::Keys() const {
    using R = SubscriptionSettings;
    static const KeyTable keys{
        {Key("subscriptionProductClientIDWeekly", &R::subscriptionProductClientIDWeekly),
         Key("subscriptionProductClientIDMonthly", &R::subscriptionProductClientIDMonthly),
         Key("subscriptionInventoryItemClientID", &R::subscriptionInventoryItemClientID),
         Key("subscriptionEnabledIOS", &R::subscriptionEnabledIOS),
         Key("subscriptionEnabledAndroid", &R::subscriptionEnabledAndroid),
         Key("firstShowAfterXBoots", &R::firstShowAfterXBoots),
         Key("firstShowAfterXBootsThisVersion", &R::firstShowAfterXBootsThisVersion),
         Key("firstShowAfterXGames", &R::firstShowAfterXGames), Key("loopShowAfterXBoots", &R::loopShowAfterXBoots),
         Key("loopShowAfterXBootsThisVersion", &R::loopShowAfterXBootsThisVersion),
         Key("loopShowAfterXGames", &R::loopShowAfterXGames), Key("privacyAndTermsLink", &R::privacyAndTermsLink),
         Key("trialPeriodLength", &R::trialPeriodLength), Key("subscriptionLink", &R::subscriptionLink)}};
    return keys;
}

// The key imageBackupDisplayTime maps to ambientImageBackupDisplayTime; the longer member name
// doesn't appear in the external data.
const KeyTable& CrossPromotionSettings::Keys() const {
    using R = CrossPromotionSettings;
    static const KeyTable keys{{Key("maxAdDownloadTime", &R::maxAdDownloadTime),
                                Key("imageBackupDisplayTime", &R::ambientImageBackupDisplayTime),
                                Key("noAdsGivesBootAds", &R::noAdsGivesBootAds),
                                Key("videoCacheExpireTime", &R::videoCacheExpireTime)}};
    return keys;
}

// systemMemorySize is a number and systemVersion a text, so the two can't be compared in the same
// way. The no-fill switches for interstitial and rewarded adverts are separate entries, as is
// onlyNoFillMode, and the table sets no rule between them.
const KeyTable& XPromoSettings::Keys() const {
    using R = XPromoSettings;
    static const KeyTable keys{{Key("privacyURL", &R::privacyURL), Key("testingAdsResetTime", &R::testingAdsResetTime),
                                Key("systemMemorySize", &R::systemMemorySize), Key("systemVersion", &R::systemVersion),
                                Key("interstitialNoFillAllowed", &R::interstitialNoFillAllowed),
                                Key("rewardNoFillAllowed", &R::rewardNoFillAllowed),
                                Key("onlyNoFillMode", &R::onlyNoFillMode), Key("simulationMode", &R::simulationMode),
                                Key("enableXPromo", &R::enableXPromo),
                                Key("testingAdProbabilityMargin", &R::testingAdProbabilityMargin),
                                Key("testingAdExclusiveProbability", &R::testingAdExclusiveProbability),
                                Key("useAdExclusiveFlag", &R::useAdExclusiveFlag)}};
    return keys;
}

}  // namespace settings
