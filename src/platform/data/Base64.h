#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Base64 with the standard alphabet and padding, on one line.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// The bytes, or nothing when the text is not Base64. Whitespace is skipped; padding may be left out.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace eng
