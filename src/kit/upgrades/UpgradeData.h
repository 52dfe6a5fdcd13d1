#pragma once

#include "settings/records/GameplaySettingsRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

/// Cost curve of an upgrade (coins for a level) and the rules that turn its button into a video offer.
struct UpgradeCost {
    bool exponential = false;
    bool quadratic = false;
    int64_t initialValue = 0;
    float increaseValue = 0;
    int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;  ///< -1: never
    std::string videoRewardAdLocation;                         ///< empty: no video offers
    bool adPersistsWhenIgnored = false;
    int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
    int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;  ///< -1: no threshold
    int32_t freeUpgradeAfterUpgradingChance = 0;            ///< percent
    bool forceUpgradeOnHint = false;
    std::vector<float> manualEntry;  ///< costs by level; the last one holds past its end
};

/// Value curve of an upgrade: its effect at a level.
struct UpgradeValue {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    std::vector<float> manualEntry;
};

/// With isCapped and not cappedInternal the upgrade stops at maxLevel; with both it can still be bought but
/// its value stops growing there.
struct UpgradeLevelCap {
    bool isCapped = false;
    bool cappedInternal = false;
    int32_t maxLevel = 0;
};

/// The kit's own decay of an upgrade's value, added up in the save data at each decay step.
struct UpgradeDecayData {
    float minValue = 0;
    float maxValue = 0;
    bool enabled = false;
    float decay = 0;
};

/// One upgrade: cost and value curves, an optional cap and decay, and the texts of its button.
class UpgradeData {
public:
    std::string m_costFormat = "{0}";      ///< format (or localisation key) of the cost text
    std::string m_benefitFormat = "{0}s";  ///< format (or localisation key) of the value text
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    std::optional<UpgradeDecayData> m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    int32_t m_order = -1;  ///< position of its button among its siblings; -1 leaves it

    /// Built from a settings record; manual tables are never filled from settings. A record without its
    /// cost or value curves gives flat curves at 0.
    static UpgradeData FromSettings(const settings::UpgradeSettings& settings);
    static UpgradeValue GameSettingToValue(const settings::UpgradeSettings::Value& value);
    static UpgradeCost GameSettingToCost(const settings::UpgradeSettings::Cost& cost);
    static UpgradeLevelCap GameSettingToLevelCap(const settings::UpgradeSettings::LevelCapSettings& cap);
    static UpgradeDecayData GameSettingToDecay(const settings::UpgradeSettings::DecaySettings& decay);

    /// Coins for a level. Costs too large for 64 bits hold at the largest value instead of wrapping negative.
    int64_t GetCost(int level) const;
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const;

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap cap) { m_levelCap = cap; }
    void SetDecaySettings(std::optional<UpgradeDecayData> decay) { m_decayData = decay; }
    void SetCostFormatString(std::string format) { m_costFormat = std::move(format); }
    void SetBenefitFormatString(std::string format) { m_benefitFormat = std::move(format); }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetFreeUpgradeAfterUpgrading(bool free) { m_freeUpgradeAfterUpgrading = free; }
    void SetOrder(int32_t order) { m_order = order; }

    int32_t GetNumberOfUpgradesUnaffordableBeforeFreeOffer() const {
        return m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer;
    }
    const std::string& GetRewardAdLocation() const { return m_cost.videoRewardAdLocation; }
    bool GetAdPersists() const { return m_cost.adPersistsWhenIgnored; }
    int32_t GetGamesPlayedThisBootForVideoReward() const { return m_cost.gamesPlayedThisBootBeforeAdsOffered; }
    int32_t GetAttemptsWhilstAvailableBeforeUpgradeHint() const {
        return m_cost.attemptsWhilstAvailableBeforeUpgradeHint;
    }
    int32_t GetFreeUpgradeAfterUpgradingChance() const { return m_cost.freeUpgradeAfterUpgradingChance; }
    bool GetForceUpgradeOnHint() const { return m_cost.forceUpgradeOnHint; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }
    int32_t GetOrder() const { return m_order; }
    bool CanDecay() const { return m_decayData && m_decayData->enabled; }
    float GetDecayMin() const { return m_decayData ? m_decayData->minValue : 0; }
    float GetDecayMax() const { return m_decayData ? m_decayData->maxValue : 0; }
    float GetDecayValue() const { return m_decayData ? m_decayData->decay : 0; }
};

}  // namespace kit
