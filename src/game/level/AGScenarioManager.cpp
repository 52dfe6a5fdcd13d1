#include "game/level/AGScenarioManager.h"

#include "platform/scene/Scene.h"

void AGScenarioManager::LoadIndexedScenario(int index) {
    const int count = int(m_scenarios.size());
    if (count > 0 && index >= count) index %= count;
    if (index >= 0 && index < count) LoadScenario(m_scenarios[size_t(index)]);
    m_currentlyLoadedScenario = index;
}

void AGScenarioManager::LoadScenario(const std::string& name) {
    UnloadScenario();
    m_loadedScenarioName = name;
    m_loading = eng::Scenes::LoadAsync(name, eng::LoadMode::Additive);
}

void AGScenarioManager::UnloadScenario() {
    if (m_loadedScenarioName.empty()) return;
    if (m_loading && !m_loading->IsDone()) {
        // Still on its way: it goes again as soon as it has arrived, so two never stay loaded.
        m_loading->completed = [name = m_loadedScenarioName] { eng::Scenes::Unload(name); };
    } else {
        eng::Scenes::Unload(m_loadedScenarioName);
    }
    m_loading.reset();
    m_loadedScenarioName.clear();
}
