/*
 * Tests the usage counters and timers kept by the stats manager. Each Boot stands for one start of
 * the application on the same store, and the tests then move a fake clock by hand and send pause
 * and advert events, so the expected times are exact sums of the steps.
 */
#include "ads/AdEvents.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "platform/storage/Preferences.h"
#include "support/EngineFixture.h"

using core::UseStatsManager;

class UseStatsTest : public test::EngineFixture {
protected:
    /// One start of the application on the store as it is.
    std::unique_ptr<UseStatsManager> Boot() {
        // Saves what the last boot changed, including values a test set by hand, so that the new
        // manager loads it. The old save manager is then destroyed, so stats from an earlier boot
        // are read before the next call.
        if (m_save) m_save->Save();
        m_save = std::make_unique<core::SaveDataManager>();
        m_save->Initialise(nullptr);
        auto stats = std::make_unique<UseStatsManager>();
        stats->Initialise(m_save.get());
        return stats;
    }
    std::unique_ptr<core::SaveDataManager> m_save;
};

TEST_F(UseStatsTest, BootsAndVersions) {
    auto first = Boot();
    EXPECT_EQ(first->GetNumberOfBoots(), 1);
    EXPECT_EQ(first->GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(first->GetInstallTime(), m_clock.EpochMs());
    EXPECT_FALSE(first->GetHasBeenUpdated());
    auto second = Boot();
    EXPECT_EQ(second->GetNumberOfBoots(), 2);
    EXPECT_EQ(second->GetNumberOfBootsThisVersion(), 1);
    // Makes the store look as if an older version wrote it. The next boot sees another version:
    // the total goes on to 3, the counts for this version restart at 0 and the original version is
    // kept.
    m_save->SetString("original_install_version", "", "1.3.0.1000");
    m_save->SetString("current_install_version", "", "1.3.0.1000");
    m_save->SetInt("stats_session_count_this_version", "", 4);
    auto updated = Boot();
    EXPECT_EQ(updated->GetNumberOfBoots(), 3);
    EXPECT_EQ(updated->GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(updated->GetNumberOfSessionsThisVersion(), 0);
    EXPECT_TRUE(updated->GetHasBeenUpdated());
    EXPECT_EQ(m_save->GetString("original_install_version", "", ""), "1.3.0.1000");
}

TEST_F(UseStatsTest, SessionsAndTimeInFocus) {
    auto stats = Boot();
    EXPECT_EQ(stats->GetNumberOfSessions(), 0);
    m_clock.Advance(1.75);
    // Whole seconds are cut off, not rounded: 1.75 s gives 1.
    EXPECT_EQ(stats->GetAccumulativeSessionTimeSeconds(), 1);
    stats->DoOnApplicationPause(true);
    m_clock.Advance(60);  // away: not counted
    stats->DoOnApplicationPause(false);
    EXPECT_EQ(stats->GetNumberOfSessions(), 1);
    m_clock.Advance(3);
    EXPECT_EQ(stats->GetAccumulativeSessionTime(), 1750 + 3000);
    // The session ended at the pause, 60 s away plus 3 s back before now, hence 63000 ms.
    EXPECT_EQ(stats->GetLastSessionFinishedTimeStamp(), m_clock.EpochMs() - 63000);
}

TEST_F(UseStatsTest, OwnAdvertTimeIsNotGameplayTime) {
    auto stats = Boot();
    m_clock.Advance(2);
    ads::AdEvents::SendFullscreenAdStartedEvent();
    m_clock.Advance(5);
    ads::AdEvents::SendFullscreenAdFinishedEvent();
    m_clock.Advance(1);
    stats->DoOnApplicationPause(true);
    EXPECT_EQ(stats->GetSessionAdWatchedTime(), 5000);
    // 8 s pass in all; the 5 s between the advert events are taken out, leaving 2 + 1 = 3 s of
    // play.
    EXPECT_EQ(stats->GetSessionGameplayTime(), 3000);
}

TEST_F(UseStatsTest, AnAdvertFinishWithoutAStartIsIgnored) {
    auto stats = Boot();
    ads::AdEvents::SendFullscreenAdFinishedEvent();
    EXPECT_EQ(stats->GetSessionAdWatchedTime(), 0);
}

TEST_F(UseStatsTest, ANewAnalyticsSessionDropsTheAdvertInProgress) {
    std::string session = "s1";
    // The lambda reads the local variable by reference, so assigning "s2" later changes the
    // session under the running manager.
    UseStatsManager::SetSessionIdSource([&session] { return session; });
    auto stats = Boot();
    ads::AdEvents::SendFullscreenAdStartedEvent();
    m_clock.Advance(5);
    session = "s2";
    ads::AdEvents::SendFullscreenAdFinishedEvent();
    // The advert began in "s1", so its 5 s are dropped when it finishes in "s2", and they do not
    // turn into gameplay time either.
    EXPECT_EQ(stats->GetSessionAdWatchedTime(), 0);
    EXPECT_EQ(stats->GetSessionGameplayTime(), 0);
}
