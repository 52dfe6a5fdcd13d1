#pragma once

#include "platform/math/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/render/RenderSystem.h"

#include <optional>
#include <span>
#include <vector>

namespace eng {

/// A polyline drawn as a ribbon that always faces the camera, its width and colour running from start to end
/// along its length: the aiming arc, the foam jet.
class LineRenderer : public EffectRenderer {
public:
    // Authored.
    float m_startWidth = 0.1f;  ///< metres
    float m_endWidth = 0.1f;
    /// When set, the width in metres along the line from 0 to 1, in place of the two widths above.
    std::optional<Curve> m_widthCurve;
    Gradient m_color{Color{}, Color{}};
    bool m_useWorldSpace = true;  ///< false: points are in the object's local space
    TextureId m_texture = 0;      ///< stretched along the length, unless tiled
    float m_tileLength = 0;       ///< metres per repeat of the texture along the line; 0 stretches it once
    Blend m_blend = Blend::Transparent;

    /// Copies the points; a line of fewer than two is not drawn. Reuses its buffer, so a line that is set every
    /// frame allocates only when it grows.
    void SetPositions(std::span<const Vec3> points);
    void SetPositionCount(size_t count) { m_points.resize(count); }
    void SetPosition(size_t index, Vec3 point) { m_points.at(index) = point; }
    size_t PositionCount() const { return m_points.size(); }
    Vec3 GetPosition(size_t index) const { return m_points.at(index); }

    void BuildEffect(const ViewData& view, RenderFrame& frame) override;

private:
    std::vector<Vec3> m_points;
    std::vector<float> m_along;  // distance from the first point, per point
};

}  // namespace eng
