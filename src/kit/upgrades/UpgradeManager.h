#pragma once

#include "core/singletons/MonoSingleton.h"
#include "kit/upgrades/UpgradeData.h"
#include "platform/scene/Event.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace settings {
struct VideoRewardButtonSettings;
}

namespace kit {

/// The kit's upgrade economy: named upgrades, each with a saved level, a cost and a value curve, an optional
/// cap and decay. One of them may pay offline earnings: its value is coins per minute for the time away.
class UpgradeManager : public core::MonoSingleton<UpgradeManager> {
public:
    using StringDelegate = void (*)(const std::string&);

    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;

    /// After a level of an upgrade is bought, with its name.
    static inline eng::Event<const std::string&> UpgradeUpgraded;
    static inline eng::Event<> Configured;

    // Registration. A name registered twice fails (std::invalid_argument) and changes nothing.
    void Register(const std::string& name, UpgradeData upgradeData, int defaultLevel);
    void Register(const std::string& name, const settings::UpgradeSettings& settings, int defaultLevel);
    void UpdateUpgrade(const std::string& upgradeName, const settings::UpgradeSettings& settings);
    void RegisterOfflineEarnings(const std::string& name, const settings::UpgradeSettings& settings,
                                 std::shared_ptr<const settings::VideoRewardButtonSettings> videoRewardButtonSettings,
                                 int defaultLevel);
    void RegisterOfflineEarnings(const std::string& name, UpgradeData upgradeData, int defaultLevel);
    /// Finishes the set-up: the offline earnings are checked now and at every return to the game.
    void Configure(bool useLocalisedStrings);
    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }
    bool Localised() const { return m_useLocalisedStrings; }
    bool IsRegistered(const std::string& name) const { return m_upgradeIndex.contains(name); }

    // Queries by name; a level of -1 is the saved level. An unknown name fails (std::out_of_range).
    int GetLevel(const std::string& name) const;
    int64_t GetCost(const std::string& name, int level = -1) const;
    /// The value with the cap and the kit's own decay.
    float GetValue(const std::string& name, int level = -1) const;
    std::string GetCostFormatted(const std::string& name, int level, std::string_view format) const;
    /// The value text shows the uncapped value, without decay.
    std::string GetValueFormatted(const std::string& name, int level = -1) const;
    std::string GetName(const std::string& name) const;
    int GetOrder(const std::string& name) const { return Data(name).GetOrder(); }
    bool IsAtLevelCap(const std::string& name) const;
    const std::string& GetCostAdLocation(const std::string& name) const { return Data(name).GetRewardAdLocation(); }
    int GetGamesPlayedThisBootForVideoReward(const std::string& name) const {
        return Data(name).GetGamesPlayedThisBootForVideoReward();
    }
    int GetCantAffordVideoRewardTarget(const std::string& name) const {
        return Data(name).GetNumberOfUpgradesUnaffordableBeforeFreeOffer();
    }
    bool GetAdPersists(const std::string& name) const { return Data(name).GetAdPersists(); }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& name) const {
        return Data(name).GetAttemptsWhilstAvailableBeforeUpgradeHint();
    }
    bool GetForceUpdateOnHint(const std::string& name) const { return Data(name).GetForceUpgradeOnHint(); }
    bool GetFreeUpgradeAfterUpgrading(const std::string& name) const {
        return Data(name).GetFreeUpgradeAfterUpgrading();
    }
    int GetFreeUpgradeAfterUpgradingChance(const std::string& name) const {
        return Data(name).GetFreeUpgradeAfterUpgradingChance();
    }
    void SetUpgradeHintActive(const std::string& name, bool active);
    bool AreAllHintsActive() const;

    /// One level more, saved; checks neither money nor cap (the callers do).
    void Upgrade(const std::string& upgradeName, bool videoReward);
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(const std::string& type);
    void TryDecay(const std::string& upgradeName);

    /// Shows the offline-earnings pop-up when the player was away long enough and none is showing.
    void CheckOfflineEarnings();
    void ResetOfflineTime();
    float MinTimeAway() const { return m_minTimeAway; }
    float MaxTimeAway() const { return m_maxTimeAway; }

protected:
    void Init() override {}
    void OnPause(bool paused) override;

private:
    size_t Index(const std::string& name) const;
    const UpgradeData& Data(const std::string& name) const { return m_upgradeData[Index(name)]; }
    int Level(const std::string& name, int level) const { return level < 0 ? GetLevel(name) : level; }
    /// The text itself, or its localised text when the manager uses localised strings.
    std::string Text(const std::string& text) const;
    std::string Localise(const std::string& format, const std::string& argument) const;

    std::unordered_map<std::string, size_t> m_upgradeIndex;
    std::vector<int> m_upgradeLevel;
    std::vector<UpgradeData> m_upgradeData;
    std::vector<bool> m_hintsActive;
    int m_nUpgrades = 0;
    bool m_useLocalisedStrings = false;
    bool m_initialised = false;
    std::string m_offlineEarningsKey;
    float m_minTimeAway = MIN_TIME_AWAY;
    float m_maxTimeAway = MAX_TIME_AWAY;
    bool m_hasOfflineEarnings = false;
    std::string m_lastUpgrade;
    std::shared_ptr<const settings::VideoRewardButtonSettings> m_offlineEarningsButtonSettings;
};

}  // namespace kit
