/*
 * Turns a settings record into an upgrade's data and evaluates its cost and value curves at a
 * level. Both curves choose their formula in the same order, manual table, exponential, quadratic,
 * then linear, so the first one set wins. Costs are whole coins held within the 64-bit range,
 * while values stay plain floats. A cap acts in one of two ways: it limits the level used by
 * GetValue, or it is reported by IsAtLevelCap.
 */
#include "kit/upgrades/UpgradeData.h"

#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Truncates toward zero like a plain conversion, but a value past the 64-bit range (or not a number) holds at
// the end of the range: a wrapped cost would be negative and pay the buyer.
int64_t SaturatingCost(float v) {
    if (std::isnan(v)) return kMax;
    // As a float this literal is exactly 2^63, the first value too large for int64_t, and
    // converting it would be undefined.
    if (v >= 9.223372e18f) return kMax;
    if (v <= -9.223372e18f) return kMin;
    return int64_t(v);
}

int64_t SaturatingLinear(int64_t initial, int64_t step, int64_t level) {
    int64_t product = 0, sum = 0;
    // On overflow the signs of the factors give the direction: a step of 5e18 at level 2 holds at
    // the maximum, -5e18 at the minimum.
    if (__builtin_mul_overflow(step, level, &product)) return (step < 0) != (level < 0) ? kMin : kMax;
    // A sum can only overflow when both terms have the same sign, so the product's sign is enough
    // to pick the end.
    if (__builtin_add_overflow(initial, product, &sum)) return product < 0 ? kMin : kMax;
    return sum;
}

// The table must not be empty, which both callers check first. With three entries, level 5 reads
// the third and a negative level the first.
float Entry(const std::vector<float>& table, int level) {
    return table[size_t(std::clamp(level, 0, int(table.size()) - 1))];
}

float Power(float base, int level) { return std::pow(base, float(level)); }

}  // namespace

UpgradeValue UpgradeData::GameSettingToValue(const settings::UpgradeSettings::Value& v) {
    return {v.exponential, v.quadratic, v.initialValue, v.increaseValue, {}};
}

UpgradeCost UpgradeData::GameSettingToCost(const settings::UpgradeSettings::Cost& c) {
    UpgradeCost cost;
    cost.exponential = c.exponential;
    cost.quadratic = c.quadratic;
    cost.initialValue = c.initialValue;
    cost.increaseValue = c.increaseValue;
    cost.numberOfUpgradesUnaffordableBeforeFreeOffer = c.numberOfUpgradesUnaffordableBeforeFreeOffer;
    cost.videoRewardAdLocation = c.videoRewardAdLocation;
    cost.gamesPlayedThisBootBeforeAdsOffered = c.gamesPlayedThisBootBeforeAdsOffered;
    cost.adPersistsWhenIgnored = c.adPersistsWhenIgnored;
    cost.attemptsWhilstAvailableBeforeUpgradeHint = c.attemptsWhilstAvailableBeforeUpgradeHint;
    cost.forceUpgradeOnHint = c.forceUpgradeOnHint;
    cost.freeUpgradeAfterUpgradingChance = c.freeUpgradeAfterUpgradingChance;
    return cost;
}

UpgradeLevelCap UpgradeData::GameSettingToLevelCap(const settings::UpgradeSettings::LevelCapSettings& c) {
    return {c.isCapped, c.cappedInternal, c.maxLevel};
}

UpgradeDecayData UpgradeData::GameSettingToDecay(const settings::UpgradeSettings::DecaySettings& d) {
    return {d.minValue, d.maxValue, d.enabled, d.decay};
}

UpgradeData UpgradeData::FromSettings(const settings::UpgradeSettings& s) {
    UpgradeData d;
    // Sections missing from the record keep their defaults: without a cap section the upgrade is
    // uncapped, and without a decay section CanDecay is false.
    if (s.value) d.m_value = GameSettingToValue(*s.value);
    if (s.cost) d.m_cost = GameSettingToCost(*s.cost);
    if (s.levelCapSettings) d.m_levelCap = GameSettingToLevelCap(*s.levelCapSettings);
    if (s.decaySettings) d.m_decayData = GameSettingToDecay(*s.decaySettings);
    d.m_name = s.upgradeName;
    d.m_costFormat = s.costFormat;
    d.m_benefitFormat = s.benefitFormat;
    d.m_order = s.order;
    d.m_freeUpgradeAfterUpgrading = s.freeUpgradeAfterUpgrading;
    return d;
}

int64_t UpgradeData::GetCost(int level) const {
    const UpgradeCost& c = m_cost;
    if (!c.manualEntry.empty()) return SaturatingCost(Entry(c.manualEntry, level));
    // The fraction is dropped: 100 * 1.5^3 is 337.5 and costs 337.
    if (c.exponential) return SaturatingCost(float(c.initialValue) * Power(c.increaseValue, level));
    // The level is squared in 64 bits because 50000 * 50000 no longer fits in 32. With 100, an
    // increase of 2.5 and level 4 the cost is 100 + 16 * 2.5 = 140.
    if (c.quadratic) return SaturatingCost(float(c.initialValue) + float(int64_t(level) * level) * c.increaseValue);
    // The step is rounded before it is multiplied, so an increase of 2.5 counts as 2: from 100,
    // level 3 costs 106, not 107.
    return SaturatingLinear(c.initialValue, int64_t(eng::RoundHalfEven(c.increaseValue)), level);
}

float UpgradeData::GetValue(int level, bool capped) const {
    // Applied before a curve is chosen, so it limits manual tables too: with maxLevel 10, level 14
    // has the value of level 10. Passing capped as false gives the unlimited value.
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) level = std::min(level, m_levelCap.maxLevel);
    const UpgradeValue& v = m_value;
    if (!v.manualEntry.empty()) return Entry(v.manualEntry, level);
    if (v.exponential) return v.initialValue * Power(v.increaseValue, level);
    if (v.quadratic) return v.initialValue + float(int64_t(level) * level) * v.increaseValue;
    return v.initialValue + v.increaseValue * float(level);
}

bool UpgradeData::IsAtLevelCap(int level) const {
    // The level reached is compared, so with maxLevel 10 the step from 9 to 10 is the last one
    // before the cap reports true.
    return m_levelCap.isCapped && level >= m_levelCap.maxLevel && !m_levelCap.cappedInternal;
}

}  // namespace kit
