/*
 * Plays adverts made of one or more stages through the display driver and checks which stages are
 * built, how a tap moves from one to the next, and which outcome is reported. Build loads an
 * advert and counts the stages that can't be shown; Display starts it and notes the outcome
 * callbacks by name. Time has to be run forward before a skip button can be tapped.
 */
#include "platform/media/VideoPlayer.h"
#include "xpromo/display/DisplayDriverManager.h"
#include "xpromo/display/XPromoHTMLState.h"
#include "xpromo/display/XPromoImageState.h"
#include "xpromo/display/XPromoVideoState.h"
#include "xpromo/engine/XPromoAd.h"

#include "StageFixture.h"

#include <gtest/gtest.h>

namespace {

using xpromo::DisplayDriverManager;

class DisplayDriver : public test::StageFixture {
protected:
    // An advert of a predicted campaign whose creative has stages of these kinds, each skippable after 1 s.
    std::shared_ptr<xpromo::XPromoAd> Advert(std::vector<const char*> kinds) {
        auto creative = std::make_shared<backend::XPromoCreative>();
        creative->objectID = "creative-1";
        creative->name = "kitewake";
        creative->adType = "int";
        creative->stages.emplace();
        for (const char* kind : kinds) {
            auto stage = std::make_shared<backend::XPromoCreative::Stage>();
            stage->assetType = kind;
            // The kind also serves as the file extension, so "mp4" gives kitewake/stage.mp4.
            stage->url = std::string("kitewake/stage.") + kind;
            auto skip = std::make_shared<backend::XPromoCreative::Timer>();
            skip->key = "skip";
            // In milliseconds; the built stage reports it in seconds, as 1.
            skip->value = 1000;
            stage->timers = std::vector{skip};
            creative->stages->push_back(stage);
        }
        backend::XPromoCampaign campaign;
        campaign.campaignID = "campaign-1";
        campaign.creativeID = "creative-1";
        campaign.type = "ml";
        campaign.clickUrl = "https://attribution.example.com/kitewake?c=launch";
        return std::make_shared<xpromo::XPromoAd>(creative, std::vector{campaign});
    }
    std::unique_ptr<DisplayDriverManager> Build(std::vector<const char*> kinds) {
        auto driver = std::make_unique<DisplayDriverManager>();
        driver->InitializeCrossPromo(Advert(kinds),
                                     [this](const std::shared_ptr<xpromo::XPromoAd>&) { ++m_loadFailures; });
        return driver;
    }
    void Display(DisplayDriverManager& driver) {
        xpromo::XPromoAdInfo info;
        info.adUnitId = "unit-1";
        // Makes a callback that appends its own name to m_outcome, so a test can check which ones
        // ran and in what order.
        auto note = [this](const char* what) { return [this, what] { m_outcome.push_back(what); }; };
        driver.DisplayCrossPromo(info, std::nullopt, note("failed"), note("skipped"), note("finished"),
                                 note("clicked"));
    }

    int m_loadFailures = 0;
};

TEST_F(DisplayDriver, BuildsOneStagePerKindAndReportsTheOnesItCannotShow) {
    struct Case {
        std::vector<const char*> kinds;
        int failures;
        size_t stages;
    };
    // A gif is reported and left out, while the unknown swf still becomes a stage: {gif, png}
    // gives one failure and one stage, {swf, jpg, html5} none and three.
    for (auto [kinds, failures, stages] : {Case{{"mp4", "png"}, 0, 2}, Case{{"gif", "png"}, 1, 1},
                                           Case{{"gif", "gif"}, 2, 0}, Case{{"swf", "jpg", "html5"}, 0, 3}}) {
        m_loadFailures = 0;
        auto driver = Build(kinds);
        EXPECT_EQ(m_loadFailures, failures) << kinds[0];
        ASSERT_EQ(driver->States().size(), stages) << kinds[0];
        // Holds even with no stages at all; such an advert reports its failure when it is
        // displayed.
        EXPECT_TRUE(driver->IsReady());
    }
    auto driver = Build({"swf", "jpg", "html5", "mp4"});
    const auto& states = driver->States();
    EXPECT_TRUE(std::dynamic_pointer_cast<xpromo::XPromoHTMLState>(states[0])) << "an unknown kind is a page";
    EXPECT_TRUE(std::dynamic_pointer_cast<xpromo::XPromoImageState>(states[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<xpromo::XPromoHTMLState>(states[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<xpromo::XPromoVideoState>(states[3]));
    EXPECT_EQ(states[1]->SkipButtonTimer(), 1);
    // The advert sets no close timer, which reads as 0.
    EXPECT_EQ(states[1]->CloseButtonTimer(), 0);
    EXPECT_EQ(states[1]->ClickUrl(), "https://attribution.example.com/kitewake?c=launch");
}

TEST_F(DisplayDriver, SkippingTheVideoShowsThePictureAndItsSkipFinishes) {
    auto driver = Build({"mp4", "png"});
    // Fetched before the display starts, to look at the player once the stage is up.
    auto video = std::dynamic_pointer_cast<xpromo::XPromoVideoState>(driver->States()[0]);
    Display(*driver);
    ASSERT_NE(video->Player(), nullptr) << "the video is up when the call returns";
    // Each tap flips the sound: the first mutes, the second brings it back.
    ASSERT_TRUE(Tap("Sound"));
    EXPECT_TRUE(video->Player()->GetDirectAudioMute(0));
    ASSERT_TRUE(Tap("Sound"));
    EXPECT_FALSE(video->Player()->GetDirectAudioMute(0));
    // Passes the 1 s skip timer of the video. The picture has a timer of its own, so the same wait
    // is needed again after the first skip.
    RunFor(1.1);
    ASSERT_TRUE(Tap("Skip"));
    EXPECT_TRUE(m_outcome.empty());
    RunFor(1.1);
    ASSERT_TRUE(Tap("Skip"));
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"}) << "a skip on the last stage finishes, not skips";
    // The two skips are recorded and the two sound taps are not. Stages are numbered from 1 here,
    // unlike the indexes of States().
    ASSERT_EQ(m_touches.size(), 2u);
    EXPECT_EQ(m_touches[0].stage, 1);
    EXPECT_EQ(m_touches[1].stage, 2);
}

TEST_F(DisplayDriver, AnAdvertWithNothingToShowFailsWhenShown) {
    // The load failure is reported here already, but the outcome stays empty until the advert is
    // displayed.
    auto driver = Build({"gif"});
    Display(*driver);
    EXPECT_EQ(m_outcome, std::vector<std::string>{"failed"});
}

}  // namespace
