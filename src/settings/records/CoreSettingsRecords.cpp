/*
 * Gives each of the general settings records the table that ties its backend keys to its members.
 * A table is a function-local static, built on the first call and returned by reference, so all
 * records of one type share it for the rest of the run. Most entries are a name and a member; a
 * third argument sets the range a served value must lie in, and the settings manager has values
 * outside it replaced by the packaged ones.
 */
#include "settings/records/CoreSettingsRecords.h"

#include "backend/objects/FieldKind.h"
#include "settings/records/SettingsRanges.h"

namespace settings {

using backend::Key;

const KeyTable& Links::Keys() const {
    using R = Links;
    static const KeyTable keys{
        {Key("appstoreIOSURL", &R::appstoreIOSURL), Key("appstoreAndroidURL", &R::appstoreAndroidURL),
         Key("publishingLink", &R::publishingLink), Key("publishingBannerURI", &R::publishingBannerURI)}};
    return keys;
}

const KeyTable& LoadGameSettings::Keys() const {
    // The loading screen waits for this time, so it is held to a range; the member itself starts
    // at 1000, one second.
    static const KeyTable keys{
        {Key("timeoutOnSubsequentBoots", &LoadGameSettings::timeoutOnSubsequentBoots, SettingsRanges::WAIT_MS)}};
    return keys;
}

const KeyTable& ForceConnectionSettings::Keys() const {
    using R = ForceConnectionSettings;
    // The three counts start at 0 and enabled at false, so a record that sets none of them leaves
    // the prompt off.
    static const KeyTable keys{{Key("showAfterXBoots", &R::showAfterXBoots),
                                Key("showAfterXSessions", &R::showAfterXSessions),
                                Key("showAfterXGames", &R::showAfterXGames), Key("enabled", &R::enabled)}};
    return keys;
}

const KeyTable& VxIDFASettings::Keys() const {
    using R = VxIDFASettings;
    static const KeyTable keys{
        {Key("delayGDPRshow", &R::delayGDPRshow), Key("enabled", &R::enabled), Key("showOnBoot", &R::showOnBoot),
         Key("softForceAccept", &R::softForceAccept), Key("showSoftMessage", &R::showSoftMessage),
         Key("useVantrelStyleOnSoft", &R::useVantrelStyleOnSoft), Key("showOnOldOS", &R::showOnOldOS)}};
    return keys;
}

const KeyTable& PushNotificationSettings::Keys() const {
    using R = PushNotificationSettings;
    static const KeyTable keys{{Key("registerForNotifications", &R::registerForNotifications),
                                Key("bootsRequired", &R::bootsRequired), Key("sessionsRequired", &R::sessionsRequired),
                                Key("playsRequired", &R::playsRequired)}};
    return keys;
}

const KeyTable& PushNotificationInfo::Keys() const {
    using R = PushNotificationInfo;
    // These records are the elements of the document's pushNotificationInfos list, so the table
    // applies to one reminder at a time. The delay is listed without a range.
    static const KeyTable keys{
        {Key("timeInMilliSeconds", &R::timeInMilliSeconds), Key("title", &R::title), Key("message", &R::message)}};
    return keys;
}

const KeyTable& HuqSettings::Keys() const {
    // The country list is optional: a reader has to test for its absence before going through it,
    // which is not the same as finding it empty.
    static const KeyTable keys{
        {Key("huqCountries", &HuqSettings::huqCountries), Key("initialiseHuqSDK", &HuqSettings::initialiseHuqSDK)}};
    return keys;
}

const KeyTable& WebImageSettings::Keys() const {
    // Unlike the loading timeout, this one has no range here, so the table puts no bounds on the
    // served number.
    static const KeyTable keys{{Key("imageCacheTimeout", &WebImageSettings::imageCacheTimeout)}};
    return keys;
}

const KeyTable& MarloSettings::Keys() const {
    static const KeyTable keys{{Key("productCodeForLocaleIOS", &MarloSettings::productCodeForLocaleIOS)}};
    return keys;
}

}  // namespace settings
