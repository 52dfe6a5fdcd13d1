#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::string Text::PlainText() const { return m_richText ? StripRichText(m_text) : m_text; }

Text::Key Text::MakeKey(const Rect& rect) const {
    return {m_text,           m_font, m_fontSize, m_minSize,  m_maxSize,  m_lineSpacing,
            int(m_alignment), m_wrap, m_truncate, m_autoSize, m_richText, rect};
}

TextLayoutOptions Text::Options(Fonts::Id font, float size) const {
    return {font, size, m_wrap, m_truncate, m_alignment, m_lineSpacing};
}

// Small type is drawn at its exact size; large type at steps of a few pixels, drawn slightly smaller,
// so that a label growing in with its pop-up does not rasterise every size on the way.
static int RasterPixels(float pixels) {
    if (pixels <= 24) return std::max(1, int(std::lround(pixels)));
    int step = pixels <= 96 ? 4 : 8;
    return std::min(512, int(std::ceil(pixels / float(step))) * step);
}

static std::vector<TextRun> RunsOf(const std::string& text, bool rich) {
    if (rich) return ParseRichText(text);
    return {TextRun{text}};
}

Vec2 Text::PreferredSize(float width) {
    Fonts::Id font = Fonts::Find(m_font);
    if (font < 0 || m_text.empty()) return Vec2(0);
    TextLayoutOptions o = Options(font, m_fontSize);
    o.truncate = false;
    return LayoutText(RunsOf(m_text, m_richText), o, {0, 0, width, 1e9f}).size;
}

const TextLayoutResult& Text::Layout(const Rect& rect) {
    Key key = MakeKey(rect);
    if (m_key && *m_key == key) return m_layout;
    m_key = key;
    m_layout = {};
    Fonts::Id font = Fonts::Find(m_font);
    if (font < 0 || m_text.empty()) return m_layout;
    std::vector<TextRun> runs = RunsOf(m_text, m_richText);
    if (!m_autoSize) {
        m_shownSize = m_fontSize;
        m_layout = LayoutText(runs, Options(font, m_fontSize), rect);
        return m_layout;
    }
    // Whole sizes from the largest down, found by halving: the largest that fits, or the smallest allowed.
    int lo = int(std::ceil(std::max(1.0f, m_minSize))), hi = int(std::floor(std::max(m_maxSize, m_minSize)));
    if (hi < lo) hi = lo;
    TextLayoutOptions probe = Options(font, float(lo));
    probe.truncate = false;
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        probe.size = float(mid);
        if (LayoutText(runs, probe, rect).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    m_shownSize = float(best);
    m_layout = LayoutText(runs, Options(font, m_shownSize), rect);
    return m_layout;
}

void Text::Populate(UiMesh& mesh, const GraphicContext& context) {
    const TextLayoutResult& layout = Layout(context.rect);
    if (layout.glyphs.empty()) return;
    Fonts::Id font = Fonts::Find(m_font);
    float ppu = std::max(context.pixelsPerUnit, 1e-3f);
    auto addGlyph = [&](const LaidGlyph& g, float outlinePixels, Color color) {
        int pixels = RasterPixels(g.size * ppu);
        Fonts::AtlasGlyph a = Fonts::Glyph(font, g.glyph, pixels, g.bold, outlinePixels);
        if (a.size.x <= 0) return;
        // Bitmap pixels back to units at the exact size asked for, not the whole pixel size drawn.
        float k = g.size / float(pixels);
        Rect r{g.pen.x + a.offset.x * k, g.pen.y + a.offset.y * k, a.size.x * k, a.size.y * k};
        mesh.AddRect(a.texture, r, a.uv, color);
    };
    // Outlines go first, all of them, so no letter's outline covers its neighbour.
    if (m_outlineWidth > 0 && m_outlineColor.a > 0) {
        Color outline = m_outlineColor;
        outline.a *= m_color.a;
        for (const LaidGlyph& g : layout.glyphs) addGlyph(g, m_outlineWidth * ppu, outline);
    }
    for (const LaidGlyph& g : layout.glyphs) {
        Color c = g.color.value_or(m_color);
        if (g.color) c.a *= m_color.a;
        addGlyph(g, 0, c);
    }
}

}  // namespace eng
