#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

/// Long and bool values in the preferences store, which itself keeps only strings, integers and floats.
class PreferencesExtension {
public:
    /// Stored as decimal text: a 64-bit value does not fit the store's integers.
    static void SetLong(std::string_view key, int64_t value);
    /// The default when the entry is missing, empty or not a number.
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static void SetBool(std::string_view key, bool value);
    /// True only for a stored 1.
    static bool GetBool(std::string_view key, bool defaultValue);
};

}  // namespace kit
