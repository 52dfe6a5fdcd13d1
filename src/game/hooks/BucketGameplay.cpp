/*
 * Declares the game's saved keys after the base class has added its own.
 */
#include "game/hooks/BucketGameplay.h"

void BucketGameplay::AddKeys(core::KeyTable& keys) {
    BucketBase::AddKeys(keys);
    Declare(keys, {SAMPLE_KEY, DYNAMIC_DIFF_VALUE, MINIGAME_MULTRIPLIER, SPEED_DECAY, FOAM_DECAY, NUM_DEATHS,
                   TURBO_ACTIVE, PLAYER_WON_PREVIOUS});
}
