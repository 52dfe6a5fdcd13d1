/*
 * Feeds simulated pointer input to the touch controls and checks what they report to their
 * listeners. Finger places the pointer and runs a frame, while the press and release of a touch
 * area are sent separately as events. Distances are fractions of the screen width, which the
 * fixture sets to 1000 pixels, so 40 pixels are 0.04.
 */
#include "kit/touch/TouchControls.h"

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using namespace kit;
using eng::Vec2;

struct Pad : IJoyControllable {
    std::vector<Vec2> changes;
    int starts = 0, stops = 0;
    void ControlChanged(Vec2 offset) override { changes.push_back(offset); }
    void ControlStop() override { ++stops; }
    void ControlStart() override { ++starts; }
};

class Touch : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::HostScreen(Vec2(1000, 2000), 160, {0, 0, 1000, 2000});
    }
    void Finger(bool down, Vec2 at, double seconds = 1.0 / 60) {
        // The pointer has to be set before BeginFrame takes it in, and the components see it in
        // the frame that follows.
        eng::Input::HostPointer(down, at);
        eng::Input::BeginFrame();
        Frame(seconds);
    }
};

TEST_F(Touch, TheOffsetReportsOnceOutOfTheDeadZoneAndUntilRelease) {
    Pad pad;
    OffsetControl& control = eng::Object::Create("offset").Add<OffsetControl>();
    control.RegisterControllable(pad);
    Finger(true, Vec2(500, 500));
    // Sent after the finger is down at 500, so that the control takes this position as its origin.
    TouchArea::SendInputEvent(TouchArea::PressType::DOWN);
    Finger(true, Vec2(540, 500));  // 0.04 screen widths
    EXPECT_TRUE(pad.changes.empty());
    // At 0.06 the offset leaves the dead zone, which 0.04 did not.
    Finger(true, Vec2(560, 500));
    Finger(true, Vec2(510, 500));  // back inside: still reported
    ASSERT_EQ(pad.changes.size(), 2u);
    EXPECT_NEAR(pad.changes.back().x, 0.01f, 1e-5);
    TouchArea::SendInputEvent(TouchArea::PressType::UP);
    EXPECT_EQ(pad.stops, 1);
}

TEST_F(Touch, TheJoystickOriginTrailsTheFinger) {
    Pad pad;
    VirtualJoystick& stick = eng::Object::Create("stick").Add<VirtualJoystick>();
    stick.RegisterControllable(pad, false);
    Finger(true, Vec2(100, 500));
    TouchArea::SendInputEvent(TouchArea::PressType::DOWN);
    Finger(true, Vec2(600, 500));  // half a screen width to the right
    ASSERT_FALSE(pad.changes.empty());
    // The finger travels 0.5 widths but the offset is held at 0.3. The origin is pulled along to
    // stay 300 pixels behind the finger: 600 - 300 = 300.
    EXPECT_NEAR(pad.changes.back().x, 0.3f, 1e-5);
    EXPECT_NEAR(stick.Origin().x, 300, 1e-3);
}

TEST_F(Touch, AFastLeftSwipeReportsRightAndASlowOneNothing) {
    SwipeDetector& swipes = eng::Object::Create("swipes").Add<SwipeDetector>();
    int right = 0, left = 0;
    swipes.m_onSwipeRight.Add(this, [&] { ++right; });
    swipes.m_onSwipeLeft.Add(this, [&] { ++left; });
    // Both swipes cover the same 200 pixels to the left, so only their duration decides.
    for (double duration : {0.1, 0.2}) {
        Finger(true, Vec2(500, 500));
        Finger(true, Vec2(400, 500), duration / 2);
        Finger(false, Vec2(300, 500), duration / 2);
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
}

}  // namespace
