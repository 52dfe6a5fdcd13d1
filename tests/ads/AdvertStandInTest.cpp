#include "ads/AdsFixture.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "desktop/services/AdvertStandIn.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"

namespace {

using ads::VideoResult;
using Adverts = eng::DeviceConfig::Adverts;

// The desktop's stand-in under the real ad systems, moved on by the engine's frames.
class AdvertStandInTest : public test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        auto standIn = std::make_unique<desktop::AdvertStandIn>();
        // The raw pointer is taken before the move, for the checks and for Tap.
        m_standIn = standIn.get();
        eng::AdMediation::SetBackend(std::move(standIn));
        eng::Engine::Get().AddSystem<Clock>();
        // With the blocker off, a rewarded request that cannot be filled is answered at once and
        // not retried.
        m_document->adSettings->rewardAdBlockerSettings->enabled = false;
    }
    struct Clock : eng::EngineSystem {
        void OnPhase(eng::FramePhase phase) override {
            if (phase == eng::FramePhase::Completions)
                desktop::AdvertStandIn::Current()->Tick(eng::Time::UnscaledDelta());
        }
    };
    /// Presses the advert's control of that name, as a tap does.
    bool Tap(std::string_view name) {
        eng::Object* advert = m_standIn->AdvertObject();
        // A missing advert, control or button makes Tap return false and does not crash the test.
        eng::Object* control = advert ? advert->FindDeep(name) : nullptr;
        auto* button = control ? control->Get<eng::Button>() : nullptr;
        if (!button) return false;
        button->Press();
        return true;
    }

    desktop::AdvertStandIn* m_standIn = nullptr;
};

TEST_F(AdvertStandInTest, AnAdvertHaltsTheGameAndRewardsOnlyWhenWatchedToTheEnd) {
    StartAds(false);
    RunFor(1.5);  // initialised after the call returned, then loaded after a delay
    ASSERT_TRUE(m_standIn->IsInitialised());
    ASSERT_TRUE(m_ads->CanShowRewardAd("turboButton"));
    struct Case {
        Adverts behaviour;
        bool dismiss;
        VideoResult expected;
    };
    for (auto [behaviour, dismiss, expected] : {Case{Adverts::Fill, false, VideoResult::Finished},
                                                {Adverts::Fill, true, VideoResult::Skipped},
                                                {Adverts::LateReward, false, VideoResult::Finished},
                                                {Adverts::Fail, false, VideoResult::Failed}}) {
        // The last digit of the trace tells whether the advert was dismissed; the digits before it
        // give the behaviour.
        SCOPED_TRACE(int(behaviour) * 10 + dismiss);
        m_standIn->SetBehaviour(behaviour);
        // Time for an advert to load under the behaviour just set; each round uses one up.
        RunFor(1.5);
        std::vector<VideoResult> results;
        m_ads->ShowRewardAdAd("turboButton", [&results](VideoResult r) { results.push_back(r); });
        // A failing advert never covers the screen, so only the result and the restored state are
        // checked for it.
        if (behaviour != Adverts::Fail) {
            ASSERT_TRUE(m_standIn->IsShowingFullScreen());
            EXPECT_TRUE(ads::AdSystemBase::IsAdShowing());
            RunFor(1);
            EXPECT_EQ(eng::Time::Scale(), 0) << "the game stands still under the advert";
            EXPECT_FALSE(eng::Engine::Get().HasFocus()) << "the advert has the focus";
            if (dismiss) EXPECT_TRUE(Tap("Dismiss"));
        }
        // Long enough for an undismissed advert to play out and for a late reward to arrive. The
        // list must then hold exactly one result.
        RunFor(6);
        EXPECT_EQ(results, std::vector<VideoResult>{expected});
        EXPECT_EQ(eng::Time::Scale(), 1);
        EXPECT_TRUE(eng::Engine::Get().HasFocus());
        EXPECT_FALSE(m_standIn->IsShowingFullScreen());
    }
}

TEST_F(AdvertStandInTest, WithoutFillTheLevelCanStillBeLeft) {
    // Set before the ad manager starts, so that the first load already finds no fill.
    m_standIn->SetBehaviour(Adverts::NoFill);
    StartAds(false);
    RunFor(3);
    std::vector<VideoResult> results;
    m_ads->ShowRewardAdAd("turboButton", [&results](VideoResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Failed});
    int finished = 0;
    m_ads->TryToShowInterstitial("completeStage", [&finished] { ++finished; }, false);
    RunFor(0.6);
    EXPECT_EQ(finished, 0) << "the player decides when to stop waiting";
    auto* popup = Open<ads::ClearInterstitialPopUp>();
    ASSERT_NE(popup, nullptr);
    // Closing the pop-up is what releases the caller: the count stays 0 until this press.
    popup->Owner().FindDeep("Dismiss")->Get<eng::Button>()->Press();
    RunFor(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(AdvertStandInTest, TheBannerComesAfterItsWaitAndGoesWhenSwitchedOff) {
    StartAds(false);
    m_ads->EnableBannerAds(true);
    RunFor(7);
    EXPECT_TRUE(m_standIn->IsBannerShowing());
    m_ads->EnableBannerAds(false);
    // The banner is gone a frame after the switch, whereas its arrival needed the wait above.
    Frame();
    EXPECT_FALSE(m_standIn->IsBannerShowing());
}

}  // namespace
