#include "platform/render/OcclusionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {
constexpr float kFar = std::numeric_limits<float>::infinity();

// What a box must stand behind a covering ball by, so that the depth buffer's rounding cannot let it through.
float Margin(float depth) { return 1e-3f + depth * 1e-3f; }
}  // namespace

void OcclusionGrid::Reset(const Mat4& view, const Mat4& projection, Vec2 pixels, float nearClip) {
    m_viewProjection = projection * view;
    m_pixels = glm::max(pixels, Vec2(1));
    m_near = std::max(nearClip, 1e-3f);
    // The smaller of the two axes' scales, should the projection's shape differ from the view's.
    m_pixelsPerSlope =
        std::min(std::abs(projection[0][0]) * m_pixels.x, std::abs(projection[1][1]) * m_pixels.y) * 0.5f;
    m_columns = int(std::ceil(m_pixels.x / kCellPixels));
    m_rows = int(std::ceil(m_pixels.y / kCellPixels));
    m_depth.assign(size_t(m_columns) * size_t(m_rows), kFar);
    m_any = false;
}

void OcclusionGrid::AddBall(Vec3 centre, float radius) {
    const Vec4 clip = m_viewProjection * Vec4(centre, 1);
    const float depth = clip.w;
    if (radius <= 0 || depth - radius <= m_near) return;
    // Every point of the disc through the centre that faces the eye lies at the centre's depth, so it shows as
    // a true circle; the ball's near surface, and the object's around it, stand in front of it.
    const float cx = (clip.x / depth * 0.5f + 0.5f) * m_pixels.x, cy = (clip.y / depth * 0.5f + 0.5f) * m_pixels.y;
    const float r = radius * m_pixelsPerSlope / depth;
    const float r2 = r * r;
    const float cs = kCellPixels;
    const int x0 = std::max(0, int(std::ceil((cx - r) / cs))), x1 = std::min(m_columns, int(std::floor((cx + r) / cs)));
    const int y0 = std::max(0, int(std::ceil((cy - r) / cs))), y1 = std::min(m_rows, int(std::floor((cy + r) / cs)));
    for (int y = y0; y < y1; ++y) {
        const float dy = std::max(std::abs(float(y) * cs - cy), std::abs(float(y + 1) * cs - cy));
        for (int x = x0; x < x1; ++x) {
            const float dx = std::max(std::abs(float(x) * cs - cx), std::abs(float(x + 1) * cs - cx));
            if (dx * dx + dy * dy > r2) continue;
            float& cell = At(x, y);
            cell = std::min(cell, depth);
            m_any = true;
        }
    }
}

bool OcclusionGrid::Hides(const Bounds& box) const {
    if (!m_any) return false;
    Vec2 lo(kFar), hi(-kFar);
    float nearest = kFar;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec4 clip = m_viewProjection * Vec4(box.center + box.extents * sign, 1);
        if (clip.w <= m_near) return false;
        const Vec2 p((clip.x / clip.w * 0.5f + 0.5f) * m_pixels.x, (clip.y / clip.w * 0.5f + 0.5f) * m_pixels.y);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        nearest = std::min(nearest, clip.w);
    }
    // A pixel more on every side, for the rasteriser's rounding and the multisampled edges.
    const int x0 = std::max(0, int(std::floor((lo.x - 1) / kCellPixels)));
    const int x1 = std::min(m_columns - 1, int(std::floor((hi.x + 1) / kCellPixels)));
    const int y0 = std::max(0, int(std::floor((lo.y - 1) / kCellPixels)));
    const int y1 = std::min(m_rows - 1, int(std::floor((hi.y + 1) / kCellPixels)));
    if (x0 > x1 || y0 > y1) return false;
    const float behind = nearest - Margin(nearest);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!(At(x, y) < behind)) return false;
    return true;
}

}  // namespace eng
