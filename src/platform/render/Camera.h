#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/math/Ray.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

#include <optional>

namespace eng {

/// A perspective view of the scene from its object's pose, looking along the object's +z. Also converts between
/// world, viewport (0 to 1 across the camera's rectangle) and screen pixels; both start at the bottom left, and
/// the z of a viewport or screen point is the distance in front of the camera along its view axis.
class Camera : public Component {
public:
    enum class Clear { Sky, Color };

    // Authored.
    float m_fieldOfView = 60;  ///< vertical, degrees
    float m_nearClip = 0.3f;   ///< metres
    float m_farClip = 500;     ///< metres
    Clear m_clear = Clear::Sky;
    Color m_backgroundColor = Color::Hex(0x30404f);
    Rect m_viewport{0, 0, 1, 1};  ///< the part of the target it draws into, as fractions
    /// Asks for the frame's depth to be kept for effects that read it; no effect here reads depth, so the
    /// backends draw the same either way.
    bool m_depthTexture = false;
    /// Pixels of the target when it is not the screen (a picture drawn offscreen).
    std::optional<Vec2> m_targetSize;

    /// The enabled camera whose object is tagged "MainCamera", else the first enabled camera, else null.
    static Camera* Main();

    Vec2 TargetSize() const { return m_targetSize ? *m_targetSize : Input::ScreenSize(); }
    /// The camera's rectangle in pixels of its target.
    Rect PixelRect() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    /// Clip depth runs from 0 at the near plane to 1 at the far plane.
    Mat4 ProjectionMatrix() const;
    Frustum ViewFrustum() const { return Frustum::FromMatrix(ProjectionMatrix() * ViewMatrix()); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// From the near plane through the pixel.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
