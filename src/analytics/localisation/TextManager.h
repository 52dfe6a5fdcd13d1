#pragma once

#include "analytics/localisation/LocalisationManager.h"
#include "platform/scene/Statics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {

/// The front of localisation that start-up creates and the facade forwards to.
class TextManager {
public:
    static constexpr const char* ELLIPSIS = "...";
    static constexpr const char* EDITOR_LANG_ID = "EDITOR_LANG_ID";
    /// Makes every look-up give "_0_", to find texts that are not localised.
    static inline eng::Resettable<bool> DEBUG_TEST_MISSING_STRINGS{false};

    /// Chooses the language from the device's language code; without one, English.
    void Initialise(const std::optional<std::string>& deviceLanguage);

    std::string Get(std::string_view key) const;
    std::string Get(std::string_view arrayKey, int32_t index) const;
    std::string GetRandom(std::string_view arrayKey) const;
    int32_t Count(std::string_view arrayKey) const;
    std::vector<std::string> GetAll(std::string_view arrayKey) const;
    bool Contains(std::string_view key) const;
    void SetCurrentLanguage(const std::string& languageId);

    LocalisationManager* Manager() const { return m_localisationManager.get(); }

private:
    std::unique_ptr<LocalisationManager> m_localisationManager;
};

}  // namespace analytics
