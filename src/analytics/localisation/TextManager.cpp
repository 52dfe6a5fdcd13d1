/*
 * Forwards look-ups to a LocalisationManager that it owns and creates on Initialise or on the
 * first SetCurrentLanguage. Before either call the getters still answer: texts give the fallback
 * text, counts give 0, lists are empty and Contains is false. The debug switch is tested ahead of
 * the manager, so it also works before start-up.
 */
#include "analytics/localisation/TextManager.h"

namespace analytics {

namespace {
constexpr const char* kMissingMarker = "_0_";
}

void TextManager::Initialise(const std::optional<std::string>& deviceLanguage) {
    m_localisationManager = std::make_unique<LocalisationManager>();
    m_localisationManager->SetLanguage(deviceLanguage.value_or(""));
}

std::string TextManager::Get(std::string_view key) const {
    if (*DEBUG_TEST_MISSING_STRINGS) return kMissingMarker;
    return m_localisationManager ? m_localisationManager->GetString(key) : LocalisationManager::FALLBACK_TEXT;
}

std::string TextManager::Get(std::string_view arrayKey, int32_t index) const {
    if (*DEBUG_TEST_MISSING_STRINGS) return kMissingMarker;
    return m_localisationManager ? m_localisationManager->Get(arrayKey, index) : LocalisationManager::FALLBACK_TEXT;
}

std::string TextManager::GetRandom(std::string_view arrayKey) const {
    if (*DEBUG_TEST_MISSING_STRINGS) return kMissingMarker;
    return m_localisationManager ? m_localisationManager->GetRandom(arrayKey) : LocalisationManager::FALLBACK_TEXT;
}

// The debug switch does not touch Count, GetAll or Contains, so code that sizes or tests by them
// behaves as usual.
int32_t TextManager::Count(std::string_view arrayKey) const {
    return m_localisationManager ? m_localisationManager->Count(arrayKey) : 0;
}

std::vector<std::string> TextManager::GetAll(std::string_view arrayKey) const {
    return m_localisationManager ? m_localisationManager->GetAll(arrayKey) : std::vector<std::string>{};
}

bool TextManager::Contains(std::string_view key) const {
    return m_localisationManager && m_localisationManager->Contains(key);
}

void TextManager::SetCurrentLanguage(const std::string& languageId) {
    // A manager that already exists is kept and only switched to the new language.
    if (!m_localisationManager) m_localisationManager = std::make_unique<LocalisationManager>();
    m_localisationManager->SetLanguage(languageId);
}

}  // namespace analytics
