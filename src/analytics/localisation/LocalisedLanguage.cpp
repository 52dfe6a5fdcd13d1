/*
 * Turns a parsed language document into two lookups: a tree of texts walked by dotted key, and a
 * flat map of arrays under their joined keys. Parse drives Fill, which recurses into tables and
 * stops at the first value of an unsupported kind, so the whole parse then yields nothing. The
 * getters only read what Fill left behind.
 */
#include "analytics/localisation/LocalisedLanguage.h"

namespace analytics {

std::optional<LocalisedLanguage> LocalisedLanguage::Parse(const eng::Value& root) {
    LocalisedLanguage language;
    language.m_version = root["version"].GetInt();
    language.m_id = root["locale"].GetString();
    if (const eng::Table* text = root["text"].AsTable()) {
        if (!language.Fill(language.m_strings, *text, "")) return std::nullopt;
    }
    return language;
}

bool LocalisedLanguage::Fill(Strings& into, const eng::Table& from, const std::string& fullKey) {
    for (const auto& [name, value] : from) {
        if (const std::string* text = value.AsString()) {
            into[name].text = *text;
        } else if (const eng::List* list = value.AsList()) {
            std::vector<std::string> texts;
            for (const eng::Value& entry : *list) {
                if (!entry.IsString()) return false;
                texts.push_back(*entry.AsString());
            }
            // Arrays skip the tree: a list "Tips" inside the table "Menu" is stored here as
            // "Menu.Tips".
            m_arrays[fullKey + "." + name] = std::move(texts);
        } else if (const eng::Table* table = value.AsTable()) {
            Node& node = into[name];
            node.children = std::make_unique<Strings>();
            if (!Fill(*node.children, *table, fullKey.empty() ? name : fullKey + "." + name)) return false;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::string> LocalisedLanguage::GetString(std::string_view key) const {
    const Strings* level = &m_strings;
    while (true) {
        size_t dot = key.find('.');
        // For "Menu.Title" the first pass looks up "Menu" and the second "Title"; without a dot,
        // substr takes the whole remainder.
        auto found = level->find(key.substr(0, dot));
        if (found == level->end()) return std::nullopt;
        // A key that ends on a table gives nothing, as Fill sets no text there.
        if (dot == std::string_view::npos) return found->second.text;
        if (!found->second.children) return std::nullopt;
        level = found->second.children.get();
        key.remove_prefix(dot + 1);
    }
}

const std::vector<std::string>* LocalisedLanguage::GetArray(std::string_view key) const {
    auto found = m_arrays.find(key);
    return found == m_arrays.end() ? nullptr : &found->second;
}

}  // namespace analytics
