/*
 * Turns the stored points into a strip of quads, one per segment, handed to the frame each time
 * BuildEffect runs with the current view position.
 */
#include "platform/render/LineRenderer.h"

namespace eng {

void LineRenderer::SetPositions(std::span<const Vec3> points) { m_points.assign(points.begin(), points.end()); }

void LineRenderer::BuildEffect(const ViewData& view, RenderFrame& frame) {
    size_t n = m_points.size();
    if (n < 2) return;
    const Mat4& toWorld = Owner().LocalToWorld();
    auto world = [&](size_t i) { return m_useWorldSpace ? m_points[i] : Vec3(toWorld * Vec4(m_points[i], 1)); };

    // Running distances in world units, so colour and width follow length, not point count. A line
    // whose points all coincide stops here, before anything divides by length.
    m_along.resize(n);
    m_along[0] = 0;
    for (size_t i = 1; i < n; ++i) m_along[i] = m_along[i - 1] + glm::distance(world(i - 1), world(i));
    float length = m_along[n - 1];
    if (length <= 0) return;

    // Each point's half-width offset lies across the line and across the view, so the ribbon shows its face.
    auto edge = [&](size_t i, Vec3 p) {
        // The direction runs between both neighbours, clamped at the ends, so the two quads
        // meeting at a point share one edge and leave no gap.
        Vec3 tangent = Normalized(world(std::min(i + 1, n - 1)) - world(i == 0 ? 0 : i - 1));
        Vec3 side = Normalized(glm::cross(tangent, view.position - p));
        float t = m_along[i] / length;
        EffectVertex a, b;
        a.color = b.color = Tinted(m_color.Evaluate(t));
        float half = (m_widthCurve ? m_widthCurve->Evaluate(t) : LerpUnclamped(m_startWidth, m_endWidth, t)) * 0.5f;
        a.position = p - side * half;
        b.position = p + side * half;
        // A 6 m line with a tile length of 2 runs u from 0 to 3.
        const float u = m_tileLength > 0 ? m_along[i] / m_tileLength : t;
        a.uv = {u, 0};
        b.uv = {u, 1};
        return std::pair{a, b};
    };
    TextureId texture = TextureOr(m_texture);
    auto previous = edge(0, world(0));
    for (size_t i = 1; i < n; ++i) {
        auto next = edge(i, world(i));
        EffectVertex quad[4] = {previous.first, next.first, next.second, previous.second};
        frame.AddEffectQuad(texture, m_blend, quad);
        previous = next;
    }
}

}  // namespace eng
