/*
 * Sends analytics events through recording providers and checks sessions, the install event, open
 * events and pauses. Each test builds its own managers while the save data belongs to the fixture,
 * so a second manager in one test behaves like a later boot of the same install. Events kept open
 * reach the providers when they are closed or flushed, and m_sent keeps them in the order of
 * arrival.
 */
#include "analytics/events/GameSchemas.h"
#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "core/save/SaveDataManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace analytics;

// Keeps what it is handed, as an uploader would.
struct RecordingProvider : BaseProvider {
    explicit RecordingProvider(std::vector<eng::Table>& into) : m_into(into) {}
    void LogEventInternal(BaseSchema& event) override { m_into.push_back(event.GetDataHastable()); }
    std::vector<eng::Table>& m_into;
};

// Registered ahead of the recording provider, to show that an exception from one provider does not
// keep the event from the next.
struct ThrowingProvider : BaseProvider {
    void LogEventInternal(BaseSchema&) override { throw std::runtime_error("down"); }
};

class AnalyticsManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The core is handed a pointer to the save, so the save is made ready first.
        m_save.Initialise(nullptr);
        core::InitialiseCoreZudorova({.saveData = &m_save});
    }
    std::string Name(size_t i) const { return m_sent.at(i).Find("event_info_type")->GetString(); }

    core::SaveDataManager m_save;
    std::vector<eng::Table> m_sent;
};

TEST_F(AnalyticsManagerTest, SessionSurvivesAShortAbsenceOnly) {
    struct Case {
        int64_t awayMs;
        bool sameSession;
    };
    // 120000 ms is the last absence that keeps the session; one more starts a new one.
    for (auto [awayMs, sameSession] : {Case{120000, true}, {120001, false}}) {
        AnalyticsManager manager;
        // The id is static and would carry over from the case before.
        AnalyticsManager::SESSION_ID = std::string();
        manager.Initialize(std::nullopt);
        std::string before = manager.GetGameSessionID();
        manager.DoOnApplicationPause(true);
        m_clock.SetEpochMs(m_clock.EpochMs() + awayMs);
        manager.DoOnApplicationPause(false);
        EXPECT_EQ(manager.GetGameSessionID() == before, sameSession) << awayMs;
        EXPECT_EQ(before.size(), 32u);
    }
}

TEST_F(AnalyticsManagerTest, TheInstallEventGoesOutOnce) {
    for (int boot = 0; boot < 2; ++boot) {
        AnalyticsManager manager;
        manager.RegisterProvider(std::make_unique<RecordingProvider>(m_sent));
        // The first boot sends the event and leaves a saved flag; the second finds the flag and
        // sends nothing.
        manager.Initialize(std::nullopt);
    }
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(Name(0), "player_install");
    EXPECT_TRUE(Vantrel::GetBool("sent_player_install_event"));
}

TEST_F(AnalyticsManagerTest, OpenEventsJoinAndCloseOnce) {
    AnalyticsManager manager;
    manager.RegisterProvider(std::make_unique<ThrowingProvider>());
    manager.RegisterProvider(std::make_unique<RecordingProvider>(m_sent));

    manager.AddOpenEvent(std::make_unique<GameOverStatsSchema>("a", 1, "", 0));
    manager.AddOpenEvent(std::make_unique<GameOverStatsSchema>("b", 2, "", 0));
    // Read after the second add, so this is the id of "b". An open event takes in a later one of
    // its type: it keeps its own data, "a", and goes out with the joined id.
    std::string secondId = *OpenSchema::JoinIdentifier("analytics::GameOverStatsSchema");
    EXPECT_EQ(manager.GetOpenEvent<GameOverStatsSchema>()->GetDataDictionary().Find("game_level_id")->GetString(), "a");
    manager.CloseOpenEvent<GameOverStatsSchema>();
    // Nothing of this type is open any more, so this sends nothing.
    manager.CloseOpenEvent<GameOverStatsSchema>();
    ASSERT_EQ(m_sent.size(), 1u);  // the first provider's failure did not stop the second
    EXPECT_EQ(m_sent[0].Find("event_join_id")->GetString(), secondId);

    EXPECT_EQ(manager.AddOpenEventWithKey(std::make_unique<PlayerPopupSchema>("x")), 0);
    EXPECT_EQ(manager.AddOpenEventWithKey(std::make_unique<PlayerPopupSchema>("y")), 1);
    manager.CloseOpenEventWithKey<PlayerPopupSchema>(1);
    // Keys count on and are not given out again: the next is 2, although 1 has been closed.
    EXPECT_EQ(manager.AddOpenEventWithKey(std::make_unique<PlayerPopupSchema>("z")), 2);
    manager.GetOpenOrJoinEvent<RewardAdOfferedSchema>().SetOfferedCount(3);
    manager.FlushSession();
    EXPECT_EQ(m_sent.size(), 5u);  // keyed 1 at its close; keyed 0 and 2 and the offer at the flush
    EXPECT_EQ(manager.GetOpenEventWithKey<PlayerPopupSchema>(0), nullptr);
}

TEST_F(AnalyticsManagerTest, APauseEndsTheSessionAndAReturnStartsIt) {
    AnalyticsManager manager;
    manager.RegisterProvider(std::make_unique<RecordingProvider>(m_sent));
    manager.DoOnApplicationPause(true);
    manager.DoOnApplicationPause(false);
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[0].Find("app_action_context")->GetString(), "ENDED");
    EXPECT_EQ(m_sent[0].Find("app_play_time")->GetKind(), eng::Value::Kind::Long);
    EXPECT_EQ(m_sent[1].Find("app_action_context")->GetString(), "STARTED");
}

}  // namespace
