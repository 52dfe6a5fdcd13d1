#include "RaceFixture.h"

#include "game/foam/FoamStream.h"
#include "game/foam/Globule.h"
#include "game/foam/Weapon.h"
#include "game/hooks/PushNotificationManager.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/AimController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "settings/document/GameSettingsRecord.h"

#include <cmath>

namespace {

TEST(DraggedPitch, FollowsTheDragWithinItsSpeedAndAngleLimitsAndSkipsAnEmptyFrame) {
    struct Case {
        float pitch, dy, screen, dt, timeScale, expected;
    };
    // 100 degrees a screen's width, and at most 200 degrees a second of game time.
    for (auto c : {Case{0, 54, 540, 0.1f, 1, -10},  // a tenth of the screen up raises the muzzle 10 degrees
                   {0, -54, 540, 0.1f, 1, 10},
                   {0, 540, 540, 0.1f, 1, -20},     // a fast drag is held to the speed limit
                   {0, 540, 540, 0.1f, 0.5f, -40},  // in slow motion the limit is in game time
                   {-55, 540, 540, 0.1f, 1, -AimController::TOP_MAX_ANGLE},
                   {5, 54, 540, 0, 1, 5},  // a frame of no length leaves the pitch, never NaN
                   {5, 54, 0, 0.1f, 1, 5}}) {
        const float pitch =
            AimController::DraggedPitch(c.pitch, {0, 0}, {0, c.dy}, c.screen, 100, 200, c.dt, c.timeScale);
        EXPECT_FALSE(std::isnan(pitch));
        EXPECT_NEAR(pitch, c.expected, 1e-3f) << c.dy << " over " << c.dt;
    }
}

using eng::Vec3;

class Foam : public test::RaceFixture {
protected:
    Globule& Place(int player, Vec3 at = {0, 1, 0}) {
        eng::Object* o = eng::Templates::Instantiate("Prefabs/Foam/Globule", at, eng::kIdentity);
        Globule& globule = *o->Get<Globule>();
        globule.Config(player, nullptr);
        globule.StartSwelling();
        return globule;
    }
};

// No foam beyond what the right screen edge shows at the reticule's depth, plus the buffer.
TEST_F(Foam, TheFoamLimitIsTheRightScreenEdgeAtTheReticulesDepth) {
    eng::Object& eye = eng::Object::Create("Eye");
    auto& camera = eye.Add<eng::Camera>();
    camera.m_targetSize = eng::Vec2(1080, 1920);
    eye.SetPose({10, 0, 0}, eng::LookRotation({-1, 0, 0}));
    ASSERT_GT(camera.WorldToScreenPoint({0, 0, 1}).x, 540);  // +z runs to the right
    const float buffer = m_settings->pellomarSettings->foamSettings->foamOffScreenBufferLength;
    const float halfWidth = std::tan(30 * eng::kDegToRad) * 1080 / 1920;  // per metre in front of the camera
    EXPECT_NEAR(Weapon::PlacementLimit({0, 3, 4}), 10 * halfWidth + buffer, 1e-3f);
    EXPECT_NEAR(Weapon::PlacementLimit({-5, 0, 0}), 15 * halfWidth + buffer, 1e-3f);
}

/// With the race conductor, which registers the upgrades itself.
class GameFoam : public Foam {
protected:
    GameFoam() { m_registerUpgrades = false; }
};

TEST_F(GameFoam, TutorialFoamStopsSwellingAtATenthOfASecondAndDissolvesInAnotherUnlessATargetClaimsIt) {
    GameManager& game = eng::Object::Create("Game").Add<GameManager>();
    game.SetFtueActive(true);
    Globule& lost = Place(0);
    Globule& claimed = Place(0, {0, 1, 2});
    claimed.DontDissolve();
    const eng::Ref<eng::Object> lostFoam = lost.Owner();
    // Frames of 1/32 s: the fourth passes 0.1 s of swelling, the fifth starts the dissolve and counts in it.
    for (int f = 0; f < 4; ++f) Frame(1.0 / 32);
    EXPECT_EQ(lost.GetState(), Globule::State::Stopped);
    EXPECT_GT(claimed.Owner().LocalScale().x, 0);
    for (int f = 0; f < 3; ++f) Frame(1.0 / 32);
    ASSERT_TRUE(lostFoam) << "dissolved too soon";
    Frame(1.0 / 32);
    EXPECT_FALSE(lostFoam) << "a dissolve outlasts its tenth of a second";
    RunFor(1);
    EXPECT_EQ(Globule::Count(), 1);
    EXPECT_EQ(claimed.GetState(), Globule::State::Stopped);
}

// The player's foam shrinks away once, along the swell curve backwards; a second shrink restarts nothing.
TEST_F(Foam, OnlyThePlayersFoamShrinksAndASecondShrinkDoesNotRestartIt) {
    Place(0);
    Globule& rivals = Place(1, {0, 1, 2});
    RunFor(1);
    GameplayEvents::SendShrinkFoamEvent();
    RunFor(0.3);
    GameplayEvents::SendShrinkFoamEvent();
    RunFor(0.25);
    EXPECT_EQ(Globule::Count(), 1);
    EXPECT_EQ(rivals.GetState(), Globule::State::Stopped);
    EXPECT_GT(rivals.Owner().LocalScale().x, 0.5f);
}

TEST_F(Foam, AStreamThatNeverSprayedStopsQuietly) {
    auto& stream = eng::Object::Create("Stream").Add<FoamStream>();
    stream.Stop();
    RunFor(0.5);
    EXPECT_TRUE(Errors().empty());
}

// Without the record of its text there is nothing to remind of: the pause sends nothing and carries on.
TEST_F(Foam, ThePauseReminderStopsWithoutItsRecord) {
    ASSERT_TRUE(m_settings->projectPushNotificationSettings);
    auto& reminder = eng::Object::Create("Reminder").Add<PushNotificationManager>();
    m_settings->projectPushNotificationSettings->maxOfflineEarnings = nullptr;
    reminder.TrySendOfflineEarningsPushNotification();
    m_settings->projectPushNotificationSettings = nullptr;
    reminder.TrySendOfflineEarningsPushNotification();
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
