/*
 * Extends the key table with the kit's gameplay keys, on top of whatever the base bucket adds
 * first. A constant left out of this list is not declared by this bucket, so a new key needs an
 * entry here as well as its constant.
 */
#include "kit/save/BucketGameplaySubmodule.h"

namespace kit {

void BucketGameplaySubmodule::AddKeys(core::KeyTable& keys) {
    core::BucketBase::AddKeys(keys);
    // Each key constant of the class appears once; BUCKET_KEY stays out because it names the
    // bucket, not a value in it.
    Declare(keys, {SIMPLE_BANK_MONEY,
                   SCORE_MANAGER_BEST_SCORE,
                   EXP_MANAGER_CURRENT_XP,
                   EXP_MANAGER_CURRENT_LEVEL,
                   PROGRESS_MANAGER_LEVEL,
                   PROGRESS_MANAGER_STAGE,
                   UPGRADE_MANAGER_UPGRADE,
                   WHILE_AWAY_TIME_STAMP,
                   UPGRADE_PURCHASED,
                   UPGRADE_UNAFFORD_COUNT,
                   UNLOCKED_ITEMS,
                   SKIPPED_ITEMS,
                   CURRENT_COSMETIC_ITEM,
                   PRIZE_BOX_KEYS,
                   PRIZE_BOX_CURRENT_INDEX,
                   PROGRESS_REWARD_CURRENT_PERCENT,
                   SEEN_COSMETICS,
                   DOUBLE_BUTTON_IGNORE_COUNT,
                   VISITS_TO_PRIZE_BOX_SCREEN,
                   COSMETIC_UNLOCK_INDEX,
                   VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC,
                   UPGRADE_AFFORD_COUNT,
                   UPGRADE_DECAY});
}

}  // namespace kit
