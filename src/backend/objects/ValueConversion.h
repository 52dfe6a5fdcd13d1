#pragma once

#include "platform/data/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// The fixed conversions between the number kinds and text that every backend and settings record applies
/// when a value arrives in another kind than its field's. They never depend on the device's locale.
struct ValueConversion {
    /// Exact 32-bit integers; floats rounded half to even; 64-bit integers within range; whole-number text.
    static std::optional<int32_t> ToInt(const eng::Value& value);
    static std::optional<int64_t> ToLong(const eng::Value& value);
    /// Exact floats; integers to the nearest float; decimal text, exponent allowed.
    static std::optional<float> ToFloat(const eng::Value& value);
    /// Texts as they are; numbers as their shortest decimal text.
    static std::optional<std::string> ToText(const eng::Value& value);
    /// Booleans only: 1 and "true" are not booleans.
    static std::optional<bool> ToBool(const eng::Value& value);
};

}  // namespace backend
