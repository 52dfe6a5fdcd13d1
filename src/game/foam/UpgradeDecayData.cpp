/*
 * Works out upgrade values after wear. The wear is a stored total per bucket key: DecayUpgrades
 * raises it, and GetSpeedValue and GetFoamValue subtract it from the upgrade's own value and clamp
 * the result. The upgrade level itself is not touched.
 */
#include "game/foam/UpgradeDecayData.h"

#include "core/facade/Vantrel.h"
#include "game/hooks/BucketGameplay.h"
#include "game/race/GameUpgrades.h"
#include "game/race/Tuning.h"
#include "kit/upgrades/UpgradeManager.h"

#include <algorithm>

namespace {
// Missing settings fall back to default bounds, so callers need no null check.
UpgradeDecayData::Bounds BoundsOf(const settings::Upgrades::DecaySettings* s) {
    return s ? UpgradeDecayData::Bounds{s->minValue, s->maxValue, s->decay} : UpgradeDecayData::Bounds{};
}
}  // namespace

float UpgradeDecayData::GetValue(std::string_view bucketKey, std::string_view upgradeName, Bounds bounds) {
    const float value = kit::UpgradeManager::Instance()->GetValue(std::string(upgradeName), -1) -
                        Vantrel::GetFloat(std::string(bucketKey), 0.0f);
    // std::clamp needs its upper bound not below the lower one. With a minimum of 5 and a maximum
    // of 3, the upper bound becomes 5 and so does the result.
    return std::clamp(value, bounds.minValue, std::max(bounds.minValue, bounds.maxValue));
}

float UpgradeDecayData::GetSpeedValue() {
    const auto* upgrades = Tuning::Upgrades();
    return GetValue(BucketGameplay::SPEED_DECAY, GameUpgrades::SPEED,
                    BoundsOf(upgrades ? upgrades->speedDecaySettings.get() : nullptr));
}

float UpgradeDecayData::GetFoamValue() {
    const auto* upgrades = Tuning::Upgrades();
    return GetValue(BucketGameplay::FOAM_DECAY, GameUpgrades::FOAM,
                    BoundsOf(upgrades ? upgrades->foamDecaySettings.get() : nullptr));
}

void UpgradeDecayData::DecayValue(std::string_view bucketKey, std::string_view upgradeName, Bounds bounds) {
    const float decay = Vantrel::GetFloat(std::string(bucketKey), 0.0f);
    // Wear stops growing at the floor: value 10, minimum 4 and steps of 2 store 2, 4, 6, then
    // nothing more. A last step may pass the floor, which the clamp in GetValue hides.
    if (kit::UpgradeManager::Instance()->GetValue(std::string(upgradeName), -1) - decay <= bounds.minValue) return;
    Vantrel::SetFloat(std::string(bucketKey), decay + bounds.decay);
    Vantrel::Save();
}

// Speed and foam wear independently, so one at its floor does not hold back the other.
void UpgradeDecayData::DecayUpgrades() {
    const auto* upgrades = Tuning::Upgrades();
    DecayValue(BucketGameplay::SPEED_DECAY, GameUpgrades::SPEED,
               BoundsOf(upgrades ? upgrades->speedDecaySettings.get() : nullptr));
    DecayValue(BucketGameplay::FOAM_DECAY, GameUpgrades::FOAM,
               BoundsOf(upgrades ? upgrades->foamDecaySettings.get() : nullptr));
}
