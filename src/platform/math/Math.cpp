/*
 * Implements the colour, rotation, angle and smoothing helpers on top of glm. The public helpers
 * take and return angles in degrees and convert to radians only around the trigonometric calls.
 * Many of them share two habits: a guard that returns a plain result for input too short to divide
 * by, and a clamp that keeps rounding errors out of acos and asin.
 */
#include "platform/math/Math.h"

#include <algorithm>

namespace eng {

// Takes red from the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0. Bits above
// the lowest 24 are ignored.
Color Color::Hex(uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The axis may have any length, as it is normalised here; one too short to have a direction gives
// no rotation.
Quat AngleAxis(float degrees, Vec3 axis) {
    float len = glm::length(axis);
    if (len < 1e-9f) return kIdentity;
    return glm::angleAxis(degrees * kDegToRad, axis / len);
}

// The rightmost factor acts first, which gives the order z, x, y. EulerFromQuat relies on this
// same order.
Quat QuatFromEuler(Vec3 d) { return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward); }

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which would fall outside the
    // half-open range.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 EulerFromQuat(Quat q) {
    q = glm::normalize(q);
    // The rotation matrix of y * x * z; its third row gives the pitch.
    Mat4 m = glm::mat4_cast(q);
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // With the pitch at 90 degrees up or down, yaw and roll turn about the same axis, so one
        // angle is enough to describe both.
        z = 0;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    if (len < 1e-9f) return kIdentity;
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward their cross product vanishes, so another axis that is not
    // parallel stands in: world up, or world right if forward is itself nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kRight, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the images of +x, +y, +z
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation. Flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(
        Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

float Angle(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, so the result stays between 0 and 180 degrees.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also avoids dividing by zero below. Otherwise the step is a share of the whole angle: 30 of
    // 90 degrees is t = 1/3.
    if (angle < 1e-6f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(Vec3 a, Vec3 b) {
    float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
}

// Splits each vector into direction and length, turns the direction by a share of the angle
// between them and blends the lengths linearly. If either vector is nearly zero there is no
// direction to turn, so it falls back to a straight blend.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-9f || lb < 1e-9f) return a + (b - a) * t;
    Vec3 na = a / la, nb = b / lb;
    float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb at right angles to na; with na it spans the plane in which the direction
    // turns.
    Vec3 rel = nb - na * dot;
    float rl = glm::length(rel);
    Vec3 dir = rl < 1e-9f ? na : na * std::cos(theta) + (rel / rl) * std::sin(theta);
    return dir * (la + (lb - la) * t);
}

float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the motion exactly there, without stepping past it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len < 1e-9f) return target;
    return current + d / len * maxDelta;
}

// floor, unlike fmod, rounds downwards, so negative input wraps too: Repeat(-30, 360) is 330. The
// clamp catches rounding at the edges.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    // Folds a doubled period around its middle: for t = 3 and length 2, Repeat gives 3 and the
    // result is 2 - 1 = 1.
    t = Repeat(t, length * 2);
    return length - std::abs(t - length);
}

float DeltaAngle(float a, float b) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. Exactly half a turn comes out as +180.
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
float Length(Vec3 v) { return glm::length(v); }
Vec3 Normalized(Vec3 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vec3(0);
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 n) {
    // Dividing by the squared length lets n have any length; a normal of almost zero leaves v as
    // it is.
    float nn = glm::dot(n, n);
    return nn < 1e-12f ? v : v - n * (glm::dot(v, n) / nn);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), the decay of a critically damped spring over this
    // step.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, and with it the speed. The default infinite maxSpeed
    // leaves the distance unchanged.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the real target; it then lands on it with zero velocity, so it
    // does not swing back.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0;
    }
    return out;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 original = target;
    float maxChange = maxSpeed * smoothTime;
    float len = glm::length(change);
    // Shortens the whole vector instead of each component, which keeps the direction of travel.
    if (len > maxChange && len > 0) change = change / len * maxChange;
    target = current - change;
    Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    Vec3 out = target + (change + temp) * e;
    if (glm::dot(original - current, out - original) > 0) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : Vec3(0);
    }
    return out;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // Moves the target to the nearest equivalent angle: from 350 towards 10 it aims at 370. The
    // result is therefore not wrapped to 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, dt, maxSpeed);
}

// nearbyint follows the current floating-point rounding mode, by default halves to even: 2.5 gives
// 2 and 3.5 gives 4.
float RoundHalfEven(float v) { return std::nearbyint(v); }
int RoundToInt(float v) { return int(std::nearbyint(v)); }

}  // namespace eng
