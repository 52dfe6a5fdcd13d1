/*
 * Binds the top-level keys of the settings document to the members of GameSettings and decides
 * whether a download may take the place of a cached document. The key table joins the keys common
 * to server documents with two groups of this record's own. A key whose member is a record leads
 * on to the table of that record. The replacement test looks at the game id first and leaves the
 * rest to the base class.
 */
#include "settings/document/GameSettingsRecord.h"

#include "backend/objects/FieldKind.h"

namespace settings {

using backend::Key;
using backend::KeyTable;

const KeyTable& GameSettings::Keys() const {
    using R = GameSettings;
    // Built on the first call and shared by every document, which works because an entry holds a
    // pointer to member, not the address of one object's field. A member can be renamed freely; a
    // string cannot, as it must match the key in the served document.
    static const KeyTable keys{
        DocumentKeys(),
        {Key("adPlacementProviderWaterfall", &R::adPlacementProviderWaterfall),
         Key("adSettings", &R::adSettings),
         Key("abGroup", &R::abGroup),
         Key("analyticsSampling", &R::analitycsSamplingSettings),
         Key("crossPromotionGlobalSettings", &R::crossPromotionSettings),
         Key("firehoseSettings", &R::firehoseSettings),
         Key("forceConnectionSettings", &R::forceConnectionSettings),
         Key("gdpr", &R::gdpr),
         Key("gameID", &R::gameID),
         Key("idfaSettings", &R::idfaSettings),
         Key("marloSettings", &R::marloSettings),
         Key("links", &R::links),
         Key("marketSettings", &R::marketSettings),
         Key("mutationHistorySettings", &R::mutationHistorySettings),
         Key("pushNotificationInfos", &R::pushNotificationInfos),
         Key("pushNotificationSettings", &R::pushNotificationSettings),
         Key("ratingsSettings", &R::ratingsSettings),
         Key("subscriptionSettings", &R::subscriptionSettings),
         Key("webImageSettings", &R::webImageSettings),
         Key("tenjinAttributionSettings", &R::tenjinAttributionSettings),
         Key("appsFlyerAttributionSettings", &R::appsFlyerAttributionSettings),
         Key("xPromoSettings", &R::xPromoSettings),
         Key("loadGameSettings", &R::loadGameSettings),
         Key("adSettingsIronSource", &R::adSettingsIronSource),
         Key("huqSettings", &R::huqSettings)},
        // The game's own groups come last.
        {Key("gameplaySettings", &R::gameplaySettings), Key("upgradeSettings", &R::upgradeSettings),
         Key("levelCompleteVideoRewardButton", &R::levelCompleteVideoRewardButton),
         Key("pellomarSettings", &R::pellomarSettings), Key("offlineVideoRewardButton", &R::offlineVideoRewardButton),
         Key("projectPushNotificationSettings", &R::projectPushNotificationSettings),
         Key("qualityControlSettings", &R::qualityControlSettings)}};
    return keys;
}

bool GameSettings::IsNewer(const backend::ServerObjectBase* cached) const {
    // The text is compared, case included, before any date. A document with gameID "other" gives
    // false even when nothing is cached, and so does one that never set gameID.
    if (gameID != GAME_ID) return false;
    return ServerObjectDocument::IsNewer(cached);
}

}  // namespace settings
