/*
 * Feeds level lists and scenario names to LevelManager and AGScenarioManager and checks which
 * scene ends up loaded. The fixture registers three nearly empty scenes, so a list entry can be
 * loaded only if its client id is one of those names. Each test hands over a list or a name, runs
 * some frames so the load can finish, then looks at the reported id, the loaded scenes and the
 * count of generated levels.
 */
#include "RaceFixture.h"

#include "game/level/AGScenarioManager.h"
#include "game/level/LevelManager.h"
#include "kit/scenes/SceneHandler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "settings/levels/LevelRecords.h"

namespace {

using List = std::vector<std::shared_ptr<settings::Level>>;

std::shared_ptr<settings::Level> Entry(const char* clientID) {
    auto level = std::make_shared<settings::Level>();
    level->clientID = clientID;
    return level;
}

class LevelList : public test::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        for (const char* name : {"alpha", "beta", "gamma"})
            eng::Scenes::Register(name, [](eng::Scene&) { eng::Object::Create("LevelRoot").Add<kit::SceneRoot>(); });
        // The event outlives the fixture, so the handler is keyed by this and taken off in
        // TearDown; left on, it would count into a destroyed object.
        LevelManager::LevelGenerated.Add(this, [this] { ++m_generated; });
    }
    void TearDown() override {
        LevelManager::LevelGenerated.RemoveKey(this);
        RaceFixture::TearDown();
    }
    // With the default of -1 the level number picks the entry; 0 or more names a fixed list index.
    // The field is set while the Construction scope is still open.
    LevelManager& Manager(int testLevel = -1) {
        eng::Construction authored;
        auto& levels = eng::Object::Create("LevelManager").Add<LevelManager>();
        levels.m_testLevel = testLevel;
        return levels;
    }
    static bool Loaded(const char* scene) { return eng::Scenes::Find(scene) != nullptr; }

    int m_generated = 0;
};

TEST(LevelIndex, PastTheEndTheLastLevelsRepeat) {
    // A level below the length is its own index. From there on the index is length - loop + (level
    // - length) % loop, with loop held between 1 and the length. Level 8 of 5 with loop 2 gives 3
    // + 3 % 2 = 4; loop 10 on 5 levels acts as 5, so level 12 gives 0 + 7 % 5 = 2; loop 0 acts as
    // 1 and repeats the last level.
    struct Case {
        int level, length, loop, index;
    };
    for (auto [level, length, loop, index] : {Case{5, 5, 2, 3},
                                              {6, 5, 2, 4},
                                              {7, 5, 2, 3},
                                              {8, 5, 2, 4},
                                              {5, 5, 10, 0},
                                              {12, 5, 10, 2},
                                              {50, 50, 10, 40},
                                              {60, 50, 10, 40},
                                              {49, 50, 1, 49},
                                              {80, 50, 0, 49},
                                              {3, 50, 10, 3}})
        EXPECT_EQ(LevelManager::AdjustedIndex(level, length, loop), index) << level << " of " << length;
}

// The list may be late, empty, or hold entries that are missing or name no packaged level: the load waits for
// one it can use, and takes the next usable entry after the one the level number maps to.
TEST_F(LevelList, TheLoadWaitsForAUsableListAndSkipsEntriesItCannotLoad) {
    LevelManager& levels = Manager();
    Frames(5);
    EXPECT_EQ(m_generated, 0);
    EXPECT_EQ(levels.ActiveLevel(), nullptr);

    levels.GetLevelsSuccess({});
    Frames(5);
    EXPECT_EQ(m_generated, 0);

    // The level number is 0 here, which maps to the null entry. The search goes on past "unknown",
    // which has no registered scene, and stops at "beta" before it reaches "alpha".
    levels.GetLevelsSuccess({nullptr, Entry("unknown"), Entry("beta"), Entry("alpha")});
    Frames(5);
    EXPECT_EQ(m_generated, 1);
    EXPECT_EQ(levels.GetCurrentLevelClientId(), "beta");
    EXPECT_TRUE(Loaded("beta"));
}

TEST_F(LevelList, ANewListChangesWhatALaterLoadPicksNotTheLevelInPlay) {
    LevelManager& levels = Manager();
    levels.GetLevelsSuccess({Entry("alpha"), Entry("beta")});
    Frames(5);
    ASSERT_EQ(levels.GetCurrentLevelClientId(), "alpha");

    // Index 0 now names "gamma", so a manager that reloaded on a new list would show up here at
    // once.
    levels.GetLevelsSuccess({Entry("gamma"), Entry("beta")});
    Frames(5);
    EXPECT_EQ(levels.GetCurrentLevelClientId(), "alpha");
    EXPECT_TRUE(Loaded("alpha"));

    // A restart reloads the level number, now mapped onto the new list; only one level scene stays loaded.
    levels.ResetLevel();
    Frames(5);
    EXPECT_EQ(levels.GetCurrentLevelClientId(), "gamma");
    EXPECT_TRUE(Loaded("gamma"));
    EXPECT_FALSE(Loaded("alpha"));
    // One for "alpha" and one for "gamma": the second list by itself generated nothing.
    EXPECT_EQ(m_generated, 2);
}

TEST_F(LevelList, ATestLevelIsLoadedWhateverTheProgress) {
    // Progress stands at 0, which would pick "alpha"; index 1 must win over it.
    LevelManager& levels = Manager(1);
    levels.GetLevelsSuccess({Entry("alpha"), Entry("beta"), Entry("gamma")});
    Frames(5);
    EXPECT_EQ(levels.GetCurrentLevelClientId(), "beta");
    EXPECT_EQ(levels.LastLoadedLevel(), 1);
}

TEST_F(LevelList, AScenarioReplacesTheLastAndItsIndexWrapsRound) {
    eng::Object& o = eng::Object::Create("Scenarios");
    auto& scenarios = o.Add<AGScenarioManager>();
    scenarios.LoadIndexedScenario(0);  // no names: nothing to load
    EXPECT_EQ(scenarios.LoadedScenarioName(), "");

    scenarios.m_scenarios = {"alpha", "beta"};
    // Two names, so 3 wraps to 3 % 2 = 1, which is "beta".
    scenarios.LoadIndexedScenario(3);
    Frames(30);
    EXPECT_EQ(scenarios.CurrentlyLoadedScenario(), 1);
    EXPECT_TRUE(Loaded("beta"));
    scenarios.LoadIndexedScenario(0);
    Frames(30);
    EXPECT_TRUE(Loaded("alpha"));
    EXPECT_FALSE(Loaded("beta"));
    // Replaced before it has even arrived: only the last stays.
    scenarios.LoadScenario("gamma");
    // No frame runs between the two calls, so the first load is still under way when the second
    // replaces it.
    scenarios.LoadScenario("beta");
    Frames(30);
    EXPECT_FALSE(Loaded("gamma"));
    EXPECT_TRUE(Loaded("beta"));
}

}  // namespace
