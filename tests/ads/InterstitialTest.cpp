/*
 * Checks when an interstitial may be shown and that the caller's callback runs exactly once,
 * whatever the outcome. The first tests put questions straight to the show rules with altered
 * settings and a clock moved by hand. The later ones go through TryToShowInterstitial and play the
 * service's part by raising its events. Callbacks are counted, so a lost call and a doubled one
 * both fail.
 */
#include "ads/AdEvents.h"
#include "ads/AdsFixture.h"
#include "ads/ui/ClearInterstitialPopUp.h"

namespace {

using M = eng::AdMediation;

class InterstitialTest : public test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Past every start delay: the engine's clock has run for a while.
        RunFor(0.1);
    }
    // Moves the wall clock without running a frame, which lets cool-downs be tested to the
    // millisecond. Pop-ups and delays need RunFor instead.
    void Ms(int64_t milliseconds) { m_clock.SetEpochMs(m_clock.EpochMs() + milliseconds); }
    // The callback keeps a reference, so the counter must outlive the request it is given to.
    std::function<void()> Count(int& calls) {
        return [&calls] { ++calls; };
    }
    void Close() {
        const auto info = test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL);
        M::InterstitialOpened.Raise(info);
        M::InterstitialClosed.Raise(info);
    }
};

TEST_F(InterstitialTest, EachShowRuleRefusesWithItsCause) {
    StartAds();
    const ads::AdsCheckCanShow& rules = m_ads->Interstitials().ShowRules();
    // Kept so that each case starts from the same settings and the last check can put them back.
    const auto original = m_document->adSettings;
    using Arrange = std::function<void(settings::GameSettings&, settings::InterstitialLocation&)>;
    struct Case {
        const char* name;
        Arrange arrange;
        std::string location;
        std::string cause;
    };
    const std::vector<Case> cases = {
        {"start delay", [](auto& d, auto&) { d.adSettings->interstitialStartDelay = 60000; }, "completeStage",
         "START_DELAY"},
        {"first launch", [](auto& d, auto&) { d.adSettings->firstTimeInterstitialStartDelay = 60000; }, "completeStage",
         "START_DELAY"},
        {"disabled", [](auto&, auto& l) { l.canShow = false; }, "completeStage", "LOCATION_DISABLED"},
        {"unlisted", [](auto&, auto&) {}, "home", "LOCATION_NOT_FOUND"},
        {"no list", [](auto& d, auto&) { d.adSettings->interstitialLocationSettings.reset(); }, "completeStage",
         "LOCATION_NOT_FOUND"},
        {"no settings", [](auto& d, auto&) { d.adSettings.reset(); }, "completeStage", "LOCATION_NOT_FOUND"},
    };
    for (const Case& c : cases) {
        // Copying the settings copies only the pointers inside them. The location is therefore
        // copied as well; otherwise "disabled" would switch off the original's location for the
        // cases after it.
        m_document->adSettings = std::make_shared<settings::AdSettings>(*original);
        auto location =
            std::make_shared<settings::InterstitialLocation>(*original->interstitialLocationSettings->front());
        m_document->adSettings->interstitialLocationSettings = std::vector{location};
        // Runs after the copies are in place, because some cases remove the list or the settings
        // altogether.
        c.arrange(*m_document, *location);
        std::string cause;
        EXPECT_FALSE(rules.CanShowInterstitialAtLocation(c.location, false, cause, false)) << c.name;
        EXPECT_EQ(cause, c.cause) << c.name;
    }
    m_document->adSettings = original;
    std::string cause;
    // The restored settings allow the same location, which shows that the refusals came from the
    // changes and not from the set-up.
    EXPECT_TRUE(rules.CanShowInterstitialAtLocation("completeStage", false, cause, false));
}

TEST_F(InterstitialTest, CoolDownsRefuseUntilTheyHavePassed) {
    StartAds();
    auto& ads = *m_document->adSettings;
    ads.interstitialGlobalCoolDown = 1000;
    ads.rewardAdInterstitialCooldown = 1000;
    // The local variable named ads does not get in the way here: a name before :: is looked up
    // among namespaces and types only.
    const ads::AdsCheckCanShow& rules = m_ads->Interstitials().ShowRules();
    std::string cause;
    // Starts the rewarded gap at the present clock time. With a gap of 1000 the rule still refuses
    // at 1000 and allows at 1001.
    ads::AdEvents::SendRewardAdShownEvent("turboButton");
    EXPECT_FALSE(rules.CanShowInterstitialAtLocation("completeStage", true, cause, false));
    EXPECT_EQ(cause, "REWARD_AD_COOLDOWN") << "a consecutive interstitial waits for the rewarded gap too";
    Ms(1000);
    EXPECT_FALSE(rules.CanShowInterstitialAtLocation("completeStage", false, cause, false)) << "equal refuses";
    Ms(1);
    EXPECT_TRUE(rules.CanShowInterstitialAtLocation("completeStage", false, cause, false));

    // Switches the rewarded gap off, so that what follows measures the global one alone: 1500
    // after a show is past 1000.
    ads.rewardAdInterstitialCooldown = 0;
    ads::AdEvents::SendInterstitialAdShownEvent("completeStage");
    Ms(1500);
    EXPECT_TRUE(rules.CanShowInterstitialAtLocation("completeStage", false, cause, false));
    // The factor would make the gap 2000, yet it stays 1000 here because consent is still
    // unanswered.
    m_document->gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 2;
    EXPECT_EQ(rules.GetInterstitialGlobalCoolDown(), 1000) << "before the consent question is answered";
    ads::AdEvents::SendInterstitialAdShownEvent("completeStage");
    EXPECT_FALSE(rules.CanShowInterstitialAtLocation("completeStage", false, cause, false));
    EXPECT_EQ(cause, "GLOBAL_COOLDOWN");
    EXPECT_TRUE(rules.CanShowInterstitialAtLocation("completeStage", false, cause, true)) << "skipped cool-downs";
}

TEST_F(InterstitialTest, TheCallerHearsOnceAtTheRefusalTheCloseOrTheFailure) {
    StartAds();
    int refused = 0, shown = 0, failed = 0;
    // An unlisted location is refused inside the call, so the callback has run by the time it
    // returns.
    m_ads->TryToShowInterstitial("home", Count(refused), false);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Sent("LOCATION_NOT_FOUND"), 1);

    m_mediation->InterstitialLoaded();
    m_ads->TryToShowInterstitial("completeStage", Count(shown), false);
    ASSERT_EQ(m_mediation->shown, std::vector<std::string>{"completeStage"});
    // Being shown is not the end: the callback waits for the close.
    EXPECT_EQ(shown, 0);
    int whileShowing = 0;
    // From this event on an advert counts as showing, so the next request is refused with its own
    // cause.
    M::InterstitialOpened.Raise(test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL));
    m_ads->TryToShowInterstitial("completeStage", Count(whileShowing), false);
    EXPECT_EQ(Sent("AD_SHOWING_ALREADY"), 1);
    M::InterstitialClosed.Raise(test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(whileShowing, 1);
    EXPECT_EQ(m_stats->GetInterstitialsWatched(), 1);

    // Together with the millisecond below, this keeps the show just finished from refusing the
    // next one at the same location.
    m_document->adSettings->interstitialLocationSettings->front()->cooldown = -1;
    Ms(1);
    m_mediation->InterstitialLoaded();
    m_ads->TryToShowInterstitial("completeStage", Count(failed), false);
    M::InterstitialShowFailed.Raise({1022, "Show failed"}, test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ads::AdSystemBase::IsAdShowing());
    // Runs on for a second to catch a late second call. Four requests must give 4 in total.
    RunFor(1);
    EXPECT_EQ(refused + shown + failed + whileShowing, 4);
}

TEST_F(InterstitialTest, NoFillWaitsForTheClearPopUpOnlyWhenThereIsOne) {
    for (bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate);
        StartAds(true, withTemplate);
        int calls = 0;
        m_ads->TryToShowInterstitial("completeStage", Count(calls), false);
        // Without the pop-up nothing could release the caller later, so it is answered at once.
        EXPECT_EQ(calls, withTemplate ? 0 : 1);
        RunFor(0.6);
        if (withTemplate) {
            auto* popup = Open<ads::ClearInterstitialPopUp>();
            ASSERT_NE(popup, nullptr);
            popup->OnClosePressed();
            RunFor(1);
        }
        EXPECT_EQ(calls, 1);
        // Each round needs a manager of its own; the frame after this lets the old one go before
        // the next is started.
        eng::Object::Destroy(m_ads->Owner());
        Frame();
    }
}

TEST_F(InterstitialTest, ALateCloseOfAnOldPopUpDoesNotReleaseANewerRequest) {
    StartAds();
    int first = 0, second = 0;
    m_ads->TryToShowInterstitial("completeStage", Count(first), false);
    // Lets the first request's pop-up open, so that there is an old one to close late.
    RunFor(0.6);
    auto* popup = Open<ads::ClearInterstitialPopUp>();
    ASSERT_NE(popup, nullptr);
    // A new request answers the waiting one, then waits itself; the old pop-up closes on its way out.
    m_ads->TryToShowInterstitial("completeStage", Count(second), false);
    EXPECT_EQ(first, 1);
    // Time for the old pop-up to finish closing. Its end must not answer the second request, which
    // is still waiting.
    RunFor(0.3);
    EXPECT_EQ(second, 0);
    m_mediation->InterstitialLoaded();
    // Passes no callback of its own; the effect checked is that the waiting second caller is
    // answered when it is replaced.
    m_ads->Interstitials().TryToShowInterstitial("completeStage", nullptr, true);  // a splash-like try
    EXPECT_EQ(second, 1) << "the replaced caller hears once";
}

TEST_F(InterstitialTest, ALoadFailureReleasesAWaitingCaller) {
    StartAds();
    int calls = 0;
    m_ads->TryToShowInterstitial("completeStage", Count(calls), false);
    EXPECT_EQ(calls, 0);
    // Arrives before the pop-up has opened. The caller is released now, and the pop-up must not
    // open afterwards.
    M::InterstitialLoadFailed.Raise({509, "No fill"});
    EXPECT_EQ(calls, 1);
    Frame();
    EXPECT_EQ(Open<ads::ClearInterstitialPopUp>(), nullptr);
}

}  // namespace
