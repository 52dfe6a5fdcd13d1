#pragma once

#include "platform/data/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {

/// One parsed language file: nested texts addressed by dotted keys, and arrays of texts by their full key.
class LocalisedLanguage {
public:
    /// A member of the text tree: a text or a nested table.
    struct Node;
    using Strings = std::map<std::string, Node, std::less<>>;
    struct Node {
        std::optional<std::string> text;
        std::unique_ptr<Strings> children;
    };

    /// Parses the root object of a language file; nothing when its "text" holds anything but texts, arrays of
    /// texts and objects of the same.
    static std::optional<LocalisedLanguage> Parse(const eng::Value& root);

    /// The text under a dotted key ("RatingWidget.Title"), or nothing.
    std::optional<std::string> GetString(std::string_view key) const;
    /// The array under its full key; arrays directly under "text" have keys that begin with ".".
    const std::vector<std::string>* GetArray(std::string_view key) const;

    const Strings& GetStrings() const { return m_strings; }
    int32_t Version() const { return m_version; }
    const std::string& ID() const { return m_id; }
    const std::map<std::string, std::vector<std::string>, std::less<>>& Arrays() const { return m_arrays; }

private:
    bool Fill(Strings& into, const eng::Table& from, const std::string& fullKey);

    Strings m_strings;
    int32_t m_version = 0;
    std::string m_id;
    std::map<std::string, std::vector<std::string>, std::less<>> m_arrays;
};

}  // namespace analytics
