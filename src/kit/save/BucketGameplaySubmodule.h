/*
 * Provides the strings under which kit code reads and writes saved gameplay values, and hands the
 * same strings to the save system through AddKeys. Callers such as VideoEarningsButtons pass a
 * constant to Vantrel, with a sub-key where one value is kept per kind.
 */
#pragma once

#include "core/save/BucketBase.h"

namespace kit {

/// The save bucket of every value the gameplay kit keeps for the player. It names itself and declares its
/// keys; storage, sub-keys and writing out are the save data's.
class BucketGameplaySubmodule : public core::BucketBase {
public:
    // Identifies the bucket as a whole and is returned by GetBucketKey; it is not one of the keys
    // declared in AddKeys.
    static constexpr const char* BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";

    static constexpr const char* SIMPLE_BANK_MONEY = "simple_bank_money";
    static constexpr const char* SCORE_MANAGER_BEST_SCORE = "best_score";
    static constexpr const char* EXP_MANAGER_CURRENT_XP = "current_xp";
    static constexpr const char* EXP_MANAGER_CURRENT_LEVEL = "current_level";
    static constexpr const char* PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr const char* PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    static constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    static constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";
    // The stored text ends in "cost" although the constant says COUNT, as with
    // UPGRADE_AFFORD_COUNT. The text is what the save calls receive, so the two are not
    // interchangeable.
    static constexpr const char* UPGRADE_UNAFFORD_COUNT = "upgrade_unafford_cost";
    static constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
    static constexpr const char* SKIPPED_ITEMS = "skipped_items";
    static constexpr const char* CURRENT_COSMETIC_ITEM = "current_cosmetic";
    static constexpr const char* PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr const char* PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    static constexpr const char* PROGRESS_REWARD_CURRENT_PERCENT = "progress_reward_current_progress";
    static constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
    // Kept per earnings type, which VideoEarningsButtons passes as the sub-key. Once it reaches
    // the settings' target, the triple offer takes the double's place.
    static constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC = "visits_to_prize_box_screen_no_cosmetic";
    static constexpr const char* UPGRADE_AFFORD_COUNT = "upgrade_afford_cost";
    static constexpr const char* UPGRADE_DECAY = "upgrade_decay";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(core::KeyTable& keys) override;
};

}  // namespace kit
