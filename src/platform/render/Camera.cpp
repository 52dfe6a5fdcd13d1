/*
 * Builds the camera's matrices and converts points and rays between world, viewport and screen.
 * Screen conversions go through the viewport ones, using PixelRect to scale and shift. World to
 * viewport uses the matrices, while the way back works from the field of view and the object's
 * pose, without inverting them. Enabled cameras register in a shared list, which Main searches.
 */
#include "platform/render/Camera.h"

#include "platform/render/ComponentList.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace eng {

void Camera::OnEnable() { ComponentList<Camera>::Add(this); }
void Camera::OnDisable() { ComponentList<Camera>::Remove(this); }

Camera* Camera::Main() {
    const auto& all = ComponentList<Camera>::All();
    for (Camera* c : all)
        if (c->Owner().CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

Rect Camera::PixelRect() const {
    Vec2 size = TargetSize();
    return {m_viewport.x * size.x, m_viewport.y * size.y, m_viewport.width * size.x, m_viewport.height * size.y};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    // A rectangle without height gets aspect 1, avoiding a division by zero.
    return r.height > 0 ? r.width / r.height : 1.f;
}

Mat4 Camera::ViewMatrix() const {
    const Object& o = Owner();
    // The inverse of the object's pose: the translation is undone first, then the rotation by its
    // conjugate. Scale plays no part.
    return glm::mat4_cast(glm::conjugate(o.Rotation())) * glm::translate(Mat4(1), -o.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_ZO(m_fieldOfView * kDegToRad, Aspect(), m_nearClip, m_farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1);
    Vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no projection; put it at the centre rather than at infinity.
    if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, view.z};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Half the view's height at distance 1. At 90 degrees it is 1, so viewport (1, 0.5, 10) with
    // aspect 2 lies 20 to the right and 10 ahead.
    float tanHalf = std::tan(m_fieldOfView * kDegToRad * 0.5f);
    Vec3 view((viewport.x * 2 - 1) * tanHalf * Aspect() * viewport.z, (viewport.y * 2 - 1) * tanHalf * viewport.z,
              viewport.z);
    return Owner().Position() + Owner().Rotation() * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect r = PixelRect();
    // An empty rectangle divides by 1 instead of 0.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Vec3 nearPoint = ViewportToWorldPoint({viewport, m_nearClip});
    return {nearPoint, Normalized(nearPoint - Owner().Position())};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Rect r = PixelRect();
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h});
}

}  // namespace eng
