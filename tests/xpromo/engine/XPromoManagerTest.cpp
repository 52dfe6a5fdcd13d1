/*
 * Runs the advert engine through answers, selections, showings and failures, and checks both its
 * state and what it announces. Most cases follow one path: SetCached makes files present, Answer
 * hands over campaigns and preselects the testing lane, a showing reaches the fake display, and
 * the test ends it through a callback in m_log. Adverts sit in two lanes, TESTING and ML, and
 * Selected names the one that wins between them. Heard notes events only from its creation on, so
 * where it stands in a test decides which events the test must list.
 */
#include "ads/AdEvents.h"
#include "core/facade/Vantrel.h"
#include "platform/device/DeviceInfo.h"
#include "settings/GameSettingsEvents.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace xpromo {
namespace {

// What the hubs announced, in order.
struct Heard {
    // One line per event, in a single list for the advert hubs and the fullscreen hubs, so the
    // order between the hubs can be checked as well.
    std::vector<std::string> events;
    Heard() {
        // The listeners are registered under this object's address and write through it, so a
        // Heard has to stay where it was created and must not be copied or moved.
        XPromoEvents::OnInterstitialAdStartedEvent.Add(this, [this](const XPromoAdInfo& i) { Note("started", i); });
        XPromoEvents::OnInterstitialAdFinishedEvent.Add(this, [this](const XPromoAdInfo& i) { Note("finished", i); });
        XPromoEvents::OnInterstitialAdClickedEvent.Add(this, [this](const XPromoAdInfo& i) { Note("clicked", i); });
        XPromoEvents::OnInterstitialAdShowFailedEvent.Add(
            this, [this](const std::string& m) { events.push_back("failed " + m); });
        XPromoEvents::OnRewardAdStartedEvent.Add(this, [this](const XPromoAdInfo& i) { Note("reward started", i); });
        XPromoEvents::OnRewardAdRewardedEvent.Add(this, [this](const XPromoAdInfo& i) { Note("rewarded", i); });
        XPromoEvents::OnRewardAdShowFailedEvent.Add(this, [this](int32_t code, const std::string& m) {
            events.push_back("reward failed " + std::to_string(code) + " " + m);
        });
        ads::AdEvents::OnFullscreenAdStartedEvent.Add(this, [this] { events.push_back("fullscreen started"); });
        ads::AdEvents::OnFullscreenAdFinishedEvent.Add(this, [this] { events.push_back("fullscreen finished"); });
    }
    // Joins the event and the advert unit, as in \"finished unit-0\", so showings with different
    // units can be told apart.
    void Note(const std::string& what, const XPromoAdInfo& info) { events.push_back(what + " " + info.adUnitId); }
};

class XPromoEngine : public test::XPromoEngineFixture {};

// The main road: an answer, cached files, a showing that finishes, and the rotation moving on.
TEST_F(XPromoEngine, ShowsACachedAdvertAndMovesItsRotationOn) {
    // The file is present before the answer comes, so the display is built at once and no frame
    // has to run.
    SetCached({"a.png"});
    // The rows come as 2, 0, 1 on purpose: the rotation has to follow impressionIndex and not the
    // order of arrival.
    Answer({{.campaignID = "c1", .creativeID = "A", .impressionIndex = 2},
            {.campaignID = "c1", .creativeID = "A", .impressionIndex = 0},
            {.campaignID = "c1", .creativeID = "A", .impressionIndex = 1}},
           {Creative("A", "int", {"a.png"})});
    ASSERT_TRUE(Engine().IsInterstitialAdAvailable());
    EXPECT_FALSE(Engine().IsRewardAdAvailable());
    // Three campaigns, but only the preselected one gets a display.
    EXPECT_EQ(m_log->built, 1);

    Heard heard;
    std::vector<int32_t> shownIndices;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Engine().IsInterstitialAdAvailable()) << i;
        // Read before the showing, because the finish moves the selection on to the next campaign.
        shownIndices.push_back(Engine().Selected(AdType::INTERSTITIAL)->Campaign()->impressionIndex);
        ShowInterstitial("unit-" + std::to_string(i));
        ASSERT_EQ(m_log->shown.size(), size_t(i + 1));
        EXPECT_EQ(Engine().GetDisplayingInterstitialAdId(), "unit-" + std::to_string(i));
        // Carries the number of impressions before this one, so the first showing reports 0.
        EXPECT_EQ(m_log->shown.back().info.appAddImpressionCount, i);
        m_log->shown.back().finished();
        EXPECT_FALSE(Engine().GetDisplayingInterstitialAdId());
    }
    // After index 2 the rotation starts again at 0.
    EXPECT_EQ(shownIndices, (std::vector<int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(Engine().GetImpressionsCount(), 4);
    // The stored index names the campaign to come: after 0, 1, 2, 0 that is 1.
    EXPECT_EQ(Vantrel::GetInt("campaign_index_", 0, "c1"), 1);
    EXPECT_EQ(heard.events[0], "started unit-0");
    EXPECT_EQ(heard.events[1], "fullscreen started");
    EXPECT_EQ(heard.events[2], "finished unit-0");
    EXPECT_EQ(heard.events[3], "fullscreen finished");

    // A second finish of the same showing announces nothing.
    m_log->shown.back().finished();
    // Four showings with four events each make 16; a seventeenth would come from the repeated
    // finish.
    EXPECT_EQ(heard.events.size(), 16u);
}

TEST_F(XPromoEngine, TheBidRuleTakesBothEndsOfTheCampaignRange) {
    SetCached({"a.png"});
    // The player's value equals minLtv, 0.5 against 0.5, so the cases below also show that
    // equality is enough.
    Answer({{.campaignID = "c1", .creativeID = "A", .minBid = -1, .maxBid = 2, .minLtv = 0.5f}},
           {Creative("A", "int", {"a.png"})}, 0.5f);
    struct Case {
        float bid;
        bool shown;
    };
    // Both 0 and 2 pass and 2.01 is over the top. Bids below zero are refused although minBid is
    // -1, so a negative minimum does not open the range to them.
    for (auto [bid, shown] : {Case{-1, false}, {-0.01f, false}, {0, true}, {2, true}, {2.01f, false}})
        EXPECT_EQ(Engine().CanDisplayAd(AdType::INTERSTITIAL, bid), shown) << bid;

    // In this mode a bid inside the range is refused as well.
    XSettings().onlyNoFillMode = true;
    EXPECT_FALSE(Engine().CanDisplayAd(AdType::INTERSTITIAL, 1));
    m_struct->currentLtv = 0.4f;  // the player is worth less than the campaign asks
    // Switched off again so that the next refusal cannot come from this mode.
    XSettings().onlyNoFillMode = false;
    Engine().InitializeXPromoAds(m_struct.get(), {Creative("A", "int", {"a.png"})});
    EXPECT_FALSE(Engine().CanDisplayAd(AdType::INTERSTITIAL, 1));
    EXPECT_FALSE(Engine().CanDisplayInterstitialAd(nullptr));  // no provider, no bid
}

TEST_F(XPromoEngine, RefusedShowingsFailWithTheirCodes) {
    Heard heard;
    // There is no advert at all yet, but the message speaks of no fill: that rule is checked
    // before the search for an advert.
    ShowInterstitial("u", true);
    Engine().ShowRewardAd("u", "turboButton", nullptr, false, nullptr);
    // Without settings a no-fill showing counts as not allowed, and the engine answers with the
    // same failure.
    m_settings.reset();
    ShowInterstitial("u", true);
    // Each refusal also sends \"fullscreen finished\", with no start before it, so that code
    // waiting for the end of an advert is released.
    EXPECT_EQ(heard.events, (std::vector<std::string>{
                                "failed INTERSTITIAL no fill ads are not allowed.", "fullscreen finished",
                                "reward failed 1 No REWARD ad is loaded. This shouldn't happen.", "fullscreen finished",
                                "failed INTERSTITIAL no fill ads are not allowed.", "fullscreen finished"}));
}

TEST_F(XPromoEngine, SimulationCountsAndReportsWithoutShowing) {
    SetCached({"r.png"});
    XSettings().simulationMode = true;
    // Needed because the showing below is asked for as a no-fill one, which is refused without
    // this setting.
    XSettings().rewardNoFillAllowed = true;
    Answer({{.campaignID = "c1", .creativeID = "R"}}, {Creative("R", "rv", {"r.png"})});
    Heard heard;
    bool called = false;
    Engine().ShowRewardAd("u", "turboButton", nullptr, true, [&] { called = true; });
    // The caller's callback stays silent in a simulation; only the hubs and the impression count
    // tell of it.
    EXPECT_FALSE(called);
    EXPECT_TRUE(m_log->shown.empty());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"reward started u", "fullscreen started", "rewarded u",
                                                      "fullscreen finished"}));
    EXPECT_EQ(Engine().GetImpressionsCount(), 1);
    EXPECT_TRUE(Engine().IsRewardAdAvailable());  // the next one is built from the cache at once
}

// A prediction can make another advert ready while one is on screen, and a listener may show it from inside
// the finished event: the finish then clears its own advert and leaves the new showing alone.
TEST_F(XPromoEngine, AFinishClearsItsOwnShowingOnly) {
    SetCached({"a.png", "m.png"});
    // The predicted campaign has the higher limit, 5 against 1.
    Answer({{.campaignID = "c1", .creativeID = "A", .maxBid = 1},
            {.campaignID = "c2", .creativeID = "M", .type = "ml", .maxBid = 5}},
           {Creative("A", "int", {"a.png"}), Creative("M", "int", {"m.png"})});
    ShowInterstitial("first");
    auto predicted = Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML)->front();
    // Changes the selection while \"first\" is still on screen, so from here on the selected
    // advert and the shown one differ.
    Engine().PreselectMLAd(AdType::INTERSTITIAL, predicted);
    ASSERT_EQ(Engine().Selected(AdType::INTERSTITIAL), predicted);

    XPromoEvents::OnInterstitialAdFinishedEvent.Add(this, [this](const XPromoAdInfo& info) {
        // Without this condition the finish of \"second\" would open yet another showing.
        if (info.adUnitId == "first") ShowInterstitial("second");
    });
    m_log->shown.front().finished();
    ASSERT_EQ(m_log->shown.size(), 2u);
    EXPECT_EQ(m_log->shown.back().info.appCreativeID, "M");
    EXPECT_EQ(Engine().GetDisplayingInterstitialAdId(), "second");
    EXPECT_FLOAT_EQ(predicted->Campaign()->maxBid, 5);                       // not spent: its showing is still on
    // The key joins campaign and impression index, here \"c1\" and 0.
    EXPECT_GT(Vantrel::GetLong("campaign_index_timestamp_", 0, "c1_0"), 0);  // the first one was
    EXPECT_EQ(Engine().GetImpressionsCount(), 2);

    m_log->shown.back().finished();
    // A finished predicted advert has its limit set to 0, so it needs a new prediction before it
    // can win by bid again.
    EXPECT_FLOAT_EQ(predicted->Campaign()->maxBid, 0);
    EXPECT_FALSE(Engine().GetDisplayingInterstitialAdId());
}

// A file failing for another advert while one is on screen touches neither the advert on screen nor its record.
TEST_F(XPromoEngine, ALoadFailureClearsOnlyTheFailedAdvert) {
    SetCached({"a.png"});
    Answer({{.campaignID = "c1", .creativeID = "A"}, {.campaignID = "c2", .creativeID = "M", .type = "ml"}},
           {Creative("A", "int", {"a.png"}), Creative("M", "int", {""})});
    ShowInterstitial("on-screen");
    // Takes a share of the advert, since the failure below removes it from the lane's list.
    auto predicted = Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML)->front();
    Engine().PreselectMLAd(AdType::INTERSTITIAL, predicted);  // its empty address fails at once

    // A failed advert leaves both places: the lane's preselection and its list of candidates.
    EXPECT_EQ(Engine().Preselected(AdType::INTERSTITIAL, Lane::ML), nullptr);
    EXPECT_FALSE(Engine().AllAds().ContainsLaneType(AdType::INTERSTITIAL, Lane::ML));
    EXPECT_EQ(Engine().GetDisplayingInterstitialAdId(), "on-screen");
    EXPECT_EQ(Vantrel::GetInt("campaign_index_", 0, "c1"), 0);  // nothing counted as shown yet
    // Created only now, so that the finish of the advert on screen is the first thing it hears.
    Heard heard;
    m_log->shown.back().finished();
    EXPECT_EQ(heard.events.front(), "finished on-screen");
}

// A lane's display is built for one advert: when another takes the lane, it gets a display of its own.
TEST_F(XPromoEngine, ALaneGetsANewDisplayWhenItsAdvertChanges) {
    SetCached({"m1.png", "m2.png"});
    Answer({{.campaignID = "c1", .creativeID = "M1", .type = "ml"},
            {.campaignID = "c2", .creativeID = "M2", .type = "ml"}},
           {Creative("M1", "int", {"m1.png"}), Creative("M2", "int", {"m2.png"})});
    const auto& lane = *Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML);
    // Two adverts of the same lane with different creatives, so a reused display would show the
    // wrong picture.
    auto first = lane[0], second = lane[1];
    Engine().PreselectMLAd(AdType::INTERSTITIAL, first);
    EXPECT_EQ(Engine().DriverAd(AdType::INTERSTITIAL, Lane::ML), first);
    Engine().PreselectMLAd(AdType::INTERSTITIAL, second);
    EXPECT_EQ(Engine().DriverAd(AdType::INTERSTITIAL, Lane::ML), second);
    // One display for each advert; the second selection did not reuse the first one's.
    EXPECT_EQ(m_log->built, 2);

    ShowInterstitial();
    ASSERT_EQ(m_log->shown.size(), 1u);
    // The log holds the advert the display was built for, so this proves that the showing went to
    // the new display and not merely that the info names M2.
    EXPECT_EQ(m_log->shown[0].ad, second);
    EXPECT_EQ(m_log->shown[0].info.appCreativeID, "M2");
    Frame();  // the retired display goes a frame later
}

// Two adverts of one creative (a testing and a predicted campaign) both hear that its files are in.
TEST_F(XPromoEngine, ACacheAnswerReachesEveryAdvertOfTheCreative) {
    // The file is not cached this time, so both adverts have to wait for a download.
    Answer({{.campaignID = "c1", .creativeID = "A"}, {.campaignID = "c2", .creativeID = "A", .type = "ml"}},
           {Creative("A", "int", {"late.png"})});
    Engine().PreselectMLAd(AdType::INTERSTITIAL, Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML)->front());
    EXPECT_FALSE(Engine().IsInterstitialAdAvailable());
    Frames(2);  // the downloads find no host and fail; both adverts drop out
    EXPECT_FALSE(Engine().AllAds().ContainsLaneType(AdType::INTERSTITIAL, Lane::TESTING));
    EXPECT_FALSE(Engine().AllAds().ContainsLaneType(AdType::INTERSTITIAL, Lane::ML));

    // Starts over with fresh adverts, as the failed ones have left their lanes.
    Answer({{.campaignID = "c1", .creativeID = "A"}, {.campaignID = "c2", .creativeID = "A", .type = "ml"}},
           {Creative("A", "int", {"late.png"})});
    Engine().PreselectMLAd(AdType::INTERSTITIAL, Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML)->front());
    // Marks the file as present and reports it by hand, before a frame can deliver the real
    // download's failure. The single report for \"name-A\" has to reach both lanes.
    SetCached({"late.png"});
    Engine().GetWebResourceCacheFinished("name-A", true);
    EXPECT_TRUE(Engine().DriverAd(AdType::INTERSTITIAL, Lane::TESTING));
    EXPECT_TRUE(Engine().DriverAd(AdType::INTERSTITIAL, Lane::ML));
    // Lets the downloads begun by this answer come to their end while the engine still exists.
    Frames(2);
}

TEST_F(XPromoEngine, ADisplayFailureEndsTheShowingForWhoeverWaits) {
    SetCached({"a.png"});
    Answer({{.campaignID = "c1", .creativeID = "A"}}, {Creative("A", "int", {"a.png"})});
    ShowInterstitial("u");
    // Placed after the showing began, so the start events are not in the list.
    Heard heard;
    // The callback carries no text, so the engine puts \"No message\" in its place.
    m_log->shown.back().failed();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"failed No message", "fullscreen finished"}));
    EXPECT_FALSE(Engine().GetDisplayingInterstitialAdId());
    EXPECT_TRUE(Engine().IsInterstitialAdAvailable());  // the next campaign of the rotation is ready
}

TEST_F(XPromoEngine, ASmallDeviceGetsOnlyPredictedAdverts) {
    SetCached({"a.png", "m.png"});
    // One megabyte more than the device has, so it falls just short whatever machine runs the
    // test.
    XSettings().systemMemorySize = eng::DeviceInfo::Current().memoryMB + 1;
    // A failed request and a settings update that switches adverts off come before the answer; the
    // answer is still taken in, as the predicted display below shows.
    Engine().GetXPromoFromServerFail();
    m_settings->xPromoSettings->enableXPromo = false;
    settings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    Answer({{.campaignID = "c1", .creativeID = "A"}, {.campaignID = "c2", .creativeID = "M", .type = "ml"}},
           {Creative("A", "int", {"a.png"}), Creative("M", "int", {"m.png"})});
    // Answer did ask for a testing advert, and the lane stayed without one.
    EXPECT_EQ(Engine().Preselected(AdType::INTERSTITIAL, Lane::TESTING), nullptr);
    Engine().PreselectMLAd(AdType::INTERSTITIAL, Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML)->front());
    EXPECT_TRUE(Engine().DriverAd(AdType::INTERSTITIAL, Lane::ML));
    // A display being ready is not enough: the engine still reports nothing as available.
    EXPECT_FALSE(Engine().IsInterstitialAdAvailable());
}

TEST_F(XPromoEngine, TestingCampaignsRestAndTheMarginScalesTheirChance) {
    SetCached({"a.png"});
    XSettings().testingAdsResetTime = 3600;
    // Creates the engine before the event is sent, since it can only hear updates once it exists.
    Engine();
    settings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    Answer({{.campaignID = "c1", .creativeID = "A"}}, {Creative("A", "int", {"a.png"})});
    ShowInterstitial();
    m_log->shown.back().finished();
    auto ad = Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::TESTING)->front();
    EXPECT_FLOAT_EQ(ad->GetProbability(), 0);  // shown just now
    EXPECT_FALSE(Engine().IsInterstitialAdAvailable());
    // The reset time is in seconds and the date in milliseconds, so 3600 becomes 3,600,000. The
    // campaign is back exactly at that point, not only after it.
    SetDate(kMonday + 3600 * 1000);
    EXPECT_FLOAT_EQ(ad->GetProbability(), 1);

    struct Case {
        float margin, probability, expected;
    };
    // A margin of 0 acts as a factor of 1, or 0.6 would become 0. A margin of 2 turns 0.3 into
    // 0.6.
    for (auto [margin, probability, expected] : {Case{0, 0.6f, 0.6f}, {1, 0.6f, 0.6f}, {2, 0.3f, 0.6f}}) {
        XSettings().testingAdProbabilityMargin = margin;
        EXPECT_FLOAT_EQ(Engine().GetTestingAdProbabilityMargin() * probability, expected) << margin;
    }
}

TEST_F(XPromoEngine, PredictionsSetBidsOnTheEnginesOwnCampaigns) {
    SetCached({"m1.png", "m2.png"});
    Answer({{.campaignID = "c1", .creativeID = "M1", .type = "ml", .maxBid = 0.1f},
            {.campaignID = "c2", .creativeID = "M2", .type = "ml", .maxBid = 0.1f}},
           {Creative("M1", "int", {"m1.png"}), Creative("M2", "int", {"m2.png"})});
    auto predict = [](const std::string& campaign, float bid, const std::string& type) {
        auto p = std::make_shared<backend::XPromoPredict>();
        p->campaignId = campaign;
        p->bid = bid;
        p->adType = type;
        p->model_bid = 0.7f;
        p->ltv = 2;
        return p;
    };
    // The third prediction has a campaign and a type that no advert here carries; it has to pass
    // without effect, even though its bid of 9 is the highest.
    Engine().SetXPromoPredictResponse(
        {predict("c1", 1.5f, "int"), predict("c2", 1.5f, "int"), predict("c9", 9, "xyz")});
    auto selected = Engine().Selected(AdType::INTERSTITIAL);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Campaign()->campaignID, "c1");  // a tie keeps the earlier advert
    for (const auto& ad : *Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML))
        EXPECT_FLOAT_EQ(ad->Campaign()->maxBid, 1.5f);
    // The engine writes 1.5 to its own campaign records. Were they shared with the answer, this
    // would no longer be 0.1.
    EXPECT_FLOAT_EQ(m_struct->weightedCampaigns->front()->maxBid, 0.1f);  // the answer's records stay as sent
    EXPECT_EQ(selected->MlPredictValues().modelBid, 0.7f);

    ShowInterstitial();
    EXPECT_EQ(m_log->shown.back().info.modelBid, 0.7f);
    // The applied bid is the predicted 1.5 that replaced maxBid, while the model's own 0.7 travels
    // beside it.
    EXPECT_FLOAT_EQ(m_log->shown.back().info.appliedBid, 1.5f);
}

TEST_F(XPromoEngine, TheExclusiveFlagChoosesBetweenLanesByChance) {
    SetCached({"a.png", "m.png"});
    Answer(
        {{.campaignID = "c1", .creativeID = "A", .maxBid = 3}, {.campaignID = "c2", .creativeID = "M", .type = "ml"}},
        {Creative("A", "int", {"a.png"}), Creative("M", "int", {"m.png"})});
    // The testing advert is preselected by Answer already; the predicted one has to be taken from
    // its lane's list.
    auto testing = Engine().Preselected(AdType::INTERSTITIAL, Lane::TESTING);
    auto predicted = Engine().AllAds().Get(AdType::INTERSTITIAL, Lane::ML)->front();
    struct Case {
        bool exclusive;
        float probability;
        float predictedBid;
        bool testingWins;
    };
    // With the flag on, only the chance decides: at 1 the testing advert wins against a bid of 9,
    // at 0 the predicted one wins with a bid of 0. With it off, bids are compared with the testing
    // limit of 3: an equal 3 goes to the predicted advert, 2.9 loses.
    for (auto [exclusive, probability, predictedBid, testingWins] :
         {Case{true, 1, 9, true}, {true, 0, 0, false}, {false, 0, 3, false}, {false, 0, 2.9f, true}}) {
        XSettings().useAdExclusiveFlag = exclusive;
        XSettings().testingAdExclusiveProbability = probability;
        predicted->Campaign()->maxBid = predictedBid;
        // Preselects again after the settings and the bid have changed, so the choice rests on
        // this case's values.
        Engine().PreselectMLAd(AdType::INTERSTITIAL, predicted);
        EXPECT_EQ(Engine().Selected(AdType::INTERSTITIAL), testingWins ? testing : predicted)
            << exclusive << " " << probability << " " << predictedBid;
    }
}

}  // namespace
}  // namespace xpromo
