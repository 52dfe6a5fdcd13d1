#include "core/facade/LocalisedText.h"

#include "analytics/localisation/TextManager.h"
#include "core/facade/LocalisationAccess.h"

namespace core {

std::string LocalisedText::Get(const std::string& key) {
    auto* localisation = Zudorova::Localisation();
    return localisation ? localisation->GetLocalisedString(key) : key;
}

std::optional<std::string> LocalisedText::Find(const std::string& key) {
    auto* localisation = Zudorova::Localisation();
    if (!localisation || !localisation->Manager().Contains(key)) return std::nullopt;
    return localisation->GetLocalisedString(key);
}

std::string LocalisedText::FormatText(std::string text, std::initializer_list<std::string> arguments) {
    size_t index = 0;
    for (const std::string& argument : arguments) {
        std::string placeholder = "{" + std::to_string(index++) + "}";
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + argument.size()))
            text.replace(at, placeholder.size(), argument);
    }
    return text;
}

std::string LocalisedText::Format(const std::string& key, std::initializer_list<std::string> arguments) {
    return FormatText(Get(key), arguments);
}

}  // namespace core
