#pragma once

#include "platform/input/Input.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/RichText.h"

#include <optional>
#include <vector>

namespace eng {

/// Where text sits in its rectangle.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLayoutOptions {
    Fonts::Id font = -1;
    float size = 36;  ///< canvas units for runs without a size of their own
    bool wrap = true;
    bool truncate = false;  ///< drops lines that do not fit the height
    TextAlign align = TextAlign::MiddleCenter;
    float lineSpacing = 1;
};

struct LaidGlyph {
    uint32_t glyph;
    Vec2 pen;  ///< baseline origin in the rectangle's units
    float size;
    bool bold;
    std::optional<Color> color;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    Vec2 size{0};  ///< widest line and total height, in units
    int lines = 0;
    bool fits = true;  ///< within the rectangle's width and height
};

/// Places styled runs in a rectangle (units relative to the element's pivot): lines break at spaces when
/// wrapping (inside a word only when it alone is wider than the rectangle) and at line feeds.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options, const Rect& rect);

}  // namespace eng
