#pragma once

#include "analytics/localisation/LocalisedLanguage.h"

#include <map>
#include <string>
#include <vector>

namespace analytics {

/// Loads the packaged language files on demand and looks texts up in the current one.
class LocalisationManager {
public:
    static constexpr const char* FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr const char* DEFAULT_LANGUAGE_ID = "en";
    static constexpr const char* BASEFILENAME = "Localisation_";
    static constexpr const char* FILEEXTENSION = ".txt";
    static constexpr const char* FILEFOLDER = "Configs/Localisation";

    /// Chooses the language: the id itself, else the part before its "_" (pt_BR falls back to pt), else English.
    void SetLanguage(const std::string& id);
    /// Loads "Localisation_" + id; false when it is missing, does not parse, or is not newer than the copy
    /// already loaded of its locale.
    bool ReadLanguageFile(const std::string& id);
    int32_t GetCurrentVersion() const;
    const std::string& CurrentLanguageID() const { return m_currentLanguageID; }

    std::string GetString(std::string_view key) const;
    int32_t Count(std::string_view arrayKey) const;
    std::string Get(std::string_view arrayKey, int32_t index) const;
    std::string GetRandom(std::string_view arrayKey) const;
    std::vector<std::string> GetAll(std::string_view arrayKey) const;
    /// Whether the current language has a top-level member of that name.
    bool Contains(std::string_view key) const;

private:
    bool TryLanguage(const std::string& id);

    std::string m_currentLanguageID = DEFAULT_LANGUAGE_ID;
    std::map<std::string, LocalisedLanguage, std::less<>> m_languages;
    const LocalisedLanguage* m_currentLanguage = nullptr;
};

}  // namespace analytics
