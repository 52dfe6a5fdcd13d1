#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    std::optional<Color> color;  ///< none: the text's own colour
    std::optional<float> size;   ///< none: the text's own size (canvas units)
};

/// Splits marked-up text into styled runs. Understands <b>, <color=#rrggbb> or <color=#rrggbbaa> and
/// <size=n>, each closed by its end tag; anything else that looks like a tag, an end tag that closes
/// nothing and a tag cut off by the end of the text stay as they are written.
std::vector<TextRun> ParseRichText(std::string_view text);
/// The text with the tags above taken out.
std::string StripRichText(std::string_view text);

}  // namespace eng
