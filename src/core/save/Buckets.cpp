/*
 * Lists the storage key and key names of each SDK bucket in one table and builds the standard set
 * of buckets from it. A CatalogueBucket holds no names of its own: it looks up its row through
 * GetBucketEntry whenever its storage key or names are asked for. Values on a device are found by
 * these strings, so changing one cuts the game off from what was saved under the old one.
 */
#include "core/save/Buckets.h"

namespace core {
namespace {

// Indexed by SdkBucket.
const BucketEntry kBuckets[] = {
    {"BUCKET_DEVICE", {"vendor_id"}},
    {"BUCKET_USE_STATS",
     {"stats_session_count", "stats_boot_count", "stats_install_time", "stats_session_count_this_version",
      "stats_boot_count_this_version", "stats_session_finished_time_stamp", "accumulative_session_time",
      "total_number_of_plays", "interstitials_watched", "current_install_version", "original_install_version"}},
    {"BUCKET_DEBUG", {"debugger_settings"}},
    {"BUCKET_GAME_CORE", {"progress_manager_level_index", "progress_manager_stage_index"}},
    {"BUCKET_CORE",
     {"IDFA_HARD_ANSWERED", "IDFA_HARD_ACCEPTED", "PUSH_NOTIFICATION_ENABLED", "PUSH_NOTIFICATION_COUNT"}},
    {"BUCKET_ADS", {"ads_watched", "free_no_ads_time", "has_purchased_no_ads", "custom_firebase_ad"}},
    {"GDPR", {"agreed_", "time_agreed_"}},
    {"BUCKET_PRODUCTS", {"upgrade_restore_required", "VIDEO_REWARD_KEY_"}},
    {"BUCKET_SPECIAL_OFFER",
     {"last_offer_time", "repeat_cooldown_boots_at_last_shown", "repeat_cooldown_sessions_at_last_shown",
      "repeat_cooldown_last_shown_time", "repeat_shown_count"}},
    {"BUCKET_SUBSCRIPTIONS", {"BOOT_POPUP_TIMES_SHOWN", "BOOT_POPUP_BOOT_COUNT_LAST_SHOWN", "GAME_POPUP_TIMES_SHOWN"}},
    {"BUCKET_CROSS_PROMOTION",
     {"interstitial_boot_counter", "interstitial_boot_first", "interstitial_shown_timestamp",
      "interstitial_shown_this_session", "banner_first", "banner_counter", "CrossPromotionLocHash",
      "CrossPromotionLocIndex", "CrossPromotionLocDay"}},
    {"BUCKET_XPROMO", {"impressions_count", "campaign_index_", "campaign_index_timestamp_"}},
    {"BUCKET_XPROMO_LLE", {"impressions_counter", "player_creatives_counter", "last_stored_day"}},
    {"Audio", {"MUSIC_ENABLED", "SFX_ENABLED"}},
    {"BUCKET_RATING", {"RATING_SHOWN"}},
    {"BUCKET_HAPTIC_MANAGER", {"haptic_enabled"}},
    {"BUCKET_CLIENT_AB", {"AB_TEST_GROUP"}},
    {"BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE", {"item_count", "item_json"}},
    {"BUCKET_ANALYTICS", {"sent_player_install_event"}},
    {"BUCKET_ATTRIBUTION",
     {"migrated_to_appsflyer", "attr_total_impressions", "attr_total_revenue", "current_cv",
      "revenue_since_last_cv_update", "session_time_since_last_cv_update"}},
    {"BUCKET_BANK", {"bank_currency_ammount", "bank_currency_gift_registration"}},
    {"BUCKET_MISSION", {"current_quest_index"}},
    {"BUCKET_PALETTE", {"COLOR_BLIND_ON"}},
    {"BUCKET_QUESTS",
     {"questComplete", "questActive", "subQuestComplete", "subQuestStep", "elementIsRunning", "objectiveAccumulation"}},
};

// The buckets are chosen at compile time, since each enum value selects its own CatalogueBucket
// type. The fold over the comma operator runs left to right, so the vector keeps the argument
// order: Make<Device, UseStats> puts Device at index 0.
template <SdkBucket... Which>
std::vector<std::unique_ptr<BucketBase>> Make() {
    // Filled by push_back because unique_ptr cannot be copied out of an initializer list.
    std::vector<std::unique_ptr<BucketBase>> out;
    (out.push_back(std::make_unique<CatalogueBucket<Which>>()), ...);
    return out;
}

}  // namespace

// The enum value is the row number, with no range check: GDPR is 6 and reads the seventh row. A
// value added to the enum needs its row at the same position, or the buckets after it take each
// other's keys.
const BucketEntry& GetBucketEntry(SdkBucket bucket) { return kBuckets[size_t(bucket)]; }

std::vector<std::unique_ptr<BucketBase>> CreateSdkBuckets() {
    using enum SdkBucket;
    // A row in the table is not enough to create a bucket; it must be named here too. Bank,
    // Mission, Palette and Quests have rows but are left out.
    return Make<Device, UseStats, Debug, GameCore, Core, Ads, GDPR, Products, SpecialOffer, Subscription,
                CrossPromotion, XPromo, XPromoLLE, Audio, Rating, Haptic, ClientAB, AnalyticsProviderLocalStorage,
                Analytics, Attribution>();
}

}  // namespace core
