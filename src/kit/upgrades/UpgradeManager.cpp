/*
 * Keeps named upgrades in parallel vectors for level, data and hint flag, with a map from name to
 * the shared position. Registration reads the saved level, and each upgrade writes the new one
 * back, so queries work from memory except for the decay, which is read from the save. One upgrade
 * may be marked as the source of offline earnings. For it a time stamp is saved on pause and
 * compared with the clock on return and in Configure, so it has to be registered before Configure
 * runs.
 */
#include "kit/upgrades/UpgradeManager.h"

#include "core/facade/LocalisedText.h"
#include "core/facade/Vantrel.h"
#include "core/utils/TextFormat.h"
#include "core/utils/TimeUtils.h"
#include "kit/bank/KitAnalytics.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/upgrades/OfflineEarningsPopUp.h"

#include <stdexcept>

namespace kit {

using Keys = BucketGameplaySubmodule;

size_t UpgradeManager::Index(const std::string& name) const {
    auto it = m_upgradeIndex.find(name);
    if (it == m_upgradeIndex.end()) throw std::out_of_range("no upgrade named " + name);
    return it->second;
}

void UpgradeManager::Register(const std::string& name, UpgradeData upgradeData, int defaultLevel) {
    if (m_upgradeIndex.contains(name)) throw std::invalid_argument("upgrade registered twice: " + name);
    // The count before the increment is the position that the three push_back calls below fill:
    // the first upgrade gets 0, the second 1. All three vectors must grow together, or a name
    // would lead to another upgrade's data.
    m_upgradeIndex.emplace(name, size_t(m_nUpgrades++));
    m_upgradeLevel.push_back(Vantrel::GetInt(Keys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name));
    m_upgradeData.push_back(std::move(upgradeData));
    m_hintsActive.push_back(false);
}

void UpgradeManager::Register(const std::string& name, const settings::UpgradeSettings& settings, int defaultLevel) {
    Register(name, UpgradeData::FromSettings(settings), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& upgradeName, const settings::UpgradeSettings& settings) {
    // Replaces only the data; the level, the hint flag and the saved decay stay as they are.
    m_upgradeData[Index(upgradeName)] = UpgradeData::FromSettings(settings);
}

void UpgradeManager::RegisterOfflineEarnings(
    const std::string& name, const settings::UpgradeSettings& settings,
    std::shared_ptr<const settings::VideoRewardButtonSettings> videoRewardButtonSettings, int defaultLevel) {
    m_offlineEarningsButtonSettings = std::move(videoRewardButtonSettings);
    // Milliseconds to whole seconds.
    m_minTimeAway = float(settings.minTimeAway / 1000);
    m_maxTimeAway = float(settings.maxTimeAway / 1000);
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    Register(name, settings, defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, UpgradeData upgradeData, int defaultLevel) {
    // Drops button settings left by an earlier registration, so that the pop-up is not shown with
    // them.
    m_offlineEarningsButtonSettings.reset();
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    Register(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    m_useLocalisedStrings = useLocalisedStrings;
    m_initialised = true;
    // The check looks up the value of the offline upgrade, which throws if that name was never
    // registered. Configured is raised last, so its listeners find the set-up finished.
    if (m_hasOfflineEarnings) CheckOfflineEarnings();
    Configured.Raise();
}

int UpgradeManager::GetLevel(const std::string& name) const { return m_upgradeLevel[Index(name)]; }

int64_t UpgradeManager::GetCost(const std::string& name, int level) const {
    return Data(name).GetCost(Level(name, level));
}

float UpgradeManager::GetValue(const std::string& name, int level) const {
    const UpgradeData& data = Data(name);
    float v = data.GetValue(Level(name, level), true);
    if (!data.CanDecay()) return v;
    // The decay is a saved amount taken off the value, and the result is held within the decay
    // bounds. With a value of 10, a decay of 3 and a minimum of 8, the 7 becomes 8. Upgrades that
    // cannot decay have returned above, untouched by these bounds.
    float d = Vantrel::GetFloat(Keys::UPGRADE_DECAY, 0, name);
    if (v - d < data.GetDecayMin()) return data.GetDecayMin();
    if (v - d > data.GetDecayMax()) return data.GetDecayMax();
    return v - d;
}

std::string UpgradeManager::Text(const std::string& text) const {
    if (!m_useLocalisedStrings) return text;
    // The record's texts are keys then; one the language files lack is shown as the record writes it.
    return core::LocalisedText::Find(text).value_or(text);
}

std::string UpgradeManager::Localise(const std::string& format, const std::string& argument) const {
    // The lookup comes before the argument is filled in, because the language files are searched
    // for the unfilled format.
    return core::TextFormat::Format(Text(format), {argument});
}

std::string UpgradeManager::GetCostFormatted(const std::string& name, int level, std::string_view format) const {
    return Localise(Data(name).m_costFormat, core::TextFormat::FormatNumber(GetCost(name, level), format));
}

std::string UpgradeManager::GetValueFormatted(const std::string& name, int level) const {
    float value = Data(name).GetValue(Level(name, level), false);
    return Localise(Data(name).m_benefitFormat, core::TextFormat::FormatNumber(double(value), ""));
}

std::string UpgradeManager::GetName(const std::string& name) const { return Text(Data(name).m_name); }

bool UpgradeManager::IsAtLevelCap(const std::string& name) const { return Data(name).IsAtLevelCap(GetLevel(name)); }

void UpgradeManager::SetUpgradeHintActive(const std::string& name, bool active) { m_hintsActive[Index(name)] = active; }

bool UpgradeManager::AreAllHintsActive() const {
    // With no upgrades registered the loop finds nothing inactive and the answer is true.
    for (bool active : m_hintsActive)
        if (!active) return false;
    return true;
}

void UpgradeManager::Upgrade(const std::string& upgradeName, bool videoReward) {
    // Resolved first, so an unknown name throws before any level changes or is saved.
    size_t i = Index(upgradeName);
    int level = ++m_upgradeLevel[i];
    Vantrel::SetInt(Keys::UPGRADE_MANAGER_UPGRADE, level, upgradeName);
    // The new level is already stored and saved, so listeners that query it see the result.
    // GetLastUpgradeType still gives the previous upgrade at this point, as m_lastUpgrade is set
    // at the end.
    UpgradeUpgraded.Raise(upgradeName);
    KitAnalytics::UpgradeProgression(upgradeName, videoReward, level);
    if (videoReward) KitAnalytics::PlayerInteraction(upgradeName, 4, 0);  // accept
    m_lastUpgrade = upgradeName;
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& type) {
    if (m_lastUpgrade == type) m_lastUpgrade.clear();
}

void UpgradeManager::TryDecay(const std::string& upgradeName) {
    const UpgradeData& data = Data(upgradeName);
    if (!data.CanDecay()) return;
    float v = data.GetValue(GetLevel(upgradeName), true);
    float d = Vantrel::GetFloat(Keys::UPGRADE_DECAY, 0, upgradeName);
    // A step is added only while the decayed value is above the minimum, and the last step may
    // pass it. With a value of 10, a minimum of 7 and steps of 2, the decay grows 2, 4, 6 and then
    // stops; GetValue turns the resulting 4 into 7.
    if (data.GetDecayMin() < v - d) {
        Vantrel::SetFloat(Keys::UPGRADE_DECAY, d + data.GetDecayValue(), upgradeName);
        Vantrel::Save();
    }
}

void UpgradeManager::OnPause(bool paused) {
    // Before Configure a pause must not write the stamp, since the first check still needs the one
    // from the last session.
    if (!m_hasOfflineEarnings || !m_initialised) return;
    if (paused)
        ResetOfflineTime();
    else
        CheckOfflineEarnings();
}

void UpgradeManager::ResetOfflineTime() {
    Vantrel::SetInt(Keys::WHILE_AWAY_TIME_STAMP, int32_t(core::TimeUtils::GetEpochTimeSeconds()));
}

void UpgradeManager::CheckOfflineEarnings() {
    const int64_t now = core::TimeUtils::GetEpochTimeSeconds();
    // Without a saved stamp the current time stands in, so the time away is 0.
    const int64_t stamp = Vantrel::GetInt(Keys::WHILE_AWAY_TIME_STAMP, int32_t(now));
    const int64_t away = now - stamp;
    // The comparison is strict: with a minimum of 60, 60 seconds show nothing and 61 do. Longer
    // absences are cut to the maximum, so 10000 seconds count as 7200 under the default limits.
    if (!(m_minTimeAway < float(away))) return;
    int time = float(away) > m_maxTimeAway ? int(m_maxTimeAway) : int(away);
    if (OfflineEarningsPopUp::IsShowing()) return;
    OfflineEarningsPopUp::Show(time, GetValue(m_offlineEarningsKey), m_offlineEarningsButtonSettings);
}

}  // namespace kit
