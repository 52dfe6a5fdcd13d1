/*
 * Turns viewport, screen and world positions into canvas positions by bringing each to viewport
 * fractions first, and draws random points in view, in a sphere or in a box. Where no main camera
 * or screen size is available, fixed fallback points are returned.
 */
#include "kit/utils/CanvasPositioning.h"

#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace kit {

using eng::Vec3;

Vec3 CanvasPositioningExtensions::ViewportToCanvasPosition(const eng::Canvas& canvas, Vec3 v) {
    eng::Vec2 size = canvas.Size();
    // Viewport coordinates run from 0 to 1, so subtracting a half puts the origin at the centre:
    // on a canvas 800 wide, 0.75 gives 200.
    return {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y, 0};
}

Vec3 CanvasPositioningExtensions::ScreenToCanvasPosition(const eng::Canvas& canvas, eng::Vec2 screen) {
    eng::Vec2 s = eng::Input::ScreenSize();
    // Prevents a division by zero when the screen has no size.
    if (!(s.x > 0) || !(s.y > 0)) return Vec3(0);
    return ViewportToCanvasPosition(canvas, Vec3(screen.x / s.x, screen.y / s.y, 0));
}

Vec3 CanvasPositioningExtensions::WorldToCanvasPosition(const eng::Canvas& canvas, Vec3 world,
                                                        const eng::Camera* camera) {
    if (!camera) camera = eng::Camera::Main();
    if (!camera) return Vec3(0);
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(world));
}

Vec3 CanvasPositioningExtensions::GetRandomVisableWorldPoint(float zPos) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return Vec3(0, 0, zPos);
    auto& random = eng::Random::Shared();
    Vec3 p = camera->ViewportToWorldPoint(Vec3(random.Value(), random.Value(), 0));
    p.z = zPos;
    return p;
}

Vec3 ColliderExtension::RandomPointInSphere(const eng::SphereCollider& sphere) {
    auto& random = eng::Random::Shared();
    Vec3 p;
    do {
        // Points are drawn in the enclosing cube and those outside the unit sphere are thrown
        // away, which keeps the distribution even; scaling a random direction by a random length
        // would crowd the centre.
        p = Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    } while (glm::dot(p, p) > 1);
    const eng::Object& o = sphere.Owner();
    return o.TransformPoint(sphere.m_center) + p * sphere.Radius() * o.LocalScale().x;
}

Vec3 ColliderExtension::RandomPointInBounds(Vec3 min, Vec3 max) {
    auto& random = eng::Random::Shared();
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

}  // namespace kit
