/*
 * Stateless helpers for mapping ranges, angles, points on circles, nearest-object searches and
 * colours. Angle units differ between functions: AngleBetween, LookAt2D, RotateByAngle and
 * ClampAngle work in degrees, while AngleOnCircle, PointOnCircle and MoveInCircle work in radians.
 * MoveInCircle also depends on the frame time, and MakeRandomColour draws from the engine's shared
 * generator.
 */
#include "kit/utils/MathHelper.h"

#include "platform/math/Random.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

using eng::Vec2;
using eng::Vec3;

float MathHelper::MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    // Mapping 5 from 0..10 to 100..200 gives 5 * 100 / 10 + 100 = 150. inMin and inMax must
    // differ, as their difference is the divisor.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float MathHelper::MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    float v = MapFloatUnclamped(value, inMin, inMax, outMin, outMax);
    // outMin must not be above outMax: for an output range of 10 to 0, these two checks would turn
    // every result into 0.
    if (v < outMin) v = outMin;
    if (v > outMax) v = outMax;
    return v;
}

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

int64_t MathHelper::LongPower(int64_t a, uint32_t n) {
    // Multiplying unsigned makes an overflow wrap instead of being undefined, and negative bases
    // still come out right: -2 to the power 3 is -8. A power of 0 gives 1.
    uint64_t r = 1;
    for (uint32_t i = 0; i < n; ++i) r *= uint64_t(a);
    return int64_t(r);
}

namespace {
float AngleFromX(float dx, float dy, bool negative) {
    float len = std::sqrt(dx * dx + dy * dy);
    // Coinciding points have no direction and would divide by zero, so they give 0. The clamp
    // below keeps rounding from pushing the ratio past 1, where acos yields NaN.
    if (len < 1e-5f) return 0;
    float a = std::acos(std::clamp(dx / len, -1.0f, 1.0f)) * eng::kRadToDeg;
    return negative ? -a : a;
}
}  // namespace

float MathHelper::AngleBetween(Vec2 vec1, Vec2 vec2) {
    Vec2 d = vec2 - vec1;
    // acos covers only 0 to 180 degrees, so the sign comes from whether the second point lies
    // lower: from (0, 0) to (0, -1) the 90 becomes -90.
    return AngleFromX(d.x, d.y, vec2.y < vec1.y);
}

float MathHelper::AngleBetween3D(Vec3 vec1, Vec3 vec2) {
    Vec3 d = vec2 - vec1;
    return AngleFromX(d.x, d.y, vec2.z < vec1.z);
}

// The two points must differ, because the difference is divided by its own length.
Vec3 MathHelper::DirectionTo(Vec3 from, Vec3 target) { return (target - from) / glm::length(target - from); }

Vec3 MathHelper::PerpendicularVector2D(Vec2 v, bool left) { return left ? Vec3(v.y, -v.x, 0) : Vec3(-v.y, v.x, 0); }

Vec3 MathHelper::RotateDirectionByAngle(Vec3 direction, float angle) {
    return eng::AngleAxis(angle, Vec3(0, 0, 1)) * direction;
}

eng::Quat MathHelper::LookAt2D(Vec3 from, Vec3 target) {
    float angle = std::atan2(from.y - target.y, from.x - target.x) * eng::kRadToDeg - 90;
    return eng::AngleAxis(angle, eng::kForward);
}

float MathHelper::AngleOnCircle(Vec2 c, Vec2 p) { return std::atan2(p.y - c.y, p.x - c.x); }
float MathHelper::AngleOnCircle3D(Vec3 c, Vec3 p) { return std::atan2(p.z - c.z, p.x - c.x); }

Vec3 MathHelper::MoveInCircle(Vec3 c, float radius, float angleOnCircle, float angularVelocity, bool clockWise) {
    // Only the position is returned, so the caller has to advance its own angle between frames.
    float theta = angleOnCircle + (clockWise ? -1.0f : 1.0f) * angularVelocity * eng::Time::Delta();
    return {c.x + radius * std::cos(theta), c.y + radius * std::sin(theta), 0};
}

Vec3 MathHelper::MoveInCircleByAngle3D(Vec3 c, float startAngle, float angle) {
    // Takes degrees, unlike PointOnCircle3D, and the circle has a radius of 1 in the xz plane.
    float phi = (startAngle + angle) * eng::kDegToRad;
    return {c.x + std::cos(phi), 0, c.z + std::sin(phi)};
}

Vec3 MathHelper::PointOnCircle(Vec3 c, float angle) { return {c.x + std::cos(angle), c.y + std::sin(angle), 0}; }
Vec3 MathHelper::PointOnCircle3D(Vec3 c, float angle) { return {c.x + std::cos(angle), 0, c.z + std::sin(angle)}; }

Vec3 MathHelper::RotateByAngle(Vec3 v, float angle) {
    // Only the heading in the xz plane survives; height and length are dropped. (5, 2, 0) turned
    // by 90 degrees gives (0, 0, 1).
    float phi = std::atan2(v.z, v.x) + angle * eng::kDegToRad;
    return {std::cos(phi), 0, std::sin(phi)};
}

eng::Object* MathHelper::GetClosest(Vec3 referencePoint, std::span<eng::Object* const> transforms, float maxDistance) {
    eng::Object* best = nullptr;
    float bestDistance = maxDistance;
    for (eng::Object* t : transforms) {
        if (!t) continue;
        float d = glm::distance(t->Position(), referencePoint);
        // Strictly nearer, so an object exactly at maxDistance is left out and the earlier of two
        // equally near ones wins. Null is returned when none qualifies.
        if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

Vec3 MathHelper::GetClosest(Vec3 referencePoint, std::span<const Vec3> points) {
    const float inf = std::numeric_limits<float>::infinity();
    // This is also the result for an empty list, so callers can recognise that no point was found.
    Vec3 best(-inf);
    float bestDistance = inf;
    for (Vec3 p : points) {
        float d = glm::distance(p, referencePoint);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

float MathHelper::NormalizeAngle(float a) { return eng::Repeat(a, 360.0f); }

float MathHelper::ClampAngle(float angle, float min, float max) {
    // k is the number of whole turns that brings the range nearest to the angle, so the clamp goes
    // to the closer end. For 300 with limits -30 and 30, k is 360 and the result 330, which is the
    // same direction as -30. The result is not brought back into the limits' own turn.
    float k = std::floor((angle - ((min + max) / 2 - 180)) / 360) * 360;
    return std::clamp(angle, k + min, k + max);
}

eng::Quat MathHelper::RoundRotation2D(eng::Quat rotation, float anglePrecision) {
    float z = NormalizeAngle(eng::EulerFromQuat(rotation).z);
    // Rounds to the nearest multiple: 50 with a precision of 45 gives 45. Rotation about x and y
    // is discarded.
    float rounded = std::floor(z / anglePrecision + 0.5f) * anglePrecision;
    return eng::QuatFromEuler(Vec3(0, 0, rounded));
}

Vec3 MathHelper::LimitMagnitude(Vec3 v, float maxMagnitude) {
    float sq = glm::dot(v, v);
    if (sq <= maxMagnitude * maxMagnitude) return v;
    float len = std::sqrt(sq);
    return len <= 1e-5f ? Vec3(0) : v / len * maxMagnitude;
}

float MathHelper::KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    // Keys outside the range give the value at the nearer end; minKey and maxKey must differ.
    float t = eng::Clamp01((key - minKey) / (maxKey - minKey));
    return minValue + t * (maxValue - minValue);
}

eng::Color MathHelper::HSVToRGB(float h, float s, float v) {
    // The hue wraps at 1 and is spread over six sectors; i picks the sector and f is the position
    // in it. A hue of 0.5 gives sector 3 with f 0, which at full saturation and value is cyan.
    h = eng::Repeat(h, 1.0f) * 6;
    int i = int(h);
    float f = h - float(i), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

eng::Color MathHelper::MakeRandomColour() {
    auto& random = eng::Random::Shared();
    float h = random.Range(0.0f, 0.8f), s = random.Range(0.5f, 0.8f), v = random.Range(0.8f, 1.0f);
    return HSVToRGB(h, s, v);
}

eng::Color MathHelper::HexToColor(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Checked up front because the readers below would compute with the -1. A leading # fails here
    // too and gives transparent black, like an unsupported length.
    for (char c : hex)
        if (digit(c) < 0) return {0, 0, 0, 0};
    auto pair = [&](size_t i) { return float(digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.0f; };
    // Multiplying by 17 repeats the digit, so F becomes 255 and 8 becomes 136, the same as FF and
    // 88.
    auto single = [&](size_t i) { return float(digit(hex[i]) * 17) / 255.0f; };
    switch (hex.size()) {
        case 3:
            return {single(0), single(1), single(2), 1};
        case 4:
            return {single(0), single(1), single(2), single(3)};
        case 6:
            return {pair(0), pair(2), pair(4), 1};
        case 8:
            return {pair(0), pair(2), pair(4), pair(6)};
        default:
            return {0, 0, 0, 0};
    }
}

std::string MathHelper::ColorToHex(eng::Color c) {
    // Clamping keeps each channel within two digits; 0.5 is rounded to 128 and written as 80. The
    // eight digits, alpha last, can be read back by HexToColor.
    auto byte = [](float v) { return unsigned(std::lround(eng::Clamp01(v) * 255.0f)); };
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    for (unsigned b : {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

bool MathHelper::AreColoursEqual(eng::Color a, eng::Color b, float tolerance) {
    // The comparison is strict, so a tolerance of 0 makes even identical colours unequal.
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance &&
           std::abs(a.a - b.a) < tolerance;
}

}  // namespace kit
