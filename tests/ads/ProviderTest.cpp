/*
 * Runs the adverts manager against a scripted mediation service and checks which calls reach that
 * service and which analytics events go out. A test starts the manager with StartAds, raises the
 * mediation's events by hand as the service would, and lets time pass with RunFor, so loads,
 * retries and late answers come in an exact order. The service's counters add up over a test, so a
 * check compares with an earlier count or sets one back. Load times are measured on a record
 * alone, by the epoch clock.
 */
#include "ads/AdsFixture.h"
#include "ads/manager/AdsAnswers.h"
#include "ads/providers/AdsProviderIS.h"
#include "ads/providers/ISImpressionDataWrapper.h"

#include "platform/scene/Time.h"

#include <regex>

namespace {

using M = eng::AdMediation;

class ProviderTest : public test::AdsFixture {
protected:
    void Ms(int64_t milliseconds) { m_clock.SetEpochMs(m_clock.EpochMs() + milliseconds); }
};

// Each round starts a manager with other waterfalls. A name without a provider is passed over, so
// {"Other", "IronSource"} still finds the service, while {"Other"} alone leaves the system without
// one. Names match by exact case: "ironsource" finds nothing.
TEST_F(ProviderTest, WaterfallsChooseTheServiceOnceAndSharedByTheSystems) {
    struct Case {
        std::vector<std::string> interstitial, reward;
        bool interstitialServed, rewardServed;
    };
    for (const auto& [interstitial, reward, intServed, rewardServed] :
         {Case{{"IronSource"}, {"IronSource"}, true, true}, Case{{"Other", "IronSource"}, {"Other"}, true, false},
          Case{{}, {"ironsource"}, false, false}}) {
        m_document->adPlacementProviderWaterfall->interstitial = interstitial;
        m_document->adPlacementProviderWaterfall->reward = reward;
        // The scripted service outlives the rounds, so its count starts again to show one init per
        // manager, however many systems share the provider.
        m_mediation->inits = 0;
        ads::AdsManager& manager = StartAds();
        EXPECT_EQ(manager.Interstitials().Provider() != nullptr, intServed);
        EXPECT_EQ(manager.RewardVideos().Provider() != nullptr, rewardServed);
        EXPECT_EQ(manager.Providers().size(), 1u) << "the banner list always names the service";
        EXPECT_EQ(m_mediation->inits, 1);
        if (intServed) EXPECT_EQ(manager.Interstitials().Provider(), manager.Banners().Provider());
        eng::Object::Destroy(manager.Owner());
        Frame();
    }
}

TEST_F(ProviderTest, ConsentIsPassedOnlyOnceThePlayerHasAnswered) {
    StartAds();
    m_ads->SetConsent(true);
    EXPECT_TRUE(m_mediation->consents.empty()) << "nothing is passed before the player has answered";
}

TEST_F(ProviderTest, FailedLoadsRetryAfterDoublingWaitsAndAReadyAdvertResetsThem) {
    StartAds();
    const int first = m_mediation->interstitialLoads;
    for (double wait : {2.0, 4.0, 8.0}) {
        M::InterstitialLoadFailed.Raise({509, "No fill"});
        RunFor(wait - 0.1);
        EXPECT_EQ(m_mediation->interstitialLoads, first) << wait;
        RunFor(0.2);
        EXPECT_EQ(m_mediation->interstitialLoads, first + 1) << wait;
        // Takes the retry back out of the count, so every round can compare with the same first
        // value.
        --m_mediation->interstitialLoads;
    }
    m_mediation->InterstitialLoaded();
    m_mediation->interstitialReady = false;
    M::InterstitialLoadFailed.Raise({509, "No fill"});
    // A fourth wait in the row would be 16 seconds; a load within 2.1 shows that the ready advert
    // put it back to 2.
    RunFor(2.1);
    EXPECT_EQ(m_mediation->interstitialLoads, first + 1);
    // On a paused game the wait stands still, and goes on when time runs again.
    eng::Time::SetScale(0);
    // Second failure since the reset, so the wait is 4 seconds. None of the ten paused seconds
    // count towards it, and 4.1 running ones are then enough.
    M::InterstitialLoadFailed.Raise({509, "No fill"});
    RunFor(10);
    EXPECT_EQ(m_mediation->interstitialLoads, first + 1);
    eng::Time::SetScale(1);
    RunFor(4.1);
    EXPECT_EQ(m_mediation->interstitialLoads, first + 2);
}

TEST_F(ProviderTest, ABannerAskedForBeforeTheServiceIsReadyLoadsOnceItIs) {
    StartAds(false);
    m_ads->EnableBannerAds(true);
    RunFor(5.1);
    // The banner counts as loading though the service has been asked for nothing yet: the request
    // is kept until FinishInit.
    EXPECT_TRUE(m_ads->Banners().IsBannerLoadingOrShowing());
    EXPECT_EQ(m_mediation->bannerLoads, 0);
    m_mediation->FinishInit();
    EXPECT_EQ(m_mediation->bannerLoads, 1);
    M::BannerLoaded.Raise(test::ScriptedMediation::Info(M::UNIT_BANNER));
    ASSERT_NE(m_ads->Banners().CloseButton(), nullptr);
    EXPECT_TRUE(m_ads->Banners().CloseButton()->ActiveSelf());

    // The no-ads product takes the banner and its button away, and the next interstitial is refused.
    ads::AdsAnswers::SetNoAdsSource([] { return true; });
    m_ads->HandleProductsStateUpdated();
    EXPECT_EQ(m_mediation->bannerDestroys, 1);
    EXPECT_FALSE(m_ads->Banners().CloseButton()->ActiveSelf());
    int calls = 0;
    m_ads->TryToShowInterstitial("completeStage", [&calls] { ++calls; }, false);
    // A refused interstitial still calls back, exactly once, so a caller that waits for it can go
    // on.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Sent("ADS_NOT_ENABLED"), 1);
}

TEST_F(ProviderTest, ABannerThatLoadsAfterBannersWereSwitchedOffTakesItsCloseButtonAlong) {
    StartAds();
    m_ads->EnableBannerAds(true);
    RunFor(5.1);
    ASSERT_EQ(m_mediation->bannerLoads, 1);
    M::BannerLoaded.Raise(test::ScriptedMediation::Info(M::UNIT_BANNER));
    ASSERT_NE(m_ads->Banners().CloseButton(), nullptr);
    EXPECT_TRUE(m_ads->Banners().CloseButton()->ActiveSelf());

    // Switched off and on again: a new load goes out, and is switched off before it comes back.
    m_ads->EnableBannerAds(false);
    m_ads->EnableBannerAds(true);
    ASSERT_EQ(m_mediation->bannerLoads, 2);
    m_ads->EnableBannerAds(false);
    // The report belongs to a load that is no longer wanted. It must neither show the button again
    // nor leave the system in its loading state, which would hold back the load asked for below.
    M::BannerLoaded.Raise(test::ScriptedMediation::Info(M::UNIT_BANNER));
    EXPECT_FALSE(m_ads->Banners().CloseButton()->ActiveSelf()) << "no cross over a banner that is not there";
    EXPECT_FALSE(m_ads->Banners().IsBannerLoadingOrShowing());
    // Banners wanted again: the next load goes out.
    m_ads->EnableBannerAds(true);
    EXPECT_EQ(m_mediation->bannerLoads, 3);
}

TEST_F(ProviderTest, LoadTimesLeaveOutOnlyThePausedTimeInsideTheLoad) {
    struct Case {
        int64_t pauseAt, pauseFor, readyAt, expected;  // ms after the load started; pauseAt < 0: before it
    };
    for (auto [pauseAt, pauseFor, readyAt, expected] :
         {Case{2000, 10000, 15000, 5000}, Case{-3000, 5000, 4000, 2000}, Case{1000, 0, 3000, 3000}}) {
        ads::ISImpressionDataWrapper record;
        const int64_t start = m_clock.EpochMs();
        if (pauseAt < 0) {
            record.NotifyPause(true);
            Ms(-pauseAt);
            record.StartLoad();
            // The pause began 3000 ms before the load and lasts 5000, so 2000 ms of it fall
            // inside.
            Ms(pauseFor + pauseAt);
            record.NotifyPause(false);
        } else {
            record.StartLoad();
            Ms(pauseAt);
            record.NotifyPause(true);
            Ms(pauseFor);
            record.NotifyPause(false);
        }
        // Sets the moment of readiness from the load's start, whatever the pauses used up. First
        // case: 15000 - 10000 paused = 5000; second: 4000 - 2000 = 2000.
        m_clock.SetEpochMs(start + (pauseAt < 0 ? -pauseAt : 0) + readyAt);
        record.AdLoaded(test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL));
        EXPECT_EQ(record.GetLoadDuration(), expected) << pauseAt << " " << pauseFor;
    }
    ads::ISImpressionDataWrapper empty;
    EXPECT_EQ(empty.GetRevenue(), 0);
    EXPECT_EQ(empty.GetJsonRepresentation(), "empty");
    EXPECT_EQ(ads::AdsProviderIS::GetAdFormatStandard("rewarded_video"), "reward");
    EXPECT_EQ(ads::AdsProviderIS::GetAdFormatStandard("native"), "native");
}

TEST_F(ProviderTest, AMediatedAdvertSendsItsImpressionRecordsAndOwnIdsAreMd5) {
    StartAds();
    m_mediation->RewardedLoaded();
    EXPECT_EQ(Sent("ad_impression_loaded"), 1);
    m_ads->ShowRewardAdAd("turboButton", nullptr);
    EXPECT_EQ(Sent("ad_impression_early"), 1);
    M::ImpressionData.Raise(test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO));
    // The quotes are part of the text looked for, so that ad_impression_loaded and
    // ad_impression_early are not counted here.
    EXPECT_EQ(Sent("\"ad_impression\""), 1);
    const std::string a = ads::AdSystemBase::GenerateUniqueAdId("XPromoRV");
    EXPECT_TRUE(std::regex_match(a, std::regex("[0-9A-F]{32}"))) << a;
    EXPECT_NE(a, ads::AdSystemBase::GenerateUniqueAdId("XPromoRV"));
}

}  // namespace
