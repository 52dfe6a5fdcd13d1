/*
 * Checks that the static access points reach the managers registered with them, that the first
 * registration holds until the engine restarts, and that calls without save data fall back to
 * defaults.
 */
#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "support/EngineFixture.h"

using core::Zudorova;

class FacadeTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The save data comes first, because the statistics are handed a pointer to it.
        m_save.Initialise(nullptr);
        m_stats.Initialise(&m_save);
    }
    core::SaveDataManager m_save;
    core::UseStatsManager m_stats;
};

TEST_F(FacadeTest, AccessIsNullUntilRegisteredAndTheFirstRegistrationStays) {
    EXPECT_EQ(Zudorova::Core(), nullptr);
    core::InitialiseCoreZudorova({.saveData = &m_save, .useStats = &m_stats});
    core::SaveDataManager other;
    core::InitialiseCoreZudorova({.saveData = &other});
    ASSERT_NE(Zudorova::Core(), nullptr);
    EXPECT_EQ(Zudorova::Core()->m_saveDataManager, &m_save);
    EXPECT_EQ(Zudorova::Core()->GetUseStats(), &m_stats);
    eng::Engine::Shutdown();
    eng::Engine::Start(m_options);
    EXPECT_EQ(Zudorova::Core(), nullptr);
}

TEST_F(FacadeTest, VantrelReachesSaveDataInItsArgumentOrder) {
    core::InitialiseCoreZudorova({.saveData = &m_save, .useStats = &m_stats});
    // The amount is added to what is stored and the new total returned: 0 + 2 = 2, then 2 + 3 = 5.
    EXPECT_EQ(Vantrel::IncrementAndSetInt("total_number_of_plays", "", 2), 2);
    EXPECT_EQ(Vantrel::IncrementAndSetInt("total_number_of_plays", "", 3), 5);
    // Here the value comes before the suffix, whereas the manager's GetString takes the suffix
    // second. Reading through the manager would expose swapped arguments.
    Vantrel::SetString("agreed_", "yes", "v2");
    EXPECT_EQ(m_save.GetString("agreed_", "v2", ""), "yes");
    EXPECT_EQ(Vantrel::GetString("agreed_", "none", "v3"), "none");
    Vantrel::RecordNewPlay();
    // The play is added to the total stored above, 5 + 1 = 6; the count for this boot starts at 0.
    EXPECT_EQ(m_stats.GetTotalNumberOfPlays(), 6);
    EXPECT_EQ(m_stats.GetNumberOfPlaysThisBoot(), 1);
}

TEST_F(FacadeTest, WithoutSaveDataTheDefaultsComeBack) {
    // The core exists but has no save data, so the write is lost and the read returns the caller's
    // 9.
    core::InitialiseCoreZudorova({});
    Vantrel::SetInt("level", 4);
    EXPECT_EQ(Vantrel::GetInt("level", 9), 9);
    EXPECT_TRUE(Zudorova::Core()->GetList<std::string>("item_json").empty());
}
