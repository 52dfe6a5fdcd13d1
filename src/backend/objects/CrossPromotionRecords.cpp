/*
 * Ties the JSON keys of cross-promotion ads and locations to the members they fill. Each table is
 * built on the first Keys call and then shared by all records of that type.
 */
#include "backend/objects/CrossPromotionRecords.h"

namespace backend {

const KeyTable& CrossPromotionAd::Keys() const {
    using R = CrossPromotionAd;
    // Key and member names can differ: "actioned_url" fills actionUrl and "timer_ms" fills timer.
    static const KeyTable keys{
        DocumentKeys(),
        {Key("location_id", &R::locationId), Key("name", &R::name), Key("ad_index", &R::adIndex),
         Key("video_url", &R::videoUrl), Key("loop_count", &R::loopCount), Key("status", &R::status),
         Key("actioned_url", &R::actionUrl), Key("backup_image_url", &R::backupImageUrl), Key("timer_ms", &R::timer)}};
    return keys;
}

const KeyTable& CrossPromotionLocationInfo::Keys() const {
    using R = CrossPromotionLocationInfo;
    static const KeyTable keys{DocumentKeys(),
                               {Key("name", &R::name), Key("mute", &R::mute), Key("show_ads", &R::showAds),
                                Key("daily_reset", &R::dailyReset), Key("custom_settings", &R::customSettings)}};
    return keys;
}

}  // namespace backend
