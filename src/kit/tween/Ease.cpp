/*
 * Computes easing curves as stateless functions of a progress value and hands them out by enum
 * value. GetEase turns the type into an index into a table of function pointers, so the table and
 * the enum have to keep the same order. The in-out curves run a scaled ease-in up to 0.5 and a
 * matching ease-out after it, with both halves meeting at 0.5. The other two bounce curves are
 * derived from EaseOutBounce. Where a formula misses 0 or 1 at an end, that end is returned
 * explicitly.
 */
#include "kit/tween/Ease.h"

#include <cmath>

namespace kit {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kC4 = 2.0943952f;  // 2π/3
constexpr float kC5 = 1.3962635f;  // 2π/4.5

// Multiplies in a loop, so a negative base keeps its sign for odd exponents: Pow(-0.5, 3) is
// -0.125, which EaseOutBack relies on for x below 1.
float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

using Fn = float (*)(float);

// In the order of VxEase::Type.
constexpr Fn kFunctions[] = {
    VxEase::Linear,         VxEase::EaseInSine,    VxEase::EaseOutSine,     VxEase::EaseInOutSine,
    VxEase::EaseInBack,     VxEase::EaseOutBack,   VxEase::EaseInOutBack,   VxEase::EaseInQuad,
    VxEase::EaseOutQuad,    VxEase::EaseInOutQuad, VxEase::EaseInCubic,     VxEase::EaseOutCubic,
    VxEase::EaseInOutCubic, VxEase::EaseInQuart,   VxEase::EaseOutQuart,    VxEase::EaseInOutQuart,
    VxEase::EaseInQuint,    VxEase::EaseOutQuint,  VxEase::EaseInOutQuint,  VxEase::EaseInExpo,
    VxEase::EaseOutExpo,    VxEase::EaseInOutExpo, VxEase::EaseInCirc,      VxEase::EaseOutCirc,
    VxEase::EaseInOutCirc,  VxEase::EaseInElastic, VxEase::EaseOutElastic,  VxEase::EaseInOutElastic,
    VxEase::EaseInBounce,   VxEase::EaseOutBounce, VxEase::EaseInOutBounce,
};

}  // namespace

VxEase::EaseFunction VxEase::GetEase(Type type) {
    int index = int(type);
    // The bound is the table's last index. An entry added to both enum and table still eases
    // linearly until the 30 is raised.
    if (index < 1 || index > 30) index = 0;
    return kFunctions[index];
}

float VxEase::Linear(float x) { return x; }
float VxEase::EaseInSine(float x) { return 1 - std::cos(x * kPi / 2); }
float VxEase::EaseOutSine(float x) { return std::sin(x * kPi / 2); }
float VxEase::EaseInOutSine(float x) { return -(std::cos(kPi * x) - 1) / 2; }
// The two constants differ by 1, which is what makes the curve end at 1. It dips below 0 first: at
// x = 0.5 it gives 0.338 - 0.425, about -0.088.
float VxEase::EaseInBack(float x) { return IN_BACK_C3 * x * x * x - IN_BACK_C1 * x * x; }
float VxEase::EaseOutBack(float x) { return 1 + OUT_BACK_C3 * Pow(x - 1, 3) + OUT_BACK_C1 * Pow(x - 1, 2); }
float VxEase::EaseInOutBack(float x) {
    const float c2 = IN_OUT_BACK_C2;
    if (x < 0.5f) return Pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2) / 2;
    return (Pow(2 * x - 2, 2) * ((c2 + 1) * (2 * x - 2) + c2) + 2) / 2;
}
float VxEase::EaseInQuad(float x) { return x * x; }
float VxEase::EaseOutQuad(float x) { return 1 - (1 - x) * (1 - x); }
// The leading factor in this family is 2^(n-1), so the first half reaches 0.5 at the middle: 2 *
// 0.25 here, 4 * 0.125 for the cubic, 8 * 0.0625 for the quartic.
float VxEase::EaseInOutQuad(float x) { return x < 0.5f ? 2 * x * x : 1 - Pow(2 - 2 * x, 2) / 2; }
float VxEase::EaseInCubic(float x) { return x * x * x; }
float VxEase::EaseOutCubic(float x) { return 1 - Pow(1 - x, 3); }
float VxEase::EaseInOutCubic(float x) { return x < 0.5f ? 4 * Pow(x, 3) : 1 - Pow(2 - 2 * x, 3) / 2; }
float VxEase::EaseInQuart(float x) { return Pow(x, 4); }
float VxEase::EaseOutQuart(float x) { return 1 - Pow(1 - x, 4); }
float VxEase::EaseInOutQuart(float x) { return x < 0.5f ? 8 * Pow(x, 4) : 1 - Pow(2 - 2 * x, 4) / 2; }
float VxEase::EaseInQuint(float x) { return Pow(x, 5); }
float VxEase::EaseOutQuint(float x) { return 1 - Pow(1 - x, 5); }
float VxEase::EaseInOutQuint(float x) { return x < 0.5f ? 16 * Pow(x, 5) : 1 - Pow(2 - 2 * x, 5) / 2; }
// Without the test the curve would start at 2^-10, about 0.001, instead of 0.
float VxEase::EaseInExpo(float x) { return x == 0 ? 0 : std::pow(2.0f, 10 * x - 10); }
float VxEase::EaseOutExpo(float x) { return x == 1 ? 1 : 1 - std::pow(2.0f, -10 * x); }
float VxEase::EaseInOutExpo(float x) {
    if (x == 0) return 0;
    if (x == 1) return 1;
    if (x < 0.5f) return std::pow(2.0f, 20 * x - 10) / 2;
    return (2 - std::pow(2.0f, 10 - 20 * x)) / 2;
}
// Past x = 1 the root's argument turns negative and the result is not a number, so progress has to
// stay in range.
float VxEase::EaseInCirc(float x) { return 1 - std::sqrt(1 - x * x); }
float VxEase::EaseOutCirc(float x) { return std::sqrt(1 - (x - 1) * (x - 1)); }
float VxEase::EaseInOutCirc(float x) {
    if (x < 0.5f) return (1 - std::sqrt(1 - Pow(2 * x, 2))) / 2;
    return (std::sqrt(1 - Pow(2 - 2 * x, 2)) + 1) / 2;
}
float VxEase::EaseInElastic(float x) {
    if (x == 0) return 0;
    if (x == 1) return 1;
    // The 10.75 places the sine at its trough when x nears 1: (10 - 10.75) * 2π/3 is -π/2, and the
    // leading minus turns that into 1.
    return -std::pow(2.0f, 10 * x - 10) * std::sin((10 * x - 10.75f) * kC4);
}
float VxEase::EaseOutElastic(float x) {
    if (x == 0) return 0;
    if (x == 1) return 1;
    return std::pow(2.0f, -10 * x) * std::sin((10 * x - 0.75f) * kC4) + 1;
}
float VxEase::EaseInOutElastic(float x) {
    if (x == 0) return 0;
    if (x == 1) return 1;
    if (x < 0.5f) return -(std::pow(2.0f, 20 * x - 10) * std::sin((20 * x - 11.125f) * kC5)) / 2;
    return std::pow(2.0f, 10 - 20 * x) * std::sin((20 * x - 11.125f) * kC5) / 2 + 1;
}
// The out curve run backwards and upside down.
float VxEase::EaseInBounce(float x) { return 1 - EaseOutBounce(1 - x); }
// Four parabolas of equal steepness, split at 1/2.75, 2/2.75 and 2.5/2.75. Each meets the next at
// 1, and their low points rise from 0 to 0.75, 0.9375 and 0.984375. The last one ends at 7.5625 *
// 0.04545² + 0.984375 = 1.
float VxEase::EaseOutBounce(float x) {
    const float n = OUT_BOUNCE_N1;
    if (x < 0.36363637f) return n * x * x;
    if (x < 0.72727275f) return n * Pow(x - 0.54545456f, 2) + 0.75f;
    // The third threshold is compared in double precision: at float precision 2.5/2.75 rounds up and a value
    // just below it would take the last branch.
    if (double(x) < 0.9090909090909091) return n * Pow(x - 0.8181818f, 2) + 0.9375f;
    return n * Pow(x - 0.95454544f, 2) + 0.984375f;
}
float VxEase::EaseInOutBounce(float x) {
    if (x < 0.5f) return (1 - EaseOutBounce(1 - 2 * x)) / 2;
    return (1 + EaseOutBounce(2 * x - 1)) / 2;
}

}  // namespace kit
