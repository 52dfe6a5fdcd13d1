#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// Math on angles, circles, remaps and colours for the kit and the games built on it. Angles are degrees unless
/// a function says radians; the planar part of a vector is its x and y.
class MathHelper {
public:
    static eng::Vec2 Abs(eng::Vec2 v) { return glm::abs(v); }
    static eng::Vec3 Abs(eng::Vec3 v) { return glm::abs(v); }
    static eng::Vec4 Abs(eng::Vec4 v) { return glm::abs(v); }

    static float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
    static float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
    static float Remap(float value, float from1, float to1, float from2, float to2);
    /// A to the power n by repeated 64-bit multiplication, wrapping; 1 for n = 0.
    static int64_t LongPower(int64_t a, uint32_t n);

    /// The angle of vec2 - vec1 from +x, 0 to 180, negative when vec2 lies below vec1; 0 for a (near) zero gap.
    static float AngleBetween(eng::Vec2 vec1, eng::Vec2 vec2);
    /// As AngleBetween on the x-z plane, negative when vec2.z < vec1.z.
    static float AngleBetween3D(eng::Vec3 vec1, eng::Vec3 vec2);
    static eng::Vec3 DirectionTo(eng::Vec3 from, eng::Vec3 target);
    static eng::Vec3 PerpendicularVector2D(eng::Vec2 vector, bool left);
    static eng::Vec3 RotateDirectionByAngle(eng::Vec3 direction, float angle);
    static eng::Quat LookAt2D(eng::Vec3 from, eng::Vec3 target);
    static float AngleOnCircle(eng::Vec2 circleCenter, eng::Vec2 pointOnCircle);  ///< radians
    static float AngleOnCircle3D(eng::Vec3 circleCenter, eng::Vec3 point);        ///< radians, x-z plane
    /// The next point of a circular path this frame; angles in radians, the angular velocity per second.
    static eng::Vec3 MoveInCircle(eng::Vec3 circleCenter, float radius, float angleOnCircle, float angularVelocity,
                                  bool clockWise);
    static eng::Vec3 MoveInCircleByAngle3D(eng::Vec3 circleCenter, float startAngle, float angle);
    static eng::Vec3 PointOnCircle(eng::Vec3 circleCenter, float angle);
    static eng::Vec3 PointOnCircle3D(eng::Vec3 circleCenter, float angle);
    static eng::Vec3 RotateByAngle(eng::Vec3 vector, float angle);
    /// The nearest object closer than maxDistance, the first of equals; null when none qualifies.
    static eng::Object* GetClosest(eng::Vec3 referencePoint, std::span<eng::Object* const> transforms,
                                   float maxDistance);
    /// The nearest point, the first of equals; negative infinities for no points.
    static eng::Vec3 GetClosest(eng::Vec3 referencePoint, std::span<const eng::Vec3> points);
    static float NormalizeAngle(float eulerAngle);  ///< into [0, 360)
    /// The angle clamped into [min, max] in the turn of the window that lies around it.
    static float ClampAngle(float angle, float min, float max);
    /// Only the z rotation, rounded to the nearer multiple of the precision (a tie goes up).
    static eng::Quat RoundRotation2D(eng::Quat rotation, float anglePrecision);
    static eng::Vec3 LimitMagnitude(eng::Vec3 v, float maxMagnitude);
    static float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
    static eng::Color MakeRandomColour();
    /// "#" and the code as an HTML colour (RGB, RRGGBB or RRGGBBAA); all zero when it does not parse.
    static eng::Color HexToColor(std::string_view hexCode);
    static std::string ColorToHex(eng::Color colour);  ///< RRGGBBAA, upper case, no "#"
    static bool AreColoursEqual(eng::Color colour1, eng::Color colour2, float tolerance);
    static eng::Color HSVToRGB(float h, float s, float v);
};

}  // namespace kit
