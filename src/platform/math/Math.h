#pragma once

#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear colour with alpha, components 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color Hex(uint32_t rgb, float alpha = 1);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color a, Color b, float t);
};

// Space is left-handed with y up and +z forward; angles in the helpers below are degrees.
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;
inline const Quat kIdentity{1, 0, 0, 0};

/// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat QuatFromEuler(Vec3 degrees);
/// Euler angles in degrees, each in [0, 360), that QuatFromEuler turns back into the rotation.
Vec3 EulerFromQuat(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward` with +y as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat a, Quat b, float t);  ///< t clamped to [0, 1]
Quat Nlerp(Quat a, Quat b, float t);  ///< normalised linear, t clamped
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);  ///< degrees between two rotations
float Angle(Vec3 a, Vec3 b);  ///< degrees between two directions
/// Spherical interpolation of directions, also of their lengths.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t);

inline float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v);  ///< 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float DeltaAngle(float a, float b);  ///< shortest signed difference in degrees
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Sign(float v);  ///< 1 for 0 and above, else -1
float Length(Vec3 v);
Vec3 Normalized(Vec3 v);  ///< zero for a vector too short to normalise
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Left-handed cross product: Cross(right, up) == forward.
Vec3 Cross(Vec3 a, Vec3 b);

/// Critically damped smoothing towards a target; `velocity` carries state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITY);

/// Rounds halves to even, as all rounding in the game does.
float RoundHalfEven(float v);
int RoundToInt(float v);

}  // namespace eng
