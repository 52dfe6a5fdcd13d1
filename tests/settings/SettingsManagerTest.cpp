#include "settings/GameSettingsEvents.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

using test::BackendRig;

namespace {

int Requests(BackendRig& rig) {
    int n = 0;
    for (auto& line : rig.Remote().RequestLog()) n += line["path"].GetString() == "games-settings";
    return n;
}

// A client whose player exists and whose first settings answer has arrived.
class SettingsManager : public ::testing::Test {
protected:
    void SetUp() override {
        m_rig.Start();
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.settingsUpdates == 1; }));
        m_rig.RunFor(1);
    }
    BackendRig m_rig;
};

}  // namespace

TEST_F(SettingsManager, APullRefreshesOnlyTenMinutesAfterTheLastSuccess) {
    int before = Requests(m_rig);
    // A second short of the refresh delay nothing is asked; a little more than ten minutes on it is.
    m_rig.Clock().Advance(600 - 2);
    m_rig.Settings().GetGameSettings();
    m_rig.RunFor(1);
    EXPECT_EQ(Requests(m_rig), before);
    m_rig.Clock().Advance(2);
    m_rig.Settings().GetGameSettings();
    m_rig.Settings().GetGameSettings();  // pending: no second request
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.settingsUpdates == 2; }));
    EXPECT_EQ(Requests(m_rig), before + 1);
}

TEST_F(SettingsManager, AFailedRequestIsRetriedAtTheNextPull) {
    m_rig.Clock().Advance(601);
    m_rig.Remote().SetOverride({"games-settings", 500, R"({"message": "broken", "status": 500})", 0, 1});
    int before = Requests(m_rig);
    m_rig.Settings().GetGameSettings();
    ASSERT_TRUE(m_rig.RunUntil([&] { return Requests(m_rig) == before + 1; }));
    m_rig.RunFor(1);
    m_rig.Settings().GetGameSettings();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.settingsUpdates == 2; }));
    EXPECT_EQ(Requests(m_rig), before + 2);
}

TEST_F(SettingsManager, AnAnswerWithoutADocumentKeepsTheCurrentOneAndRaisesNothing) {
    auto current = m_rig.Settings().GetGameSettings();
    m_rig.Clock().Advance(601);
    m_rig.Remote().SetOverride(
        {"games-settings", 200,
         tools::DevServer::Success(eng::Table{{"hits", eng::Table()}, {"order", eng::List()}}).body, 0, 1});
    // The cached document still answers the request first, so make it stale-proof by asking with time 0.
    m_rig.Settings().InvalidateSettings();
    m_rig.Settings().GetGameSettings();
    m_rig.RunFor(2);
    EXPECT_EQ(m_rig.settingsUpdates, 1);
    EXPECT_EQ(m_rig.Settings().GetGameSettings(), current);
}

TEST_F(SettingsManager, AnOtherGamesDocumentStillRaisesTheEventButKeepsTheCachedOne) {
    eng::Table document = m_rig.Remote().GetDocument("settings");
    document.Set("gameID", "another-game");
    document.Set("abGroup", "theirs");
    m_rig.Remote().SetDocument("settings", document);
    m_rig.Clock().Advance(601);
    m_rig.Settings().GetGameSettings();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.settingsUpdates == 2; }));
    EXPECT_EQ(m_rig.Settings().GetGameSettings()->gameID, "pellomar");
}

TEST_F(SettingsManager, PausesAddUpInTheReceivedEventsDuration) {
    for (int i = 0; i < 2; ++i) {
        m_rig.Settings().DoOnApplicationPause(true);
        m_rig.Clock().Advance(5);
        m_rig.Settings().DoOnApplicationPause(false);
    }
    EXPECT_EQ(m_rig.Settings().TotalTimeInPause(), 10000);
    float duration = -1;
    m_rig.Settings().loadingStartTime = [&] { return m_rig.Clock().EpochMs() - 20000; };
    m_rig.Settings().onSettingsReceived = [&](float d) { duration = d; };
    m_rig.Clock().Advance(601);
    m_rig.Settings().GetGameSettings();
    ASSERT_TRUE(m_rig.RunUntil([&] { return duration >= 0; }));
    EXPECT_NEAR(duration, 10000, 500);
}

namespace {
class LevelList : public ::testing::Test {
protected:
    void SetUp() override {
        m_rig.Start();
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.newPlayers == 1; }));
    }
    std::vector<std::string> Fetch(eng::Table levels) {
        m_rig.Remote().SetDocument("levels", std::move(levels));
        m_rig.RunFor(6);  // past the 5 s in which a cached list counts as fresh
        m_rig.levelLists.clear();
        m_rig.Levels().GetLevels();
        size_t before = m_rig.levelLists.size();
        m_rig.RunUntil([&] { return m_rig.levelLists.size() > before; }, 5);
        std::vector<std::string> ids;
        if (m_rig.levelLists.size() > before)
            for (const auto& level : m_rig.levelLists.back()) ids.push_back(level ? level->clientID : "none");
        return ids;
    }
    static eng::Value Level(const char* id) {
        return eng::Table{{"object_id", id}, {"client_id", std::string("c-") + id}};
    }
    BackendRig m_rig;
};
}  // namespace

TEST_F(LevelList, ComesInTheOrdersOrderWithGapsForMissingLevels) {
    eng::List levels{Level("a"), Level("b"), Level("c")};
    auto order = [](eng::List ids, int64_t updated) {
        return eng::Table{{"ordered_level_ids", std::move(ids)}, {"updated_on", updated}};
    };
    EXPECT_EQ(Fetch(eng::Table{{"levels", levels}, {"level_order", order({"c", "a", "b"}, 10)}}),
              (std::vector<std::string>{"c-c", "c-a", "c-b"}));
    // A newer order replaces the cached one; an id without a level keeps its place, empty.
    EXPECT_EQ(Fetch(eng::Table{{"levels", levels}, {"level_order", order({"a", "x"}, 20)}}),
              (std::vector<std::string>{"c-a", "none"}));
}

TEST_F(LevelList, ThePreviousListArrivesFromTheSnapshotBeforeTheDownload) {
    m_rig.Levels().GetLevels();
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.levelLists.size() >= 2; }));
    m_rig.Client().DoOnApplicationPause(true);
    m_rig.Restart(false);
    m_rig.levelLists.clear();
    m_rig.Levels().GetLevels();
    ASSERT_EQ(m_rig.levelLists.size(), 1u);
    EXPECT_EQ(m_rig.levelLists[0].size(), 20u);
}

// The level manager makes a new facade at every new player and lets the old one go while its request is still
// queued: the answer must then reach nobody rather than a facade that is gone.
TEST_F(LevelList, AnAnswerForAFacadeThatIsGoneReachesNobody) {
    struct Delegate : settings::LevelServer::IDelegate {
        int lists = 0, errors = 0;
        void GetLevelsSuccess(const std::vector<std::shared_ptr<settings::Level>>&) override { ++lists; }
        void GetLevelsFail(const backend::ErrorTable&) override { ++errors; }
    } gone, kept;
    m_rig.RunFor(6);  // the cached list is stale: each asks the server again
    auto first = std::make_unique<settings::LevelServer>(gone);
    settings::LevelServer second(kept);
    first->GetLevels();
    second.GetLevels();
    const int cached = gone.lists;
    ASSERT_EQ(kept.lists, cached);  // the cached list, inside the call
    first.reset();
    ASSERT_TRUE(m_rig.RunUntil([&] { return kept.lists > cached; }, 5));
    m_rig.RunFor(1);
    EXPECT_EQ(gone.lists, cached);
    EXPECT_EQ(gone.errors, 0);
}
