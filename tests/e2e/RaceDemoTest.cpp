// Plays the demonstration scene as a viewer would: hold the finger to play the show, lift it to stop.
#include "content/game/demo/DemoScene.h"
#include "game/demo/CPIAnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool Has(const eng::Value& list, const std::string& item) {
    const eng::List* l = list.AsList();
    return l && std::any_of(l->begin(), l->end(), [&](const eng::Value& v) { return v.GetString() == item; });
}

class Demo : public ::testing::Test {
protected:
    Demo() {
        m_home.Write("config/pellomar/device.json", R"({"language": "en"})");
        test::GameRigOptions options;
        options.home = m_home.Path();
        options.firstScene = content::DEMO_SCENE;
        m_rig = std::make_unique<test::GameRig>(options);
        m_rig->Wait(0.5);
    }
    template <class T>
    static T& Find() {
        T* found = eng::Engine::Get().FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    eng::Value State() { return eng::Value(m_rig->State()); }
    /// Still: nothing moves, the hint is up and the closing screen hidden.
    void ExpectStill() {
        EXPECT_EQ(Find<eng::Animator>().Speed(), 0);
        EXPECT_EQ(eng::Time::Scale(), 1);
        EXPECT_FALSE(Find<eng::TimelinePlayer>().IsPlaying());
        EXPECT_EQ(Find<eng::TimelinePlayer>().Time(), 0);
        EXPECT_TRUE(Has(State()["texts"], "HOLD TO PLAY"));
        EXPECT_FALSE(Has(State()["controls"], "Continue"));
    }

    test::TempFolder m_home;
    std::unique_ptr<test::GameRig> m_rig;
};

TEST_F(Demo, HoldingPlaysTheShowAndLiftingSlowsItToAStop) {
    ExpectStill();
    m_rig->Press({270, 600});
    m_rig->Wait(1);
    eng::TimelinePlayer& show = Find<eng::TimelinePlayer>();
    EXPECT_TRUE(show.IsPlaying());
    EXPECT_GT(show.Time(), 0.5);
    EXPECT_EQ(Find<eng::Animator>().Speed(), 1);
    eng::VideoPlayer& reel = Find<eng::VideoPlayer>();
    EXPECT_TRUE(reel.IsPlaying()) << reel.Error();
    EXPECT_NE(reel.Texture(), 0u);

    // Lifted: the animators and, through the time scale, the timeline come to a stop; the video pauses.
    m_rig->Release();
    m_rig->Wait(0.5);
    EXPECT_EQ(Find<eng::Animator>().Speed(), 0);
    EXPECT_EQ(eng::Time::Scale(), 0);
    EXPECT_TRUE(reel.IsPaused());
    const double stoppedAt = show.Time();
    m_rig->Wait(1);
    EXPECT_EQ(show.Time(), stoppedAt);

    // Held again, the timeline goes on where it stood rather than starting afresh.
    m_rig->Press({270, 600});
    m_rig->Wait(0.5);
    EXPECT_EQ(eng::Time::Scale(), 1);
    EXPECT_GT(show.Time(), stoppedAt);
    EXPECT_TRUE(reel.IsPlaying());
}

TEST_F(Demo, TheEndShowsTheClosingScreenWhoseButtonStartsAgainFromStill) {
    m_rig->Press({270, 600});
    m_rig->Wait(12);
    eng::Value state = State();
    ASSERT_TRUE(Has(state["controls"], "Continue"));
    EXPECT_TRUE(Has(state["texts"], "COURSE CLEAR!"));
    EXPECT_FALSE(Has(state["texts"], "HOLD TO PLAY"));

    // Touches change nothing any more.
    m_rig->Release();
    m_rig->Wait(1);
    EXPECT_FALSE(Find<CPIAnimationPlayer>().Enabled());
    EXPECT_EQ(eng::Time::Scale(), 1);
    EXPECT_EQ(Find<eng::Animator>().Speed(), 1);

    ASSERT_FALSE(m_rig->Tap("Continue"));
    m_rig->Wait(0.5);
    ExpectStill();
    EXPECT_TRUE(Find<CPIAnimationPlayer>().Enabled());
    EXPECT_TRUE(State()["errors"].AsList()->empty());
}

// The show runs without the game's start-up, yet speaks the device's language: no English text is left in it,
// from the hint to the closing screen's button.
TEST(DemoLanguages, TheShowSpeaksTheDevicesLanguage) {
    const std::vector<std::string> english{"HOLD TO PLAY", "FOAM CAM", "COURSE CLEAR!", "PLAY AGAIN"};
    for (const char* language : {"de", "pt"}) {
        test::TempFolder home;
        home.Write("config/pellomar/device.json", std::string(R"({"language": ")") + language + "\"}");
        test::GameRigOptions options;
        options.home = home.Path();
        options.firstScene = content::DEMO_SCENE;
        test::GameRig rig(options);
        rig.Wait(0.5);
        const eng::Value still = eng::Value(rig.State());
        rig.Press({270, 600});
        rig.Wait(12);
        const eng::Value end = eng::Value(rig.State());
        ASSERT_TRUE(Has(end["controls"], "Continue")) << language;
        EXPECT_GE(still["texts"].AsList()->size(), 2u) << language;
        EXPECT_GE(end["texts"].AsList()->size(), 2u) << language;
        for (const std::string& text : english) {
            EXPECT_FALSE(Has(still["texts"], text)) << language << ": " << text;
            EXPECT_FALSE(Has(end["texts"], text)) << language << ": " << text;
        }
    }
}

}  // namespace
