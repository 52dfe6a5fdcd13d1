/*
 * Passes text look-ups and the language choice to the text manager, which is held by reference and
 * must outlive the access.
 */
#include "core/facade/LocalisationAccess.h"

#include "analytics/localisation/TextManager.h"

namespace core {

// A missing key gives the manager's fallback text, which LocalisedText::Find compares against.
std::string Zudorova::LocalisationAccess::GetLocalisedString(std::string_view key) const { return m_manager.Get(key); }

void Zudorova::LocalisationAccess::SetCurrentLanguage(const std::string& deviceLanguage) {
    m_manager.SetCurrentLanguage(deviceLanguage);
}

void InitialiseLocalisationZudorova(analytics::TextManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::LocalisationAccess>(manager));
}

}  // namespace core
