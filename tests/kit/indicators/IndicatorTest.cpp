/*
 * Drives the on-screen indicators with a tagged main camera, a screen of 1080 by 1920 and an empty
 * arrow template. Track registers a target with two callbacks that count how often it enters and
 * leaves the view, and Arrow looks up the indicator made for it. Tests move the target or switch
 * the indicators off and on, then run a frame before they look, since the state is brought up to
 * date there.
 */
#include "kit/indicators/OnScreenIndicators.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace kit;
using eng::Vec3;

class Indicators : public test::EngineFixture {
protected:
    OnScreenIndicators* indicators = nullptr;
    eng::Object* target = nullptr;
    int entered = 0, exited = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::HostScreen(eng::Vec2(1080, 1920), 160, {0, 0, 1080, 1920});
        eng::Templates::Register("Test/Arrow", [](eng::Object&) {});
        eng::Object& camera = eng::Object::Create("camera");
        camera.SetTag("MainCamera");
        camera.Add<eng::Camera>();
        eng::Construction construction;
        indicators = &eng::Object::Create("indicators").Add<OnScreenIndicators>();
        indicators->m_indicatorModel = "Test/Arrow";
    }
    void Track(Vec3 at) {
        target = &eng::Object::Create("target");
        target->SetPosition(at);
        OnScreenIndicators::AddTarget(*target, [this] { ++entered; }, [this] { ++exited; });
    }
    // Works only for a target that Track has registered, as the lookup result is dereferenced
    // unchecked.
    eng::Object& Arrow() { return *indicators->IndicatorOf(*target); }
};

TEST_F(Indicators, AnOffScreenTargetSitsAtTheEdgeAndNeverLeavesBeforeItCame) {
    Track(Vec3(1000, 0, 10));
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_TRUE(Arrow().ActiveSelf());
    // Half the screen width is 540, and the arrow rests 50 inside it.
    EXPECT_NEAR(Arrow().LocalPosition().x, 490, 1e-2);
    // The target was out of view from the start, so there was no entry for an exit to follow.
    EXPECT_EQ(exited, 0);
}

TEST_F(Indicators, ClearOnExitHidesForGoodOnceTheTargetLeaves) {
    indicators->m_clearOnScreenExit = true;
    Track(Vec3(0, 0, 10));
    Frame();
    EXPECT_TRUE(Arrow().ActiveSelf());
    EXPECT_EQ(entered, 1);
    target->SetPosition(Vec3(1000, 0, 10));
    Frame();
    EXPECT_FALSE(Arrow().ActiveSelf());
    EXPECT_EQ(exited, 1);
}

TEST_F(Indicators, HiddenIndicatorsComeBackWhenShown) {
    Track(Vec3(1000, 0, 10));
    OnScreenIndicators::Hide();
    Frame();
    EXPECT_FALSE(Arrow().ActiveSelf());
    OnScreenIndicators::Show();
    Frame();
    EXPECT_TRUE(Arrow().ActiveSelf());
    eng::Object& other = eng::Object::Create("other");
    // This object was not tracked, so removing it must leave the existing target's indicator
    // alone.
    OnScreenIndicators::RemoveTarget(other);
    EXPECT_NE(indicators->IndicatorOf(*target), nullptr);
    eng::Object::Destroy(*target);  // gone without being removed
    // The updates that follow have to cope with a registered target that no longer exists.
    Frames(2);
}

}  // namespace
