/*
 * Keeps the loaded languages in a map and answers text lookups from the one that is current.
 * SetLanguage picks an id, has ReadLanguageFile load or refresh its entry, and points
 * m_currentLanguage at it. The lookups go through that pointer and return a fallback text, 0,
 * false or an empty list while it is null.
 */
#include "analytics/localisation/LocalisationManager.h"

#include "platform/data/Json.h"
#include "platform/math/Random.h"
#include "platform/scene/Log.h"
#include "platform/storage/Resources.h"

namespace analytics {

bool LocalisationManager::ReadLanguageFile(const std::string& id) {
    std::optional<std::string> text = eng::Resources::Text(std::string(FILEFOLDER) + "/" + BASEFILENAME + id);
    if (!text) return false;
    std::optional<eng::Value> root = eng::Json::Decode(*text);
    if (!root || !root->IsTable()) {
        eng::Log::Error("The text file is not in JSON format, {}{}", BASEFILENAME, id);
        return false;
    }
    std::optional<LocalisedLanguage> language = LocalisedLanguage::Parse(*root);
    if (!language) {
        eng::Log::Error("The text file is not in JSON format, {}{}: unexpected value in \"text\"", BASEFILENAME, id);
        return false;
    }
    // Entries are keyed by the ID inside the file's content, not by the id in the file name.
    auto loaded = m_languages.find(language->ID());
    if (loaded != m_languages.end()) {
        // With version 3 loaded, a file of version 3 or lower is ignored and one of version 4
        // replaces it.
        if (loaded->second.Version() >= language->Version()) return false;
        bool wasCurrent = m_currentLanguage == &loaded->second;
        // Assigning into the existing map node keeps its address, so a pointer to the current
        // language stays valid.
        loaded->second = std::move(*language);
        if (wasCurrent) m_currentLanguage = &loaded->second;
        return true;
    }
    // The key is copied out first, because the next statement moves the language away.
    std::string locale = language->ID();
    m_languages.emplace(std::move(locale), std::move(*language));
    return true;
}

bool LocalisationManager::TryLanguage(const std::string& id) {
    // The file is read even when the language is loaded, so a newer version can replace it. For an
    // unchanged file the read returns false and the map lookup gives the answer.
    return ReadLanguageFile(id) || m_languages.contains(id);
}

void LocalisationManager::SetLanguage(const std::string& id) {
    // Empty marks that no match has been found yet; the English step below relies on it.
    m_currentLanguageID.clear();
    if (TryLanguage(id)) {
        // For "pt_BR" the full id is tried first, then "pt". The cut is at the first underscore,
        // so "zh_Hant_TW" goes straight to "zh".
        m_currentLanguageID = id;
    } else if (size_t underscore = id.find('_'); underscore != std::string::npos && underscore > 0) {
        std::string base = id.substr(0, underscore);
        if (TryLanguage(base)) m_currentLanguageID = base;
    }
    if (m_currentLanguageID.empty()) {
        m_currentLanguageID = DEFAULT_LANGUAGE_ID;
        // English is read only if it is not loaded yet, so this step does not look for a newer
        // version.
        if (!m_languages.contains(m_currentLanguageID)) ReadLanguageFile(m_currentLanguageID);
    }
    auto found = m_languages.find(m_currentLanguageID);
    if (found != m_languages.end()) m_currentLanguage = &found->second;
}

int32_t LocalisationManager::GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }

std::string LocalisationManager::GetString(std::string_view key) const {
    if (!m_currentLanguage) return FALLBACK_TEXT;
    return m_currentLanguage->GetString(key).value_or(FALLBACK_TEXT);
}

int32_t LocalisationManager::Count(std::string_view arrayKey) const {
    const std::vector<std::string>* array = m_currentLanguage ? m_currentLanguage->GetArray(arrayKey) : nullptr;
    // A missing language, an unknown key and an empty array all count as 0.
    return array ? int32_t(array->size()) : 0;
}

std::string LocalisationManager::Get(std::string_view arrayKey, int32_t index) const {
    const std::vector<std::string>* array = m_currentLanguage ? m_currentLanguage->GetArray(arrayKey) : nullptr;
    // The negative test must come before the cast, which would turn -1 into a huge number.
    if (!array || index < 0 || size_t(index) >= array->size()) return FALLBACK_TEXT;
    return (*array)[size_t(index)];
}

std::string LocalisationManager::GetRandom(std::string_view arrayKey) const {
    int32_t count = Count(arrayKey);
    // Leaves early so that no random index is drawn from an empty range.
    if (count == 0) return FALLBACK_TEXT;
    return Get(arrayKey, eng::Random::Shared().Range(0, count));
}

std::vector<std::string> LocalisationManager::GetAll(std::string_view arrayKey) const {
    const std::vector<std::string>* array = m_currentLanguage ? m_currentLanguage->GetArray(arrayKey) : nullptr;
    // Returns a copy, which stays valid when the language is later replaced or changed.
    return array ? *array : std::vector<std::string>{};
}

bool LocalisationManager::Contains(std::string_view key) const {
    return m_currentLanguage && m_currentLanguage->GetStrings().contains(key);
}

}  // namespace analytics
