/*
 * Opens fonts by name, shapes text with HarfBuzz and draws glyphs with FreeType into shared atlas
 * pages. Find turns a name into an id, loading the file on first use; Shape and Glyph take that id
 * and cache their results. Shaping works in fractions of an em, independent of size, while atlas
 * glyphs are made per pixel size, weight and outline. New glyphs only mark their page dirty, and
 * UploadAtlas passes the changes on, so it has to run after the Glyph calls whose results are to
 * be drawn. Everything lives in one State, which is emptied at a statics reset.
 */
#include "platform/ui/text/Fonts.h"

#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace eng {
namespace {

// The two typefaces of the game come from the distribution's font packages.
struct KnownFont {
    const char* name;
    const char* path;
};
// Find registers an entry the first time its name is asked for. A font already registered under
// that name takes precedence.
constexpr KnownFont kKnownFonts[] = {
    {"Dosis", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"},
    {"Icons", "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"},
};

constexpr int kPageSize = 1024;
// Empty pixels on each side of a glyph, which keep filtered sampling at its edge from picking up a
// neighbour.
constexpr int kPadding = 1;
// Counted per face; a full cache is emptied as a whole.
constexpr size_t kShapeCacheLimit = 8192;

// A face's index in State::faces is its font id. Metrics are in ems, and failed stops Find from
// trying the file again until the name is registered anew.
struct Face {
    std::string name, path;
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1000;
    Fonts::Metrics metrics;
    bool failed = false;
    std::unordered_map<std::string, std::vector<ShapedGlyph>> shapes;
};

// The pixels live in the texture store alone: the atlas draws its glyphs straight into them.
struct Page {
    TextureId texture = 0;
    bool dirty = false;
    // Glyphs are packed in shelves: cursorX is the next free column, and shelfHeight is the
    // tallest cell so far, which decides where the next shelf starts.
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
};

using GlyphKey = std::tuple<int, uint32_t, int, bool, int>;  // font, glyph, pixels, bold, outline quarters

struct State {
    FT_Library library = nullptr;
    std::vector<std::unique_ptr<Face>> faces;
    std::vector<Page> pages;
    std::map<GlyphKey, Fonts::AtlasGlyph> glyphs;

    void ClearFaces() {
        for (auto& f : faces) {
            // The HarfBuzz font holds its own reference to the FreeType face, so the face is freed
            // only once both have been released.
            if (f->hb) hb_font_destroy(f->hb);
            if (f->face) FT_Done_Face(f->face);
        }
        faces.clear();
    }
    ~State() { ClearFaces(); }
};

State& S() {
    static State state;
    return state;
}
[[maybe_unused]] const int g_reset = Statics::AtReset([] {
    // Texture ids belong to the backend that is going away; the atlas starts again with the next engine.
    State& s = S();
    // Ids handed out earlier are stale after this and must be looked up again. The FreeType
    // library stays open for the next Load.
    s.ClearFaces();
    s.pages.clear();
    s.glyphs.clear();
});

// Returns null for an id out of range, including the -1 that Find gives on failure. Callers then
// answer with default metrics, no glyphs or a blank glyph.
Face* FaceOf(Fonts::Id id) {
    State& s = S();
    return id >= 0 && size_t(id) < s.faces.size() ? s.faces[id].get() : nullptr;
}

bool Load(Face& f) {
    State& s = S();
    if (!s.library && FT_Init_FreeType(&s.library) != 0) return false;
    if (FT_New_Face(s.library, f.path.c_str(), 0, &f.face) != 0) {
        f.face = nullptr;
        return false;
    }
    f.unitsPerEm = f.face->units_per_EM > 0 ? float(f.face->units_per_EM) : 1000.0f;
    hb_face_t* hbFace = hb_ft_face_create_referenced(f.face);
    f.hb = hb_font_create(hbFace);
    // Drops only the local reference; the font keeps the face alive.
    hb_face_destroy(hbFace);
    // Shaping at the design resolution keeps advances independent of the size drawn.
    hb_font_set_scale(f.hb, int(f.unitsPerEm), int(f.unitsPerEm));
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(f.hb, &extents)) {
        f.metrics.ascender = float(extents.ascender) / f.unitsPerEm;
        f.metrics.descender = float(extents.descender) / f.unitsPerEm;
        // The descender is normally negative, so subtracting it adds its depth. With 800, -200 and
        // a gap of 100 at 1000 units per em, the line height is 1.1.
        f.metrics.lineHeight = float(extents.ascender - extents.descender + extents.line_gap) / f.unitsPerEm;
    }
    return true;
}

// Reserves a padded cell in the atlas, opening a new page when the current one is full.
Page* Allocate(int w, int h, int& x, int& y) {
    State& s = S();
    int cw = w + 2 * kPadding, ch = h + 2 * kPadding;
    // A cell larger than a page would not fit even on a new one, so no page is opened for it.
    if (cw > kPageSize || ch > kPageSize) return nullptr;
    // The first try uses the newest page, the second always a fresh one. Older pages are not
    // searched again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (s.pages.empty() || attempt == 1) {
            // Glyphs are white at their coverage: the page keeps the coverage alone.
            ImageData blank;
            blank.width = blank.height = kPageSize;
            blank.alphaOnly = true;
            blank.rgba.assign(size_t(kPageSize) * kPageSize, 0);
            s.pages.push_back({Textures::Create(std::move(blank), true)});
        }
        Page& p = s.pages.back();
        // The row is full, so a new shelf starts below its tallest cell.
        if (p.cursorX + cw > kPageSize) {
            p.shelfY += p.shelfHeight;
            p.shelfHeight = 0;
            p.cursorX = 0;
        }
        if (p.shelfY + ch <= kPageSize) {
            x = p.cursorX + kPadding;
            y = p.shelfY + kPadding;
            p.cursorX += cw;
            p.shelfHeight = std::max(p.shelfHeight, ch);
            // The pointer is valid only until another page is added, because the vector may move
            // its elements.
            return &p;
        }
    }
    return nullptr;
}

// Returns a blank glyph, with no texture set, when a step fails or there is nothing to draw, as
// for a space.
Fonts::AtlasGlyph Rasterise(Face& f, uint32_t glyph, int pixels, bool bold, float outline) {
    Fonts::AtlasGlyph out;
    // The size is state of the shared face, so it is set again for every glyph.
    if (FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(pixels)) != 0) return out;
    if (FT_Load_Glyph(f.face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = f.face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    // FreeType measures outlines in 1/64 pixel, so this thickens by a sixteenth of the size: 128
    // units, or 2 pixels, at 32. It has to precede FT_Get_Glyph, which copies the outline.
    if (bold) FT_Outline_Embolden(&slot->outline, FT_Pos(pixels * 64 / 16));
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(slot, &g) != 0) return out;
    if (outline > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(S().library, &stroker);
        FT_Stroker_Set(stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, so the bitmap is the whole glyph grown outwards, not a
        // hollow ring. The original glyph is released in exchange.
        FT_Glyph_StrokeBorder(&g, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // On success g is replaced by the bitmap glyph; on failure it is unchanged and still has to be
    // freed.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(g);
        return out;
    }
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& bm = bg->bitmap;
    int w = int(bm.width), h = int(bm.rows);
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        Page* page = Allocate(w, h, x, y);
        if (ImageData* pixels = page ? Textures::Edit(page->texture) : nullptr) {
            for (int row = 0; row < h; ++row) {
                // Rows are pitch bytes apart in the source, which can be more than the width, and
                // kPageSize apart in the page.
                const uint8_t* src = bm.buffer + row * bm.pitch;
                std::copy(src, src + w, pixels->rgba.data() + size_t(y + row) * kPageSize + size_t(x));
            }
            page->dirty = true;
            out.texture = page->texture;
            out.uv = {float(x) / kPageSize, float(y) / kPageSize, float(w) / kPageSize, float(h) / kPageSize};
            // FreeType gives the top edge above the baseline; subtracting the height yields the
            // bottom edge. A top of 20 and a height of 26 give -6, six pixels below the baseline.
            out.offset = Vec2(float(bg->left), float(bg->top - h));
            out.size = Vec2(float(w), float(h));
        }
    }
    FT_Done_Glyph(g);
    return out;
}

}  // namespace

// Registering a known name replaces its font in place, so its id stays valid, but references from
// Shape for that font do not. The file is opened only by a later Find.
void Fonts::Register(std::string name, std::string path) {
    State& s = S();
    for (auto& f : s.faces) {
        if (f->name != name) continue;
        if (f->hb) hb_font_destroy(f->hb);
        if (f->face) FT_Done_Face(f->face);
        *f = Face{};
        f->name = std::move(name);
        f->path = std::move(path);
        // Bitmaps of the old file would be found under the same id.
        for (auto it = s.glyphs.begin(); it != s.glyphs.end();)
            it = std::get<0>(it->first) == int(&f - &s.faces[0]) ? s.glyphs.erase(it) : std::next(it);
        return;
    }
    auto f = std::make_unique<Face>();
    f->name = std::move(name);
    f->path = std::move(path);
    s.faces.push_back(std::move(f));
}

Fonts::Id Fonts::Find(std::string_view name) {
    State& s = S();
    auto lookup = [&]() -> int {
        for (size_t i = 0; i < s.faces.size(); ++i)
            if (s.faces[i]->name == name) return int(i);
        return -1;
    };
    int id = lookup();
    if (id < 0) {
        for (const KnownFont& k : kKnownFonts)
            if (name == k.name) Register(k.name, k.path);
        id = lookup();
        if (id < 0) {
            Log::Error("no font is called '{}'", name);
            // A failed entry is kept for the unknown name, so the error is logged once and not on
            // every lookup.
            Register(std::string(name), "");
            s.faces.back()->failed = true;
            return -1;
        }
    }
    Face& f = *s.faces[id];
    if (f.failed) return -1;
    if (!f.face && !Load(f)) {
        f.failed = true;
        Log::Error("cannot read the font '{}' from {}", f.name, f.path);
        return -1;
    }
    return id;
}

Fonts::Metrics Fonts::GetMetrics(Id font) {
    Face* f = FaceOf(font);
    return f ? f->metrics : Metrics{};
}

// The cache key is the text alone, as size and weight play no part in shaping. The returned
// reference lasts until this face's cache is emptied, the font is registered again or the statics
// are reset.
const std::vector<ShapedGlyph>& Fonts::Shape(Id font, std::string_view text) {
    static const std::vector<ShapedGlyph> kNone;
    Face* f = FaceOf(font);
    if (!f || !f->hb) return kNone;
    std::string key(text);
    if (auto it = f->shapes.find(key); it != f->shapes.end()) return it->second;
    if (f->shapes.size() >= kShapeCacheLimit) f->shapes.clear();
    hb_buffer_t* buffer = hb_buffer_create();
    // Lengths are in bytes, so clusters are byte offsets into the UTF-8 text.
    hb_buffer_add_utf8(buffer, text.data(), int(text.size()), 0, int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Keeps separate clusters for characters that the default level would merge, such as a letter
    // and its combining mark.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(f->hb, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> out(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, this field holds the font's glyph index and no longer a Unicode code
        // point.
        out[i].glyph = info[i].codepoint;
        out[i].cluster = info[i].cluster;
        out[i].advance = float(pos[i].x_advance) / f->unitsPerEm;
        out[i].offset = Vec2(float(pos[i].x_offset), float(pos[i].y_offset)) / f->unitsPerEm;
    }
    hb_buffer_destroy(buffer);
    return f->shapes.emplace(std::move(key), std::move(out)).first->second;
}

Fonts::AtlasGlyph Fonts::Glyph(Id font, uint32_t glyph, int pixelSize, bool bold, float outlinePixels) {
    Face* f = FaceOf(font);
    if (!f || !f->face) return {};
    // Clamped before the key is built, so sizes of 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Outlines are rounded to quarter pixels to limit the variants stored: 1.3 becomes 5 quarters
    // and is drawn as 1.25.
    int quarters = std::clamp(int(std::lround(outlinePixels * 4)), 0, 256);
    GlyphKey key{font, glyph, pixelSize, bold, quarters};
    State& s = S();
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second;
    AtlasGlyph g = Rasterise(*f, glyph, pixelSize, bold, float(quarters) / 4.0f);
    // Blank results are stored as well, so spaces and glyphs that failed are not rasterised again.
    s.glyphs.emplace(key, g);
    return g;
}

void Fonts::UploadAtlas() {
    for (Page& p : S().pages) {
        if (!p.dirty) continue;
        // One call per changed page, however many glyphs were added to it.
        Textures::Touch(p.texture);
        p.dirty = false;
    }
}

int Fonts::AtlasPages() { return int(S().pages.size()); }

}  // namespace eng
