#pragma once

#include "platform/render/DrawList2D.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A glyph of a shaped string. Lengths are in ems: multiply by the font size.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  ///< byte offset of the first character it came from
    float advance = 0;
    Vec2 offset{0};
};

/// The fonts the UI draws with: files by name, shaping with ligatures and kerning, and glyph bitmaps in
/// atlas pages that grow as new sizes and glyphs are asked for. "Dosis" (the game's type) and "Icons"
/// (pictograms by name, through the font's ligatures) are known from the start.
class Fonts {
public:
    using Id = int;  ///< -1 for none

    /// Makes a font file known under a name (replacing one of that name).
    static void Register(std::string name, std::string path);
    /// The font of that name, loading it on first use; -1 (and one error line) when it cannot be read.
    static Id Find(std::string_view name);

    struct Metrics {
        float ascender = 0.8f;  ///< ems above the baseline
        float descender = -0.2f;
        float lineHeight = 1.2f;
    };
    static Metrics GetMetrics(Id font);
    /// Shapes one line of UTF-8 text; cached, so repeated texts cost a look-up.
    static const std::vector<ShapedGlyph>& Shape(Id font, std::string_view text);

    struct AtlasGlyph {
        TextureId texture = 0;
        Rect uv;         ///< texture coordinates, origin top left
        Vec2 offset{0};  ///< pixels from the pen position to the bitmap's bottom left
        Vec2 size{0};    ///< pixels; 0 for blank glyphs such as spaces
    };
    /// The bitmap of a glyph at a pixel size, emboldened or as an outline of `outlinePixels` around it.
    static AtlasGlyph Glyph(Id font, uint32_t glyph, int pixelSize, bool bold, float outlinePixels);
    /// Sends atlas pages that changed to the drawing backend.
    static void UploadAtlas();
    /// Number of atlas pages so far.
    static int AtlasPages();
};

}  // namespace eng
