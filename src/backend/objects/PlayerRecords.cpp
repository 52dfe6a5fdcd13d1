/*
 * Binds the JSON keys of the player and consent records to their members. The base class walks
 * these tables for parsing, writing and snapshots, so a member left out of its table is neither
 * read nor stored.
 */
#include "backend/objects/PlayerRecords.h"

namespace backend {

const KeyTable& Player::Acquisition::Keys() const {
    using R = Acquisition;
    static const KeyTable keys{{Key("status", &R::status), Key("source", &R::source),
                                Key("source_hash", &R::sourceHash), Key("campaign", &R::campaign),
                                Key("campaign_hash", &R::campaignHash)}};
    return keys;
}

const KeyTable& Player::Keys() const {
    using R = Player;
    // The document keys come first, so one of them repeated in the second list would be ignored.
    static const KeyTable keys{
        DocumentKeys(),
        {Key("country", &R::country), Key("push_notification_token", &R::pushNotificationToken),
         Key("status", &R::status), Key("last_active", &R::lastActive), Key("player_type", &R::playerType),
         Key("acquisition", &R::acquisition), Key("record_analytics", &R::recordAnalytics),
         Key("advertising_id", &R::advertisingID), Key("vendor_id", &R::vendorID),
         Key("pristine_player", &R::pristinePlayer), Key("facebook_business_token", &R::facebookBusinessToken),
         Key("adjust_id", &R::adjustID)}};
    return keys;
}

const KeyTable& GDPRConsentRecord::Element::Keys() const {
    using R = Element;
    static const KeyTable keys{{Key("consent_id", &R::consentID, true), Key("status", &R::status, true),
                                Key("device_time", &R::deviceTime, true)}};
    return keys;
}

const KeyTable& GDPRConsentRecord::Keys() const {
    // The list is not marked uploadable although its elements' keys are, so an uploadable-only
    // table of the whole record leaves out "consents".
    static const KeyTable keys{DocumentKeys(), {Key("consents", &GDPRConsentRecord::consents)}};
    return keys;
}

}  // namespace backend
