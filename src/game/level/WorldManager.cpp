/*
 * Keeps the worlds as a flat order of ids and level counts, rebuilt on the first frame and on
 * every settings update. Lookups by level index go through EntryOf, which finds the entry and the
 * stage within it; the presentation data is then found by client id in the authored list. An index
 * that no entry holds gives null, -1 or zero progress, which is also the answer while the order is
 * empty.
 */
#include "game/level/WorldManager.h"

#include "game/race/Tuning.h"
#include "kit/progress/GameProgressManager.h"
#include "settings/GameSettingsEvents.h"

void WorldManager::OnCreateSingleton() {
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &WorldManager::GameSettingsEvents_GameSettingsUpdated);
}

void WorldManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this,
                                                             &WorldManager::GameSettingsEvents_GameSettingsUpdated);
}

void WorldManager::PopulateWorldOrder() {
    // Cleared before the settings are checked, so missing settings leave an empty order, not a
    // stale one.
    m_currentWorldOrder.clear();
    const auto* worlds = Tuning::Worlds();
    if (!worlds || !worlds->worldOrder) return;
    for (const auto& w : *worlds->worldOrder)
        if (w) m_currentWorldOrder.push_back({w->worldClientID, w->numLevelsInWorld});
}

int WorldManager::GetTotalNumberOfWorldLevels() const {
    int total = 0;
    for (const Entry& e : m_currentWorldOrder) total += e.numLevelsInWorld;
    return total;
}

// With worlds of 5 and 3 levels, index 14 starts from base 8: the first world covers 8 to 12, the
// second 13 to 15, so the result is entry 1, stage 1. A negative index matches nothing.
int WorldManager::EntryOf(int index, int& stage) const {
    stage = -1;
    if (m_currentWorldOrder.empty()) return -1;
    const int total = GetTotalNumberOfWorldLevels();
    // Integer division skips the whole rounds already played; the test on total avoids dividing by
    // zero.
    int base = total > 0 ? total * (index / total) : 0;
    for (size_t k = 0; k < m_currentWorldOrder.size(); ++k) {
        const int n = m_currentWorldOrder[k].numLevelsInWorld;
        if (base <= index && index < base + n) {
            stage = index - base;
            return int(k);
        }
        base += n;
    }
    return -1;
}

const WorldData* WorldManager::GetWorldDataFromLevelIndex(int index) const {
    int stage;
    const int k = EntryOf(index, stage);
    // Null also when the order names a world that has no authored data.
    return k < 0 ? nullptr : GetWorldDataFromClientID(m_currentWorldOrder[size_t(k)].worldClientID);
}

int WorldManager::GetStageNumberForLevelIndex(int index) const {
    int stage;
    EntryOf(index, stage);
    return stage;
}

// The result points into m_worldDatas and is valid only while that list stays unchanged.
const WorldData* WorldManager::GetWorldDataFromClientID(const std::string& id) const {
    for (const WorldData& w : m_worldDatas)
        if (w.worldClientID == id) return &w;
    return nullptr;
}

int WorldManager::GetNumLevelsForWorld(const std::string& worldClientID) const {
    for (const Entry& e : m_currentWorldOrder)
        if (e.worldClientID == worldClientID) return e.numLevelsInWorld;
    return -1;
}

int WorldManager::GetNumStagesForLevelByIndex(int index) const {
    int stage;
    const int k = EntryOf(index, stage);
    return k < 0 ? -1 : m_currentWorldOrder[size_t(k)].numLevelsInWorld;
}

const WorldData* WorldManager::GetWorldAfterIndex(int index) const {
    int stage;
    const int k = EntryOf(index, stage);
    if (k < 0) return nullptr;
    const std::string& id = m_currentWorldOrder[size_t(k)].worldClientID;
    // The modulo makes the first world follow the last, and a lone world follow itself.
    for (size_t e = 0; e < m_currentWorldOrder.size(); ++e)
        if (m_currentWorldOrder[e].worldClientID == id)
            return GetWorldDataFromClientID(m_currentWorldOrder[(e + 1) % m_currentWorldOrder.size()].worldClientID);
    return nullptr;
}

float WorldManager::GetProgressOfWorldByIndex(int index, bool increaseStageByOne) const {
    const int stages = GetNumStagesForLevelByIndex(index);
    if (stages <= 0) return 0;
    // Stages count from 0, so stage 2 of 5 gives 0.4, or 0.6 with the increase. Only the last
    // stage with the increase reaches 1.
    return float(GetStageNumberForLevelIndex(index) + (increaseStageByOne ? 1 : 0)) / float(stages);
}

// Counts full passes through the whole order: with 8 levels in total, level 17 gives 2.
int WorldManager::GetWorldNumberForLevel(int level) const {
    const int total = GetTotalNumberOfWorldLevels();
    return total > 0 ? level / total : 0;
}

const WorldData* WorldManager::GetWorldDataForCurrentLevel() const {
    return GetWorldDataFromLevelIndex(kit::GameProgressManager::CurrentLevel());
}
int WorldManager::GetStageForCurrentLevel() const {
    return GetStageNumberForLevelIndex(kit::GameProgressManager::CurrentLevel());
}
int WorldManager::GetNumStagesForCurrentLevel() const {
    return GetNumStagesForLevelByIndex(kit::GameProgressManager::CurrentLevel());
}
