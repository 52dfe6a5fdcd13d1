#pragma once

#include "platform/math/Math.h"
#include "platform/render/Bounds.h"

#include <vector>

namespace eng {

/// The view cut into small cells, each holding the depth in front of which some solid ball of the frame surely
/// covers the whole cell. A box whose every cell is covered nearer than the box begins cannot be seen, and need
/// not be drawn: on a CPU rasteriser the triangles of what is hidden cost as much as those of what shows.
/// The test is conservative: whatever it hides would have failed the depth test at every pixel.
class OcclusionGrid {
public:
    static constexpr int kCellPixels = 2;

    /// Starts a frame seen through a perspective `projection` (clip w the depth in front of the eye) on a view
    /// of `pixels`, with nothing covered.
    void Reset(const Mat4& view, const Mat4& projection, Vec2 pixels, float nearClip);
    /// A ball that stands wholly inside an opaque, drawn object: it covers the cells that its middle disc,
    /// facing the eye, covers whole.
    void AddBall(Vec3 centre, float radius);
    /// Whether the balls added so far hide the whole box.
    bool Hides(const Bounds& box) const;

private:
    float& At(int x, int y) { return m_depth[size_t(y) * size_t(m_columns) + size_t(x)]; }
    float At(int x, int y) const { return m_depth[size_t(y) * size_t(m_columns) + size_t(x)]; }

    Mat4 m_viewProjection{1};
    Vec2 m_pixels{0};
    float m_near = 0.3f;
    float m_pixelsPerSlope = 0;  ///< a length across the view over its depth, times this, is its size in pixels
    int m_columns = 0, m_rows = 0;
    bool m_any = false;
    std::vector<float> m_depth;
};

}  // namespace eng
