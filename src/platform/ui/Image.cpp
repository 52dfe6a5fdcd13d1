/*
 * Turns a sprite into the triangles of one image: whole, with rounded corners, in nine slices or
 * partly filled. Populate first fits the rectangle to the sprite's aspect, then chooses by m_type,
 * and the helpers append to the mesh without keeping state between calls. Positions have y
 * pointing up while texture rows run down, so each path has to flip v, either through UvAt or in
 * its own tables.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Texture coordinates for a point of the rectangle, so clipped and rounded shapes show the matching part.
Vec2 UvAt(Vec2 p, const Rect& r, const Rect& uv) {
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    // With a region from 0 to 1, a point a quarter of the way up the rectangle gets v = 0.75.
    return {uv.x + u * uv.width, uv.y + (1 - v) * uv.height};
}

UiVertex At(Vec2 p, const Rect& r, const Rect& uv, Color color) { return {p, UvAt(p, r, uv), color}; }

// A convex outline filled as a fan, with a fringe one pixel wide that fades out, so curved edges stay
// smooth without multisampling.
void AddSmoothPolygon(UiMesh& mesh, TextureId texture, const std::vector<Vec2>& points,
                      const std::vector<Vec2>& normals, Vec2 centre, float fringe, const Rect& r, const Rect& uv,
                      Color color) {
    size_t n = points.size();
    // Only the alpha differs from the fill, so the fringe fades without shifting towards another
    // colour.
    Color clear = color.WithAlpha(0);
    UiVertex c = At(centre, r, uv, color);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        // The fringe straddles the true edge, half inside and half outside, so the shape keeps its
        // apparent size. At 2 pixels per unit it is 0.5 units wide, and points move 0.25 each way.
        Vec2 inI = points[i] - normals[i] * (fringe * 0.5f), inJ = points[j] - normals[j] * (fringe * 0.5f);
        Vec2 outI = points[i] + normals[i] * (fringe * 0.5f), outJ = points[j] + normals[j] * (fringe * 0.5f);
        mesh.AddTriangle(texture, c, At(inI, r, uv, color), At(inJ, r, uv, color));
        UiVertex ring[4] = {At(inI, r, uv, color), At(outI, r, uv, clear), At(outJ, r, uv, clear),
                            At(inJ, r, uv, color)};
        mesh.AddQuad(texture, ring);
    }
}

void AddRounded(UiMesh& mesh, TextureId texture, const Rect& r, float radius, float pixelsPerUnit, const Rect& uv,
                Color color) {
    // A larger radius would make neighbouring arcs overlap. A 100x40 rectangle with radius 30 is
    // held to 20, which makes its short ends half circles.
    radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
    // Enough segments that a corner looks round at its size on screen.
    int segments = std::clamp(int(std::ceil(radius * pixelsPerUnit / 3)), 2, 24);
    std::vector<Vec2> points, normals;
    // The order, starting at the bottom right and going counter-clockwise, must match the start
    // angles in the loop below, where corner 0 begins at -90 degrees.
    const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                             {r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -kPi / 2 + corner * kPi / 2;
        // Both ends of the arc are included, and the straight sides come from joining one corner's
        // last point to the next one's first. Radius 12 at 2 pixels per unit gives ceil(24 / 3) =
        // 8 segments, so 9 points per corner.
        for (int s = 0; s <= segments; ++s) {
            float a = start + (kPi / 2) * float(s) / float(segments);
            Vec2 n(std::cos(a), std::sin(a));
            points.push_back(centres[corner] + n * radius);
            normals.push_back(n);
        }
    }
    Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    AddSmoothPolygon(mesh, texture, points, normals, centre, 1.0f / std::max(pixelsPerUnit, 1e-3f), r, uv, color);
}

// The point where a ray from the centre at `angle` leaves the rectangle.
Vec2 RectBoundary(const Rect& r, float angle) {
    Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    Vec2 d(std::cos(angle), std::sin(angle));
    // A ray almost parallel to a pair of sides never reaches them; infinity leaves the choice to
    // the other axis. In a 200x100 rectangle at angle 0, tx is 100 and the point is the middle of
    // the right side.
    float tx = std::fabs(d.x) > 1e-6f ? (r.width * 0.5f) / std::fabs(d.x) : INFINITY;
    float ty = std::fabs(d.y) > 1e-6f ? (r.height * 0.5f) / std::fabs(d.y) : INFINITY;
    return centre + d * std::min(tx, ty);
}

void AddRadial(UiMesh& mesh, TextureId texture, const Rect& r, const Rect& uv, Color color, float amount,
               Image::FillOrigin origin, bool clockwise) {
    // Indexed by the numeric value of FillOrigin, so the enumerators have to keep this order.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // Bottom, Right, Top, Left
    float start = kStart[int(origin)];
    float sweep = amount * 2 * kPi;
    float dir = clockwise ? -1.0f : 1.0f;
    Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // The sweep's outline: its two ends and every corner of the rectangle between them.
    std::vector<std::pair<float, Vec2>> outline{{0.0f, RectBoundary(r, start)}};
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (Vec2 corner : corners) {
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // Angular distance from the start in the direction of the fill; adding 4 pi keeps the
        // operand of fmod positive. Clockwise from the top of a square, the top right corner lies
        // at (pi/4 - pi/2) * -1 = pi/4, so a quarter fill, with a sweep of pi/2, includes it.
        float along = std::fmod((a - start) * dir + 4 * kPi, 2 * kPi);
        if (along > 1e-5f && along < sweep) outline.emplace_back(along, corner);
    }
    outline.emplace_back(sweep, RectBoundary(r, start + dir * sweep));
    // Corners were gathered in rectangle order, but the fan joins neighbours and needs them in
    // sweep order.
    std::sort(outline.begin(), outline.end(), [](auto& a, auto& b) { return a.first < b.first; });
    UiVertex c = At(centre, r, uv, color);
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        UiVertex a = At(outline[i].second, r, uv, color), b = At(outline[i + 1].second, r, uv, color);
        // Keep the triangles counter-clockwise whichever way the fill turns.
        if (clockwise)
            mesh.AddTriangle(texture, c, b, a);
        else
            mesh.AddTriangle(texture, c, a, b);
    }
}

}  // namespace

Sprite Sprite::Of(TextureId texture, Vec4 border) {
    Sprite s;
    s.texture = texture;
    s.size = Textures::Size(texture);
    s.border = border;
    return s;
}

Vec2 Image::NativeSize() const {
    if (m_sprite.size.x <= 0 || m_sprite.size.y <= 0) return Vec2(100);
    return m_sprite.size / std::max(m_sprite.pixelsPerUnit, 1e-4f);
}

Rect Image::DrawnRect(const Rect& r) const {
    if (!m_preserveAspect || m_sprite.size.x <= 0 || m_sprite.size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = m_sprite.size.x / m_sprite.size.y;
    float rectAspect = r.width / r.height;
    Rect out = r;
    // A 2:1 sprite in a 100x100 rectangle becomes 100x50, moved up by 25 to stay centred.
    if (spriteAspect > rectAspect) {
        out.height = r.width / spriteAspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    } else {
        out.width = r.height * spriteAspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    }
    return out;
}

void Image::Populate(UiMesh& mesh, const GraphicContext& context) {
    Rect r = DrawnRect(context.rect);
    if (r.width <= 0 || r.height <= 0) return;
    TextureId tex = m_sprite.texture;
    const Rect& uv = m_sprite.region;
    Color color = m_color;
    switch (m_type) {
        case Type::Simple:
            if (m_cornerRadius > 0)
                AddRounded(mesh, tex, r, m_cornerRadius, context.pixelsPerUnit, uv, color);
            else
                mesh.AddRect(tex, r, uv, color);
            return;
        case Type::Sliced: {
            Vec2 px = m_sprite.size;
            // Without a pixel size the borders cannot be expressed as fractions of the texture, so
            // the image is drawn unsliced.
            if (px.x <= 0 || px.y <= 0) {
                mesh.AddRect(tex, r, uv, color);
                return;
            }
            float ppu = std::max(m_sprite.pixelsPerUnit, 1e-4f);
            // Borders in units, shrunk evenly when the rectangle is smaller than both borders together.
            Vec4 b = m_sprite.border / ppu;
            // Borders of 20 and 20 in a width of 30 give sx = 0.75, so each becomes 15 and the
            // middle column has no width and is skipped below.
            float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1;
            float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1;
            float xs[4] = {r.x, r.x + b.x * sx, r.x + r.width - b.z * sx, r.x + r.width};
            float ys[4] = {r.y, r.y + b.y * sy, r.y + r.height - b.w * sy, r.y + r.height};
            // These use the border in pixels, unshrunk, so a squeezed corner still shows its whole
            // part of the texture.
            float us[4] = {uv.x, uv.x + uv.width * m_sprite.border.x / px.x,
                           uv.x + uv.width * (1 - m_sprite.border.z / px.x), uv.x + uv.width};
            // Texture rows run from the top, so the bottom slice takes the largest v.
            float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - m_sprite.border.y / px.y),
                           uv.y + uv.height * m_sprite.border.w / px.y, uv.y};
            for (int iy = 0; iy < 3; ++iy)
                for (int ix = 0; ix < 3; ++ix) {
                    if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
                    UiVertex v[4] = {{{xs[ix], ys[iy]}, {us[ix], vs[iy]}, color},
                                     {{xs[ix + 1], ys[iy]}, {us[ix + 1], vs[iy]}, color},
                                     {{xs[ix + 1], ys[iy + 1]}, {us[ix + 1], vs[iy + 1]}, color},
                                     {{xs[ix], ys[iy + 1]}, {us[ix], vs[iy + 1]}, color}};
                    mesh.AddQuad(tex, v);
                }
            return;
        }
        case Type::Filled: {
            float amount = Clamp01(m_fillAmount);
            if (!(amount > 0)) return;  // also a fill that is not a number
            if (m_fillMethod == FillMethod::Radial360) {
                // At a full turn the sweep's start and end coincide, so a plain rectangle does the
                // job.
                if (amount >= 1)
                    mesh.AddRect(tex, r, uv, color);
                else
                    AddRadial(mesh, tex, r, uv, color, amount, m_fillOrigin, m_fillClockwise);
                return;
            }
            Rect part = r;
            if (m_fillMethod == FillMethod::Horizontal) {
                part.width = r.width * amount;
                if (m_fillOrigin == FillOrigin::Right) part.x = r.x + r.width - part.width;
            } else {
                part.height = r.height * amount;
                if (m_fillOrigin == FillOrigin::Top) part.y = r.y + r.height - part.height;
            }
            // The texture is cropped along with the rectangle, so a fill uncovers the picture
            // instead of squeezing it. A horizontal fill of 0.25 from the left, over a region from
            // 0 to 1, gives a = (0, 0) and b = (0.25, 1).
            Vec2 a = UvAt({part.x, part.y + part.height}, r, uv);
            Vec2 b = UvAt({part.x + part.width, part.y}, r, uv);
            mesh.AddRect(tex, part, {a.x, a.y, b.x - a.x, b.y - a.y}, color);
            return;
        }
    }
}

}  // namespace eng
