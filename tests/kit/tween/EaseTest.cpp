/*
 * Checks the easing functions by value, without an engine. GetEase turns a kind, or a pointer to a
 * curve object, into a callable, and the tests compare its results at the ends, at known points
 * and outside the usual range.
 */
#include "kit/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kit::VxEase;
using Type = VxEase::Type;

TEST(Easing, EveryKindStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= 30; ++i) {
        auto f = VxEase::GetEase(Type(i));
        EXPECT_NEAR(f(0), 0, 1e-5) << i;
        EXPECT_NEAR(f(1), 1, 1e-5) << i;
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Type type;
        float x, expected;
    };
    for (auto [type, x, expected] : {
             Case{Type::OUT_EXPO, 0.5f, 0.96875f},
             {Type::IN_EXPO, 0.5f, 0.03125f},
             {Type::IN_BACK, 0.5f, -0.0876975f},
             {Type::OUT_ELASTIC, 0.1f, 1.25f},
             {Type::IN_OUT_QUAD, 0.5f, 0.5f},
             {Type::IN_QUAD, 1.1f, 1.21f},
             {Type::IN_OUT_CUBIC, 0.25f, 0.0625f},
             {Type::OUT_BOUNCE, 0.5f, 0.765625f},
         }) {
        EXPECT_NEAR(VxEase::GetEase(type)(x), expected, 1e-3) << int(type) << " at " << x;
    }
}

TEST(Easing, UnnamedKindsAreLinear) {
    // Values outside 0 to 30 name no kind and fall back to the identity, as 0 does.
    for (int value : {0, -1, 31, 1000}) EXPECT_FLOAT_EQ(VxEase::GetEase(Type(value))(0.3f), 0.3f) << value;
}

TEST(Easing, CurvesAreHeldByReferenceAndNullIsLinear) {
    struct Curve {
        float k = 2;
        float Evaluate(float x) const { return k * x; }
    } curve;
    auto f = VxEase::GetEase(&curve);
    EXPECT_FLOAT_EQ(f(0.25f), 0.5f);
    // Changed after f was made: f follows it, so a curve must outlive the callables made from it.
    curve.k = 4;
    EXPECT_FLOAT_EQ(f(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(VxEase::GetEase(static_cast<const Curve*>(nullptr))(0.4f), 0.4f);
}

TEST(Easing, CircularOutsideItsRangeIsNotANumber) { EXPECT_TRUE(std::isnan(VxEase::EaseInCirc(1.5f))); }

}  // namespace
