/*
 * Checks that a rewarded advert request ends in the right result, given once. Ask sends the
 * request and gathers the answers in a vector, so a second answer would show up; Watch plays the
 * service's side by raising the open, reward and close events. With an advert loaded the request
 * shows it at once; without one a RewardAdBlocker opens, retries for a while and gives up, unless
 * the settings switch it off and the failure comes back directly. Results that depend on a delay
 * appear only after RunFor.
 */
#include "ads/AdsFixture.h"
#include "ads/ui/RewardAdBlocker.h"

namespace {

using ads::VideoResult;
using M = eng::AdMediation;

class RewardedAdvertTest : public test::AdsFixture {
protected:
    /// Asks for a rewarded advert and collects every result it gets.
    void Ask(std::vector<VideoResult>& into, const std::string& location = "turboButton") {
        // The callback keeps a reference, so the vector has to live until the request is answered.
        m_ads->ShowRewardAdAd(location, [&into](VideoResult r) { into.push_back(r); });
    }
    void Watch(bool rewardFirst) {
        const auto info = test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO);
        M::RewardedOpened.Raise(info);
        // The reward may come before the close or, raised by the test itself, after it; false with
        // no later reward is a skipped advert.
        if (rewardFirst) M::RewardedRewarded.Raise("turboButton", info);
        M::RewardedClosed.Raise(info);
    }
};

TEST_F(RewardedAdvertTest, PaysOnceForAWatchedAdvertAndNeverForASkippedOne) {
    StartAds();
    struct Case {
        bool rewarded;
        double rewardAfter;  // seconds after the close; < 0 for a reward before it
        VideoResult expected;
    };
    for (auto [rewarded, rewardAfter, expected] : {Case{true, -1, VideoResult::Finished},
                                                   {true, 0.3, VideoResult::Finished},
                                                   {false, 0, VideoResult::Skipped}}) {
        m_mediation->RewardedLoaded();
        std::vector<VideoResult> results;
        Ask(results);
        ASSERT_EQ(m_mediation->shown.back(), "turboButton");
        Watch(rewarded && rewardAfter < 0);
        if (rewarded && rewardAfter >= 0) {
            RunFor(rewardAfter);
            M::RewardedRewarded.Raise("turboButton", test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO));
        }
        // The close does not settle the result by itself: a reward 0.3 seconds later still pays.
        // This second of running time lets the skip be decided and would also bring out a double
        // payment.
        RunFor(1);
        EXPECT_EQ(results, std::vector<VideoResult>{expected}) << rewarded << " " << rewardAfter;
        EXPECT_FALSE(ads::AdSystemBase::IsAdShowing());
    }
}

TEST_F(RewardedAdvertTest, ARewardAfterTheSkipDoesNotPayTheNextSkippedAdvert) {
    StartAds();
    m_mediation->RewardedLoaded();
    std::vector<VideoResult> first, second;
    Ask(first);
    Watch(false);
    RunFor(1);
    // By now the first request is answered as skipped. A reward this late must be dropped, not
    // kept as a mark that the next close would take for its own.
    M::RewardedRewarded.Raise("turboButton", test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO));
    m_mediation->RewardedLoaded();
    Ask(second);
    Watch(false);
    RunFor(1);
    EXPECT_EQ(first, std::vector<VideoResult>{VideoResult::Skipped});
    EXPECT_EQ(second, std::vector<VideoResult>{VideoResult::Skipped});
}

TEST_F(RewardedAdvertTest, AShowFailureLoadsTheNextAdvert) {
    StartAds();
    m_mediation->RewardedLoaded();
    const int loads = m_mediation->rewardedLoads;
    std::vector<VideoResult> results;
    // With no blocker the failure goes straight to the callback, so the result is there without
    // any time being run.
    m_document->adSettings->rewardAdBlockerSettings->enabled = false;
    Ask(results);
    M::RewardedShowFailed.Raise({1022, "Show failed"}, test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO));
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Failed});
    EXPECT_EQ(m_mediation->rewardedLoads, loads + 1);
}

TEST_F(RewardedAdvertTest, NoFillAlwaysEndsInOneResult) {
    StartAds();
    // Without a blocker the answer comes at once.
    m_document->adSettings->rewardAdBlockerSettings->enabled = false;
    std::vector<VideoResult> withoutBlocker;
    Ask(withoutBlocker);
    EXPECT_EQ(withoutBlocker, std::vector<VideoResult>{VideoResult::Failed});
    EXPECT_EQ(Sent("NO_FILL"), 1);

    // With one it gives up about six seconds later: five of retries, at least one of overtime.
    m_document->adSettings->rewardAdBlockerSettings->enabled = true;
    std::vector<VideoResult> withBlocker;
    Ask(withBlocker);
    ASSERT_NE(Open<ads::RewardAdBlocker>(), nullptr);
    RunFor(5.5);
    EXPECT_TRUE(withBlocker.empty());
    RunFor(1);
    EXPECT_EQ(withBlocker, std::vector<VideoResult>{VideoResult::Failed});
    Frame();
    EXPECT_EQ(Open<ads::RewardAdBlocker>(), nullptr);
}

TEST_F(RewardedAdvertTest, TheBlockerShowsAnAdvertThatLoadsInTimeAndGivesUpOnOneThatLoadsLate) {
    StartAds();
    std::vector<VideoResult> inTime;
    Ask(inTime);
    RunFor(2);
    m_mediation->RewardedLoaded();  // the load report lets the due retry show it
    RunFor(1.1);
    ASSERT_EQ(m_mediation->shown.size(), 1u);
    M::RewardedOpened.Raise(test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO));
    Frame();
    EXPECT_EQ(Open<ads::RewardAdBlocker>(), nullptr);
    Watch(true);
    EXPECT_EQ(inTime, std::vector<VideoResult>{VideoResult::Finished});

    std::vector<VideoResult> late;
    Ask(late);
    RunFor(5.2);  // past its duration: the blocker is finishing
    EXPECT_TRUE(late.empty());
    // During the overtime a load no longer helps the request: the report itself ends the wait with
    // Failed, with no time run in between.
    m_mediation->RewardedLoaded();
    EXPECT_EQ(late, std::vector<VideoResult>{VideoResult::Failed});
    Frame();
    EXPECT_EQ(Open<ads::RewardAdBlocker>(), nullptr);
}

TEST_F(RewardedAdvertTest, ANoInternetFailureEndsTheWaitAtOnce) {
    StartAds();
    std::vector<VideoResult> results;
    Ask(results);
    // Code 520 becomes FailedNoInternet, where 1022 above gives a plain Failed, and it cuts the
    // blocker's retries short.
    M::RewardedShowFailed.Raise({520, "offline"}, test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO));
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::FailedNoInternet});
    Frame();
    EXPECT_EQ(Open<ads::RewardAdBlocker>(), nullptr);
}

TEST_F(RewardedAdvertTest, ASecondRequestAnswersTheFirstAndAskingFromTheCallbackKeepsTheNewCaller) {
    StartAds();
    std::vector<VideoResult> first, second, third;
    Ask(first);
    Ask(second);
    EXPECT_EQ(first, std::vector<VideoResult>{VideoResult::Failed});
    Frame();
    int blockers = 0;
    // The replaced blocker may still be among the children while it is being destroyed, so such
    // ones are left out of the count.
    for (eng::Object* child : Canvas().Children())
        blockers += child->Get<ads::RewardAdBlocker>() && !child->IsDestroying();
    EXPECT_EQ(blockers, 1);

    // The second caller asks again from its own callback: that new request is the one left waiting.
    m_ads->ShowRewardAdAd("turboButton", [&](VideoResult r) {
        second.push_back(r);
        // Asking from inside the callback works only if the system lets go of its stored callback
        // before calling it; clearing it afterwards would throw away this new request.
        Ask(third);
    });
    m_mediation->RewardedLoaded();
    RunFor(1.1);
    ASSERT_FALSE(m_mediation->shown.empty());
    Watch(true);
    // Failed comes from the Ask that the lambda's request replaced, Finished from the advert just
    // watched.
    EXPECT_EQ(second, (std::vector<VideoResult>{VideoResult::Failed, VideoResult::Finished}));
    EXPECT_TRUE(third.empty());
    EXPECT_TRUE(m_ads->RewardVideos().IsCallbackPending()) << "the request made from the callback waits for its advert";
}

}  // namespace
