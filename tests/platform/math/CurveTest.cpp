/*
 * Checks how Curve evaluates between its keys, beyond them under each wrap mode, and how AddKey
 * orders them. Expected values come from simple lines and symmetric shapes that can be worked out
 * by hand.
 */
#include "platform/math/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Curve;
using eng::WrapMode;

TEST(CurveEvaluation, ClampsOutsideItsKeysByDefault) {
    Curve line = Curve::Linear(0, 0, 2, 4);
    struct Case {
        float t, v;
    };
    for (auto [t, v] : {Case{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {2, 4}, {3, 4}})
        EXPECT_NEAR(line.Evaluate(t), v, 1e-5f) << t;
    // A curve without keys evaluates to 0.
    EXPECT_EQ(Curve().Evaluate(3), 0);
    EXPECT_EQ(Curve::Constant(0.44f).Evaluate(-7), 0.44f);
}

TEST(CurveEvaluation, HermiteSegmentsFollowTheirTangents) {
    Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    // Both ends are flat and the shape is symmetric, so the middle is exactly half way.
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // starts slowly
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    // A swell that overshoots and settles, as foam does.
    Curve swell = Curve::Smooth({{0, 0}, {0.6f, 1.1f}, {1, 1}});
    EXPECT_NEAR(swell.Evaluate(0.6f), 1.1f, 1e-6f);
    EXPECT_NEAR(swell.Evaluate(1), 1, 1e-6f);
    float prev = -1;
    // The rise to the peak must never dip, even though the peak lies above the last key's value.
    for (float t = 0; t <= 0.6f; t += 0.05f) {
        float v = swell.Evaluate(t);
        EXPECT_GE(v, prev) << t;
        prev = v;
    }
    // An infinite tangent holds the value until the next key.
    Curve step{{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(CurveEvaluation, WrapsByLoopAndPingPong) {
    // The span is 2 long and the value is t - 1, which makes the wrapped time easy to read off.
    Curve c = Curve::Linear(1, 0, 3, 2);
    c.m_postWrap = WrapMode::Loop;
    c.m_preWrap = WrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(4), 1, 1e-5f);  // loops to t = 2
    // 5.5 past the start, less two spans of 2, leaves 1.5, so t = 2.5.
    EXPECT_NEAR(c.Evaluate(6.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0), 1, 1e-5f);   // mirrored to t = 2
    EXPECT_NEAR(c.Evaluate(-2), 1, 1e-5f);  // 3 back from the start: mirrored to t = 2
}

TEST(CurveEvaluation, AddKeyKeepsTimeOrderAndReplacesTies) {
    Curve c;
    c.AddKey({1, 10});
    c.AddKey({0, 0});
    c.AddKey({1, 20});
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_EQ(c.Keys()[0].time, 0);
    EXPECT_EQ(c.Evaluate(1), 20);
}

}  // namespace
