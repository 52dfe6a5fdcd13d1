/*
 * Lays shaped glyphs along one baseline and adds a textured quad for each to the frame's effects.
 * Layout is reckoned in ems, and m_size scales it only at the end. BuildEffect runs the same pass
 * for the outline, if there is one, and then for the fill, both from the same start so that they
 * line up.
 */
#include "platform/render/TextMesh.h"

#include "platform/ui/text/Fonts.h"

namespace eng {

Vec2 TextMesh::Extent() const {
    Fonts::Id font = Fonts::Find(m_font);
    if (font < 0 || m_text.empty()) return Vec2(0);
    float width = 0;
    for (const ShapedGlyph& g : Fonts::Shape(font, m_text)) width += g.advance;
    Fonts::Metrics metrics = Fonts::GetMetrics(font);
    // The object's scale is not included here, though BuildEffect applies it.
    return Vec2(width, metrics.ascender - metrics.descender) * m_size;
}

void TextMesh::BuildEffect(const ViewData& view, RenderFrame& frame) {
    if (m_text.empty() || m_size <= 0) return;
    Fonts::Id font = Fonts::Find(m_font);
    if (font < 0) return;
    const std::vector<ShapedGlyph>& glyphs = Fonts::Shape(font, m_text);
    Fonts::Metrics metrics = Fonts::GetMetrics(font);
    float width = 0;
    for (const ShapedGlyph& g : glyphs) width += g.advance;

    const Object& o = Owner();
    Vec3 origin = o.Position();
    Vec3 scale = o.LossyScale();
    Vec3 right = m_faceCamera ? Vec3(view.view[0][0], view.view[1][0], view.view[2][0]) : o.Right();
    Vec3 up = m_faceCamera ? Vec3(view.view[0][1], view.view[1][1], view.view[2][1]) : o.Up();
    right *= scale.x;
    up *= scale.y;
    // Text reads from its object's left to right as seen from the front (the object's -z side).
    float startX = m_alignment == Alignment::Left ? 0 : m_alignment == Alignment::Center ? -width / 2 : -width;
    // With ascender 0.8 and descender -0.2 the baseline is -0.3, so the line spans -0.5 to 0.5.
    float baseline = -(metrics.ascender + metrics.descender) / 2;  // centred on the object vertically

    int pixels = std::max(m_pixelSize, 4);
    float perPixel = 1.f / float(pixels);  // ems per bitmap pixel
    auto pass = [&](float outlinePixels, Color color) {
        float pen = startX;
        for (const ShapedGlyph& g : glyphs) {
            Fonts::AtlasGlyph a = Fonts::Glyph(font, g.glyph, pixels, false, outlinePixels);
            float x0 = pen + g.offset.x + a.offset.x * perPixel, y0 = baseline + g.offset.y + a.offset.y * perPixel;
            float x1 = x0 + a.size.x * perPixel, y1 = y0 + a.size.y * perPixel;
            // The pen moves before the skip below, so glyphs without a bitmap still take up their
            // width.
            pen += g.advance;
            if (a.size.x <= 0) continue;
            auto at = [&](float x, float y) { return origin + (right * x + up * y) * m_size; };
            const Rect& uv = a.uv;
            EffectVertex quad[4] = {{at(x0, y0), {uv.x, uv.y + uv.height}, color},
                                    {at(x1, y0), {uv.x + uv.width, uv.y + uv.height}, color},
                                    {at(x1, y1), {uv.x + uv.width, uv.y}, color},
                                    {at(x0, y1), {uv.x, uv.y}, color}};
            frame.AddEffectQuad(a.texture, Blend::Transparent, quad);
        }
    };
    // The outline goes first so that the fill blends over it. Its width is in ems: 0.1 at 32
    // pixels makes 3.2 bitmap pixels.
    if (m_outlineWidth > 0 && m_outlineColor.a > 0) pass(m_outlineWidth * float(pixels), Tinted(m_outlineColor));
    pass(0, Tinted(m_color));
    // New glyphs may have grown the atlas; the UI does the same each frame, and twice costs nothing.
    Fonts::UploadAtlas();
}

}  // namespace eng
