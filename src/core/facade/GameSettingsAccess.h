#pragma once

#include "core/facade/Zudorova.h"

#include <functional>
#include <memory>

namespace settings {
class GameSettings;
}

namespace core {

/// The settings access: the current remote settings document.
class Zudorova::GameSettingsAccess {
public:
    /// Where the current document comes from: the settings manager's pull.
    using Source = std::function<std::shared_ptr<settings::GameSettings>()>;

    explicit GameSettingsAccess(Source source) : m_gameSettingsManager(std::move(source)) {}
    /// Null before a document exists.
    std::shared_ptr<settings::GameSettings> GetGameSettings() const {
        return m_gameSettingsManager ? m_gameSettingsManager() : nullptr;
    }

private:
    Source m_gameSettingsManager;
};

/// Registers the settings access (first registration wins).
void InitialiseGameSettingsZudorova(Zudorova::GameSettingsAccess::Source source);
/// The current document, or null without a settings access or document.
std::shared_ptr<settings::GameSettings> CurrentGameSettings();

}  // namespace core
