#pragma once

#include "core/facade/Zudorova.h"

#include <string>
#include <string_view>

namespace analytics {
class TextManager;
}

namespace core {

/// Localised texts of the player's language.
class Zudorova::LocalisationAccess {
public:
    explicit LocalisationAccess(analytics::TextManager& manager) : m_manager(manager) {}

    /// The text of a key, or "-KEY NOT FOUND-".
    std::string GetLocalisedString(std::string_view key) const;
    void SetCurrentLanguage(const std::string& deviceLanguage);
    analytics::TextManager& Manager() const { return m_manager; }

private:
    analytics::TextManager& m_manager;
};

/// Registers the localisation access (first registration wins).
void InitialiseLocalisationZudorova(analytics::TextManager& manager);

}  // namespace core
