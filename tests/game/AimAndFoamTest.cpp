#include "RaceFixture.h"

#include "game/foam/FoamStream.h"
#include "game/hooks/PushNotificationManager.h"
#include "game/runner/AimController.h"
#include "platform/scene/Object.h"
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

class Foam : public test::RaceFixture {};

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
