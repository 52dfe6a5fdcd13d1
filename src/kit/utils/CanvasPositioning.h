#pragma once

#include "platform/math/Math.h"

namespace eng {
class Camera;
class Canvas;
class Collider;
class SphereCollider;
struct Bounds;
}  // namespace eng

namespace kit {

/// Conversions into canvas coordinates: relative to the centre of the canvas's rectangle, in its units.
class CanvasPositioningExtensions {
public:
    static eng::Vec3 ViewportToCanvasPosition(const eng::Canvas& canvas, eng::Vec3 viewportPosition);
    static eng::Vec3 ScreenToCanvasPosition(const eng::Canvas& canvas, eng::Vec2 screenPosition);
    /// Through the given camera, or the main one.
    static eng::Vec3 WorldToCanvasPosition(const eng::Canvas& canvas, eng::Vec3 worldPosition,
                                           const eng::Camera* camera = nullptr);
    /// A world point seen by the main camera at a random place of the screen, at depth zPos.
    static eng::Vec3 GetRandomVisableWorldPoint(float zPos);
};

/// Random points inside colliders.
class ColliderExtension {
public:
    static eng::Vec3 RandomPointInSphere(const eng::SphereCollider& sphere);
    static eng::Vec3 RandomPointInBounds(eng::Vec3 min, eng::Vec3 max);
};

}  // namespace kit
