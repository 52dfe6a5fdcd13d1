#include "core/facade/LocalisedText.h"

#include "analytics/localisation/TextManager.h"
#include "core/facade/LocalisationAccess.h"
#include "core/utils/TextFormat.h"

#include <vector>

namespace core {

std::string LocalisedText::Get(const std::string& key) {
    auto* localisation = Zudorova::Localisation();
    return localisation ? localisation->GetLocalisedString(key) : key;
}

std::optional<std::string> LocalisedText::Find(const std::string& key) {
    auto* localisation = Zudorova::Localisation();
    if (!localisation) return std::nullopt;
    // Keys name a place in the language's tree ("LoadingScreen.Loading"), so the look-up itself tells whether
    // the language has the text: the manager's "contains" sees only the top level.
    std::string text = localisation->GetLocalisedString(key);
    if (text == analytics::LocalisationManager::FALLBACK_TEXT) return std::nullopt;
    return text;
}

std::string LocalisedText::Format(const std::string& key, std::initializer_list<std::string> arguments) {
    std::vector<TextFormat::Arg> args(arguments.begin(), arguments.end());
    return TextFormat::Format(Get(key), args);
}

}  // namespace core
