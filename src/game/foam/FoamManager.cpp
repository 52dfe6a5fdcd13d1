/*
 * Holds one level, one capacity and one recovery timer in statics shared by all callers. A setup
 * call fills the tank; after that, TryUseFoam and TryReplenishFoam are the two per-frame steps,
 * and spraying restarts the delay that refilling has to wait out. Without foam tuning, those steps
 * leave the tank as it is.
 */
#include "game/foam/FoamManager.h"

#include "game/foam/UpgradeDecayData.h"
#include "game/race/GameUpgrades.h"
#include "game/race/Tuning.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"

#include <algorithm>

float FoamManager::s_foamLevel = 0;
float FoamManager::s_maxFoam = 0;
float FoamManager::s_foamRecoveryTimer = 0;

namespace {
// Registered during static initialisation, so a statics reset empties the tank too.
const int s_reset = eng::Statics::AtReset([] { FoamManager::Set(0, 0, 0); });
}  // namespace

void FoamManager::Set(float level, float max, float recoveryTimer) {
    s_foamLevel = level;
    s_maxFoam = max;
    s_foamRecoveryTimer = recoveryTimer;
}

void FoamManager::SetupInitialFoamAmount() {
    s_foamLevel = UpgradeDecayData::GetFoamValue();
    if (kit::GameProgressManager::CurrentLevel() == 0) s_foamLevel *= FTUE_MULTI;
    // Capacity is taken after the first-level factor, so the tank starts full there as well.
    s_maxFoam = s_foamLevel;
    s_foamRecoveryTimer = 0;
}

void FoamManager::TryUseFoam() {
    const auto* foam = Tuning::Foam();
    if (!foam) return;
    s_foamLevel -= foam->foamConsumeRate * eng::Time::Delta();
    if (s_foamLevel < 0) {
        s_foamLevel = 0;
        s_foamRecoveryTimer = float(foam->foamRecoveryDelayFromZeroMS) / 1000.0f;
    } else {
        s_foamRecoveryTimer = float(foam->foamRecoveryDelayMS) / 1000.0f;
    }
}

void FoamManager::TryReplenishFoam() {
    const auto* foam = Tuning::Foam();
    if (!foam) return;
    const float dt = eng::Time::Delta();
    s_foamRecoveryTimer -= dt;
    // A timer at zero means refilling: the next frame takes it below zero again, and the clamp
    // stops it from running ever further negative.
    if (s_foamRecoveryTimer < 0) {
        s_foamRecoveryTimer = 0;
        s_foamLevel = std::min(s_foamLevel + foam->foamRegenRate * dt, s_maxFoam);
    }
}

void FoamManager::SetupMinigameFoam() {
    const auto* foam = Tuning::Foam();
    if (!foam) return;
    const float level = float(kit::UpgradeManager::Instance()->GetLevel(GameUpgrades::FOAM));
    // Level and capacity get the same capped value, so this tank also starts full.
    s_maxFoam = s_foamLevel =
        std::min(foam->baseMinigameFoam + foam->minigameFoamIncrease * level, foam->minigameMaxFoam);
}
