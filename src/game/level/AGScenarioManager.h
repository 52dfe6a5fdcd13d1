#pragma once

#include "core/singletons/MonoSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneOperation;
}

/// Keeps one extra scene of a list loaded beside the game at a time: loading another first unloads the last.
class AGScenarioManager : public core::MonoSingleton<AGScenarioManager> {
public:
    // Authored.
    std::vector<std::string> m_scenarios;  ///< scene names

    /// Loads the scene at this index of the list, wrapping round past its end.
    void LoadIndexedScenario(int index);
    void LoadScenario(const std::string& name);
    /// Unloads the scene last loaded, in the background; nothing when none is.
    void UnloadScenario();

    const std::string& LoadedScenarioName() const { return m_loadedScenarioName; }
    int CurrentlyLoadedScenario() const { return m_currentlyLoadedScenario; }

protected:
    void Init() override {}

private:
    std::string m_loadedScenarioName;
    std::shared_ptr<eng::SceneOperation> m_loading;
    int m_currentlyLoadedScenario = -1;
};
