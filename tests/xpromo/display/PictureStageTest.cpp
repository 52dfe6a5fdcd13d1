/*
 * Drives picture stages through the fixture, which shows a list of them, moves time on, taps
 * buttons by name and collects outcomes, touch reports and opened addresses. The cases follow a
 * stage from its countdowns through skip, click or dismissal to the next stage or the final
 * outcome. Stage times are given in milliseconds and RunFor takes seconds, so most waits are
 * chosen to fall just short of a limit and then just past it.
 */
#include "core/events/CoreEvents.h"
#include "desktop/gl/Png.h"
#include "platform/app/Application.h"
#include "platform/data/Base64.h"
#include "platform/scene/Time.h"
#include "support/TempFolder.h"
#include "xpromo/XPromoDisplayDriverEvents.h"
#include "xpromo/display/XPromoImageState.h"

#include "StageFixture.h"

#include <gtest/gtest.h>

namespace {

using xpromo::XPromoImageState;

class PictureStage : public test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The picture passes through a file because WritePng writes to a path; what is cached is
        // the bytes read back from it.
        test::TempFolder folder;
        // 4 by 2 pixels at 4 bytes each make the 32 bytes.
        desktop::WritePng((folder / "end.png").string(), eng::ImageData{4, 2, std::vector<uint8_t>(32, 180)});
        Cache("kitewake/end.png", folder.Read("end.png"));
    }
    // A time of -1 leaves that timer out.
    std::shared_ptr<XPromoImageState> Picture(int32_t skip, int32_t close, int32_t duration) {
        return std::make_shared<XPromoImageState>(Stage("png", "kitewake/end.png", skip, close, duration));
    }
    void Pause(bool paused) { core::CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused); }
};

TEST_F(PictureStage, SkipCountdownStartsTheNextStageAndTheLastOneFinishes) {
    auto first = Picture(5000, -1, -1);
    auto second = Picture(-1, 2000, -1);
    Show({first, second});
    ASSERT_NE(first->Root(), nullptr);
    EXPECT_TRUE(first->HasPicture());
    EXPECT_EQ(eng::Time::Scale(), 0) << "the game stands still under the stage";
    EXPECT_FALSE(Pressable("Skip"));
    EXPECT_FALSE(Pressable("Dismiss")) << "no close button without its timer";
    // The skip time is 5000: no button at 4.9 seconds, and one at 5.1.
    RunFor(4.9);
    EXPECT_FALSE(Pressable("Skip"));
    RunFor(0.2);
    ASSERT_TRUE(Tap("Skip"));
    EXPECT_TRUE(first->HasEnded());
    ASSERT_NE(second->Root(), nullptr) << "the next stage is up";
    EXPECT_EQ(m_outcome, std::vector<std::string>{});
    // The second stage's countdown starts when it comes up, so its 2000 is covered by these 2.1
    // seconds and owes nothing to the 5.1 before.
    RunFor(2.1);
    ASSERT_TRUE(Tap("Dismiss"));
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});
    ASSERT_EQ(m_touches.size(), 2u);
    EXPECT_EQ(m_touches[0].stage, 1);
    EXPECT_EQ(m_touches[1].stage, 2);
    // The map is 50 bytes, which Base64 turns into 17 groups of 4 characters, the last one padded:
    // 68.
    EXPECT_EQ(m_touches[1].data.size(), 68u) << "the stage's heat map";
    // The time scale is given back on a frame after the dismissal, not within the tap.
    Frame();
    EXPECT_EQ(eng::Time::Scale(), 1) << "the game goes on once the screen is gone";
}

TEST_F(PictureStage, ClicksComeBeforeTheStoreAndCountPerPress) {
    auto stage = Picture(-1, 1000, -1);
    auto attribution = analytics::CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
        "https://attribution.example.com/kitewake?c=launch");
    ASSERT_TRUE(attribution);
    Show({stage}, attribution);
    ASSERT_TRUE(Tap("Install"));
    // The stage stays up after a click, so a second press counts again. With the dismissal that
    // makes three touches, numbered 0, 1 and 2 in the order of the presses.
    ASSERT_TRUE(Tap("Install"));
    RunFor(1.1);
    ASSERT_TRUE(Tap("Dismiss"));
    EXPECT_EQ(m_outcome, (std::vector<std::string>{"clicked", "clicked", "finished"}));
    ASSERT_EQ(m_touches.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_touches[i].partition, i);
    // Without a web view here the system follows the click address itself: the attribution service
    // answered without a link, so the address the press started from.
    EXPECT_EQ(eng::Application::OpenedURLs(),
              (std::vector<std::string>{"https://attribution.example.com/kitewake?c=launch",
                                        "https://attribution.example.com/kitewake?c=launch"}));
}

TEST_F(PictureStage, APauseHoldsTheCountdownsAndStartsTheHeatMapAfresh) {
    auto stage = Picture(-1, 10000, -1);
    Show({stage});
    RunFor(4);
    // A press in the middle of the screen, made before the pause so that the map has something to
    // lose.
    eng::Input::HostPointer(true, {270, 480});
    Frame();
    eng::Input::HostPointer(false, {270, 480});
    Frame();
    Pause(true);
    // Of the 10 seconds, 4 have run before the pause and these 30 must not count. The 5.5 after it
    // bring the countdown to 9.5, still short, and one more second to 10.5.
    RunFor(30);
    Pause(false);
    RunFor(5.5);
    EXPECT_FALSE(Pressable("Dismiss")) << "the countdown went on from where it stopped";
    RunFor(1);
    ASSERT_TRUE(Tap("Dismiss"));
    ASSERT_EQ(m_touches.size(), 1u);
    // The only press counted since the return is the close button's, in the top row's last cell.
    std::string fresh(50, '\0');
    // One byte for a cell, row by row from the top with five to a row, so index 4 closes the first
    // row.
    fresh[4] = 1;
    EXPECT_EQ(m_touches[0].data, eng::Base64::Encode(fresh));
}

TEST_F(PictureStage, APrivacyPageOpensOutsideWithoutATouchAndItsReturnIsAnnounced) {
    auto stage = Picture(-1, 1000, -1);
    Show({stage});
    int returns = 0;
    xpromo::XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Add(&returns, [&returns] { ++returns; });
    ASSERT_TRUE(Tap("Info"));
    ASSERT_TRUE(Tap("Privacy"));
    EXPECT_EQ(eng::Application::OpenedURLs(), std::vector<std::string>{"https://maker.test/privacy"});
    EXPECT_TRUE(m_touches.empty());
    EXPECT_TRUE(m_outcome.empty());
    // The pause and the return stand for the player's trip to the page and back; the event is
    // expected once for the whole trip.
    Pause(true);
    Pause(false);
    EXPECT_EQ(returns, 1);

    // A blank address opens nothing.
    m_document->xPromoSettings->privacyURL = "  ";
    ASSERT_TRUE(Tap("Privacy"));
    EXPECT_EQ(eng::Application::OpenedURLs().size(), 1u);
}

TEST_F(PictureStage, AStageWithoutTimersOrPictureStillLetsThePlayerGo) {
    // With all three times at -1 no timer would bring a button or end the stage, so Dismiss has to
    // come without a countdown.
    auto stage = std::make_shared<XPromoImageState>(Stage("png", "kitewake/missing.png", -1, -1, -1));
    Show({stage});
    EXPECT_FALSE(stage->HasPicture());
    Frame();
    ASSERT_TRUE(Tap("Dismiss")) << "its close button is there at once";
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});
}

TEST_F(PictureStage, TheDurationEndsTheLastStageAsFinishedOnRealTime) {
    auto stage = Picture(-1, -1, 3000);
    // The stage holds the game's time scale at 0, so a duration counted in scaled time would not
    // run out.
    Show({stage});
    RunFor(2.9);
    EXPECT_TRUE(m_outcome.empty());
    RunFor(0.2);
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});
    // A late press of a button reaches no stage.
    xpromo::XPromoDisplayDriverEvents::SendExitButtonPressedEvent();
    EXPECT_EQ(m_outcome.size(), 1u);
}

TEST_F(PictureStage, NoStageToShowFails) {
    // An empty list still gets an answer, and it is a failure, not a finish.
    Show({});
    EXPECT_EQ(m_outcome, std::vector<std::string>{"failed"});
}

}  // namespace
