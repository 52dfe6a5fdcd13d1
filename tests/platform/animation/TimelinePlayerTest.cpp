#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

#include <memory>

namespace {

using namespace eng;

class Timeline : public test::EngineFixture {
protected:
    /// A timeline that moves "Mover" from x 0 to 2 over 2 s, switches "Lamp" on from 0.5 s to 1.5 s and
    /// counts its signals at 0 and 1 s.
    TimelinePlayer& Make(TimelinePlayer::WrapMode wrap) {
        Construction construction;
        m_mover = &Object::Create("Mover");
        m_lamp = &Object::Create("Lamp");
        auto clip = std::make_shared<AnimationClip>("Slide");
        clip->Position("", {{0, {0, 0, 0}}, {2, {2, 0, 0}}}, false);
        auto& show = Object::Create("Show").Add<TimelinePlayer>();
        show.m_animationTracks = {{*m_mover, clip, 0}};
        show.m_activationTracks = {{*m_lamp, 0.5f, 1.5f}};
        show.m_signals = {{0, [this] { ++m_atStart; }}, {1, [this] { ++m_atOne; }}};
        show.m_wrapMode = wrap;
        return show;
    }
    float X() const { return m_mover->LocalPosition().x; }

    Object* m_mover = nullptr;
    Object* m_lamp = nullptr;
    int m_atStart = 0, m_atOne = 0;
};

TEST_F(Timeline, PosesSwitchesAndSignalsOnGameTimeThenHoldsItsEnd) {
    TimelinePlayer& show = Make(TimelinePlayer::WrapMode::Hold);
    Frame();
    EXPECT_FALSE(m_lamp->ActiveSelf());  // posed at 0 before it plays
    show.Play();
    RunFor(1.0);
    EXPECT_NEAR(X(), 1, 0.05f);
    EXPECT_TRUE(m_lamp->ActiveSelf());
    EXPECT_EQ(m_atStart, 1);
    EXPECT_EQ(m_atOne, 1);

    // The time scale paces it: at 0 it stands.
    Time::SetScale(0);
    RunFor(1.0);
    EXPECT_NEAR(X(), 1, 0.05f);
    Time::SetScale(1);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FALSE(m_lamp->ActiveSelf());
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_EQ(m_atOne, 1);

    // Played again after its end, it starts from the beginning.
    show.Play();
    RunFor(0.5);
    EXPECT_NEAR(X(), 0.5f, 0.05f);
    EXPECT_EQ(m_atStart, 2);
}

TEST_F(Timeline, ALoopFiresEachSignalOncePerRound) {
    TimelinePlayer& show = Make(TimelinePlayer::WrapMode::Loop);
    show.Play();
    RunFor(4.5);
    EXPECT_TRUE(show.IsPlaying());
    EXPECT_NEAR(X(), 0.5f, 0.05f);
    EXPECT_EQ(m_atStart, 3);
    EXPECT_EQ(m_atOne, 2);
}

}  // namespace
