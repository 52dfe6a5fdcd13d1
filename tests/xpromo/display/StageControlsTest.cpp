/*
 * Feeds presses to a heat map and time to the stage timers, then reads back counts, texts, buttons
 * and events. Presses go in directly with a screen size, or through the host pointer and a frame.
 * A timer is given its total, started, and then moved on by Frame or RunFor. Its end is seen on
 * its button or through a hub in XPromoDisplayDriverEvents, where the test adds its counter
 * beforehand.
 */
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"
#include "xpromo/XPromoDisplayDriverEvents.h"
#include "xpromo/display/StageTimers.h"
#include "xpromo/display/TouchCounterRecorder.h"

#include <gtest/gtest.h>

namespace {

using xpromo::TouchCounterRecorder;

class StageControls : public test::EngineFixture {};

TEST_F(StageControls, HeatMapCountsPressesByCellFromTheTopLeft) {
    auto& recorder = eng::Object::Create("Stage").Add<TouchCounterRecorder>();
    // Fifty one-byte cells are 16 groups of three and two bytes over: 64 characters, then three
    // more and one padding sign.
    EXPECT_EQ(recorder.GetBase64(), std::string(67, 'A') + "=") << "a fresh 5 x 10 grid";
    recorder.StartHeatMap(false);
    const eng::Vec2 screen{1000, 2000};
    struct Case {
        eng::Vec2 press;
        int cell;  ///< -1: not counted
    };
    // Cells are 200 by 200 here and y grows upwards, so {500, 999} is column 2 and, 1001 below the
    // top, row 5: 5 * 5 + 2 = 27. The edges x = 1000 and y = 0 lie outside the grid.
    for (auto [press, cell] :
         {Case{{999, 1999}, 4}, {{0, 0}, -1}, {{1000, 1000}, -1}, {{0, 1999}, 0}, {{500, 999}, 27}}) {
        // A copy of the whole grid, so a count that strays into another cell fails too.
        std::vector<uint8_t> before = recorder.Cells();
        recorder.CountPress(press, screen);
        if (cell >= 0) ++before[cell];
        EXPECT_EQ(recorder.Cells(), before) << press.x << ", " << press.y;
    }
    // The first case already counted once in cell 4, so 255 more make 256.
    for (int i = 0; i < 255; ++i) recorder.CountPress({999, 1999}, screen);
    EXPECT_EQ(recorder.Cells()[4], 0) << "one byte a cell: 256 presses wrap";
}

TEST_F(StageControls, HeatMapCountsThePointerOnlyWhileOnAndNotForPages) {
    eng::Input::HostScreen({1000, 2000}, 160, {0, 0, 1000, 2000});
    eng::UiSystem::Get();  // takes the host's pointer reports
    auto& recorder = eng::Object::Create("Stage").Add<TouchCounterRecorder>();
    auto press = [this](eng::Vec2 at) {
        eng::Input::HostPointer(true, at);
        Frame();
        eng::Input::HostPointer(false, at);
        Frame();
    };
    press({999, 1999});
    EXPECT_EQ(recorder.Cells()[4], 0) << "off at creation";
    recorder.StartHeatMap(false);
    press({999, 1999});
    EXPECT_EQ(recorder.Cells()[4], 1);
    std::string text = recorder.GetBase64();
    recorder.StopHeatMap();
    press({999, 1999});
    EXPECT_EQ(recorder.Cells()[4], 1);
    recorder.ResetHeatMap();
    EXPECT_EQ(recorder.Cells()[4], 0);
    recorder.StartHeatMap(true);
    press({999, 1999});
    EXPECT_EQ(recorder.Cells()[4], 0) << "a playable page counts its own presses";
    // Sizes of zero and below still leave one cell.
    recorder.SetGridSize({0, -3});
    EXPECT_EQ(recorder.Cells().size(), 1u);
}

// A countdown as its template builds it: the text shown, the button hidden.
struct Countdown {
    xpromo::CloseCounterController* timer;
    eng::Object* text;
    eng::Object* button;
};
Countdown MakeCountdown() {
    eng::Object& root = eng::Object::Create("CloseButton");
    auto& timer = root.Add<xpromo::CloseCounterController>();
    eng::Object& text = eng::Object::Create("Seconds", &root);
    text.Add<eng::Text>();
    eng::Object& button = eng::Object::Create("Dismiss", &root);
    button.Add<eng::Button>();
    button.SetActive(false);
    timer.m_timerText = &text;
    timer.m_timerSprite = &text;
    timer.m_button = &button;
    return {&timer, &text, &button};
}

TEST_F(StageControls, CountdownsRunOnRealTimeAndShowTheirButtonAtTheEnd) {
    // Scale 0 stops game time; a countdown that ran on it would stay at 90.
    eng::Time::SetScale(0);
    Countdown c = MakeCountdown();
    c.timer->SetTotalTime(90);
    c.timer->StartTimer();
    Frame();
    EXPECT_EQ(c.text->Get<eng::Text>()->GetText(), "30") << "the seconds within the minute";
    // 90 s showed as 30 because the full minute is dropped; now about 50 are left and there is no
    // minute to drop.
    RunFor(40);
    EXPECT_EQ(c.text->Get<eng::Text>()->GetText(), "50");
    c.timer->EnableTimer(false);
    float held = c.timer->TimeRemaining();
    RunFor(20);
    EXPECT_FLOAT_EQ(c.timer->TimeRemaining(), held) << "stopped where it stood";
    c.timer->EnableTimer(true);
    // About 50 s were left when it was held, so the extra half second carries it past zero.
    RunFor(50.5);
    EXPECT_TRUE(c.button->ActiveSelf());
    EXPECT_FALSE(c.text->ActiveSelf());

    int exits = 0;
    xpromo::XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Add(&exits, [&exits] { ++exits; });
    // MakeCountdown gives the button no handler, so the exit event shows that the timer attached
    // one.
    c.button->Get<eng::Button>()->Press();
    EXPECT_EQ(exits, 1);
}

TEST_F(StageControls, AZeroCountdownShowsItsButtonOnTheFirstFrame) {
    Countdown c = MakeCountdown();
    c.timer->SetTotalTime(0);
    c.timer->StartTimer();
    Frame();
    EXPECT_TRUE(c.button->ActiveSelf());
}

TEST_F(StageControls, TheDurationEndsOnceOnRealTimeWhileTheGameStandsStill) {
    eng::Time::SetScale(0);
    auto& timer = eng::Object::Create("DurationCounter").Add<xpromo::DurationTimer>();
    int ended = 0;
    xpromo::XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Add(&ended, [&ended] { ++ended; });
    timer.SetTotalTime(3);
    timer.StartTimer();
    // The checks stand 0.1 s to either side of 3, so uneven frame steps cannot tip them; the last
    // run would catch a timer that starts over.
    RunFor(2.9);
    EXPECT_EQ(ended, 0);
    RunFor(0.2);
    EXPECT_EQ(ended, 1);
    RunFor(3);
    EXPECT_EQ(ended, 1);
}

}  // namespace
