#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Form-style escaping of UTF-8 text (application/x-www-form-urlencoded): letters, digits and "-._*" stay,
/// a space becomes "+", every other byte "%XX" in upper case.
std::string FormEscape(std::string_view text);

}  // namespace eng
