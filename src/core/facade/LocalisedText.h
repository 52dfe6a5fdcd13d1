#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace core {

/// The localised texts that the core's own screens show, through the localisation access; before the
/// localisation part has started a key reads as itself.
class LocalisedText {
public:
    static std::string Get(const std::string& key);
    /// The text of the key, or nothing when the language has none (callers then keep their own).
    static std::optional<std::string> Find(const std::string& key);
    /// The text of the key with "{0}", "{1}" ... replaced by the arguments in order.
    static std::string Format(const std::string& key, std::initializer_list<std::string> arguments);
};

}  // namespace core
