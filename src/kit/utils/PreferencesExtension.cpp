/*
 * Converts 64-bit and bool values to and from the strings and integers the preferences store
 * takes, with the caller's default for a missing entry.
 */
#include "kit/utils/PreferencesExtension.h"

#include "platform/storage/Preferences.h"

#include <charconv>
#include <string>

namespace kit {

void PreferencesExtension::SetLong(std::string_view key, int64_t value) {
    eng::Preferences::SetString(key, std::to_string(value));
}

int64_t PreferencesExtension::GetLong(std::string_view key, int64_t defaultValue) {
    if (!eng::Preferences::HasKey(key)) return defaultValue;
    std::string text = eng::Preferences::GetString(key);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12x" stops before the x, and a value beyond 64 bits sets
    // error, so both give the default.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

void PreferencesExtension::SetBool(std::string_view key, bool value) { eng::Preferences::SetInt(key, value ? 1 : 0); }

bool PreferencesExtension::GetBool(std::string_view key, bool defaultValue) {
    return eng::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace kit
