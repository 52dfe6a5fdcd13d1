/*
 * Runs tween, rotation and waiting routines on a component and checks which values they write,
 * when they end and how often they call back. StartRoutine performs the first step at once, using
 * the delta of the frame before, so several tests run a frame first to give that step a known
 * time. Each later Frame advances the routine by one step. The lists filled by the callbacks
 * therefore show the whole course of a tween, from the starting step onwards.
 */
#include "kit/tween/CoroutineUtils.h"

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <vector>

namespace {

using kit::CoroutineUtils;
using kit::VxEase;
using namespace eng;

class Runner : public Component {};

class Tweens : public test::EngineFixture {
protected:
    Tweens() { m_options.maxDelta = 1; }  // the cases below step whole quarter seconds
    void SetUp() override {
        test::EngineFixture::SetUp();
        runner = &Object::Create("runner").Add<Runner>();
        target = &Object::Create("target");
    }
    Runner* runner = nullptr;
    Object* target = nullptr;
};

TEST_F(Tweens, MoveToWritesEachStepThenTheExactTarget) {
    std::vector<float> xs;
    int finished = 0;
    runner->StartRoutine(CoroutineUtils::MoveTo(
        *target, Vec3(0), Vec3(4, 0, 0), 1.0f, VxEase::Type::LINEAR, [&](Vec3 v) { xs.push_back(v.x); },
        [&] { ++finished; }));
    // The starting step already ran at the frame delta of the frame before (none: 0).
    for (int i = 0; i < 6; ++i) Frame(0.25);
    ASSERT_GE(xs.size(), 5u);
    // Entry 0 comes from the starting step with a delta of 0. Each quarter second then adds a
    // quarter of 4, so entry 1 is 1 and entry 4 is the target.
    EXPECT_FLOAT_EQ(xs[1], 1.0f);
    EXPECT_FLOAT_EQ(xs[2], 2.0f);
    EXPECT_FLOAT_EQ(xs[4], 4.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(target->Position().x, 4.0f);
}

TEST_F(Tweens, LerpFloatWithoutClampExtrapolatesAndKeepsTheLastValue) {
    std::vector<float> values;
    // Gives the starting step a delta of 0.3, which is why the first value below is 3 and not 0.
    Frame(0.3);
    runner->StartRoutine(CoroutineUtils::LerpFloat(
        0, 10, 1, [&](float v) { values.push_back(v); }, nullptr, VxEase::Type::LINEAR, false));
    for (int i = 0; i < 5; ++i) Frame(0.3);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 3, 1e-4);
    // The steps reach 0.3, 0.6, 0.9 and 1.2 of the way. Unclamped, the last one writes 12, and no
    // closing write brings it back to 10.
    EXPECT_NEAR(values.back(), 12, 1e-4);
}

TEST_F(Tweens, ClampCutsTheOvershootOfBack) {
    std::vector<float> clamped, free;
    // Puts the starting step at 0.05, where this easing dips slightly below zero. Both tweens see
    // the same ratio, so only the clamp separates their first values.
    Frame(0.05);
    runner->StartRoutine(CoroutineUtils::MoveTo(*target, Vec3(0), Vec3(1, 0, 0), 1, VxEase::Type::IN_BACK,
                                                [&](Vec3 v) { clamped.push_back(v.x); }));
    runner->StartRoutine(
        CoroutineUtils::LerpFloat(0, 1, 1, [&](float v) { free.push_back(v); }, nullptr, VxEase::Type::IN_BACK, false));
    EXPECT_EQ(clamped.front(), 0);
    EXPECT_LT(free.front(), 0);
}

TEST_F(Tweens, ZeroDurationEndsAtOnceWithoutANumberGoingWrong) {
    std::vector<float> values;
    int finished = 0;
    Time::SetScale(0);  // no time passes at all: the ratio would be 0 / 0
    runner->StartRoutine(
        CoroutineUtils::LerpFloat(0, 5, 0, [&](float v) { values.push_back(v); }, [&] { ++finished; }));
    Frame();
    EXPECT_EQ(values, (std::vector<float>{5, 5}));  // holds the end while time stands still
    // The end needs elapsed time to get past the duration of 0, which it cannot do while the scale
    // is 0. The second frame shows that the callback is not repeated.
    Time::SetScale(1);
    Frame();
    Frame();
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, RotateToWithZeroDurationWritesTheEndAtOnce) {
    int finished = 0;
    runner->StartRoutine(CoroutineUtils::RotateTo(*target, Vec3(0, 90, 0), 0, {}, nullptr, [&] { ++finished; }));
    // No frame has run yet: with no duration the rotation ends inside StartRoutine itself.
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(target->Euler().y, 90, 1e-3);
}

TEST_F(Tweens, RotateWithAnEasingPastItsRangeNeverWritesNotANumber) {
    // Circular easing is undefined past 1: the last stepping frame of an unclamped timed rotation reaches it.
    Frame(0.4);
    runner->StartRoutine(
        CoroutineUtils::RotateTo(*target, Vec3(0, 90, 0), 1, VxEase::Type::IN_CIRC, nullptr, nullptr, false));
    // The steps stand at 0.4, 0.8 and then 1.2, where the easing takes the root of 1 - 1.44. The
    // rotation is read after every frame because a NaN could be hidden by the exact end written
    // later.
    for (int i = 0; i < 4; ++i) {
        Frame(0.4);
        Quat q = target->Rotation();
        EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.y)) << i;
    }
    EXPECT_NEAR(target->Euler().y, 90, 1e-3);
}

TEST_F(Tweens, RotateTakesTheInverseOfItsSpeed) {
    int finished = 0;
    // The 2 is a speed, so the turn lasts 1 / 2 = 0.5 s: still running after 0.4 s, done after 0.6
    // s.
    runner->StartRoutine(CoroutineUtils::Rotate(*target, Vec3(0, 90, 0), 2, {}, nullptr, [&] { ++finished; }));
    RunFor(0.4);
    EXPECT_EQ(finished, 0);
    RunFor(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(target->Euler().y, 90, 1e-3);
}

TEST_F(Tweens, WaitsCountFramesAndFollowTheirClock) {
    int frames0 = 0, frames2 = 0, scaled = 0, real = 0;
    runner->StartRoutine(CoroutineUtils::WaitFrames(0, [&] { ++frames0; }));
    // Waiting for 0 frames calls back within StartRoutine, before any frame.
    EXPECT_EQ(frames0, 1);
    runner->StartRoutine(CoroutineUtils::WaitFrames(2, [&] { ++frames2; }));
    Frame();
    EXPECT_EQ(frames2, 0);
    Frame();
    EXPECT_EQ(frames2, 1);

    // With the scale at 0 only the real-time delay can run out; the second simulated below is
    // twice what it needs.
    Time::SetScale(0);
    runner->StartRoutine(CoroutineUtils::Delay(0.5f, [&] { ++scaled; }));
    runner->StartRoutine(CoroutineUtils::DelayRealtime(0.5f, [&] { ++real; }));
    RunFor(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(Tweens, AlphaOfATargetKeepsTheColourReadAtTheStart) {
    struct Graphic : Component {
        Color m_color{1, 0, 0, 1};
    };
    Graphic& g = target->Add<Graphic>();
    Routine r = CoroutineUtils::LerpTargetAlpha(Ref<Graphic>(g), 1, 0, 1, VxEase::Type::LINEAR);
    // Changed between creating the routine and starting it. The red in the result shows that the
    // colour is read when the routine is created, and that each write puts back the whole colour,
    // not just its alpha.
    g.m_color = {0, 1, 0, 1};
    runner->StartRoutine(std::move(r));
    RunFor(2);
    EXPECT_EQ(g.m_color, (Color{1, 0, 0, 0}));
}

}  // namespace
