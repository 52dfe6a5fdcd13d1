// The whole campaign as a player who only races would play it: every level, every screen between them.

#include "CampaignPlayer.h"

#include "kit/progress/GameProgressManager.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A careful player who spends its coins on speed and foam, as the wear of each win asks.
TEST(Campaign, TheCarefulPilotWinsAllTwentyLevelsInOneGoFromAFreshInstall) {
    test::TempFolder home;
    test::GameRig rig(test::GameRigOptions{.home = home.Path()});
    tools::CampaignPlayer player(rig, {.skill = 1, .buyUpgrades = true});
    const std::vector<std::string> order = tools::CampaignPlayer::LevelOrder();
    ASSERT_EQ(order.size(), 20u);
    int64_t coins = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const tools::CampaignPlayer::Race race = player.PlayRace();
        EXPECT_EQ(race.levelId, order[i]);
        ASSERT_TRUE(race.won) << order[i] << (race.finished ? " lost" : " never finished") << " after " << race.seconds
                              << " s with " << race.deaths << " deaths";
        EXPECT_NE(race.coinsAfter, coins) << order[i] << " paid nothing, and nothing was bought";
        coins = race.coinsAfter;
    }
    // Past the last level the last ten come round again.
    EXPECT_EQ(kit::GameProgressManager::CurrentLevel(), 20);
    const tools::CampaignPlayer::Race again = player.PlayRace();
    EXPECT_EQ(again.levelId, order[10]);
    EXPECT_TRUE(rig.Errors().empty()) << rig.Errors().front();
}

// The staircase pays for foam: a runner left to itself past the finish line reaches the second step at most,
// however the level's steps fall.
TEST(Campaign, WithNoFingerOnTheStaircaseTheRunnerClimbsNoHigherThanItsSecondStep) {
    std::vector<std::string> order;
    {
        test::TempFolder home;
        test::GameRig rig(test::GameRigOptions{.home = home.Path()});
        order = tools::CampaignPlayer::LevelOrder();
    }
    ASSERT_GT(order.size(), 1u);
    for (size_t i = 1; i < order.size(); ++i) {
        test::TempFolder home;
        test::GameRig rig(test::GameRigOptions{.home = home.Path()});
        tools::CampaignPlayer player(rig, {.skill = 1, .idleOnStairs = true});
        player.JumpTo(int(i));
        const tools::CampaignPlayer::Race race = player.PlayRace();
        ASSERT_TRUE(race.won) << order[i] << ": the careful pilot did not reach the staircase";
        EXPECT_LE(race.multiplier, 1.25f) << order[i] << ": the runner climbed the staircase by itself";
        EXPECT_TRUE(rig.Errors().empty()) << order[i] << ": " << rig.Errors().front();
    }
}

// A runner that wedges itself under the step above, with the tank spent, must not hang the staircase: the
// careful pilot builds exactly that on this level with this seed.
TEST(Campaign, ARunnerWedgedOnTheStaircaseEndsItsClimbAsAFallWould) {
    test::TempFolder home;
    test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = 2});
    tools::CampaignPlayer player(rig, {.skill = 1});
    const std::vector<std::string> order = tools::CampaignPlayer::LevelOrder();
    const auto at = std::find(order.begin(), order.end(), "glacier_02");
    ASSERT_NE(at, order.end());
    player.JumpTo(int(at - order.begin()));
    const tools::CampaignPlayer::Race race = player.PlayRace();
    ASSERT_TRUE(race.finished) << "the staircase never ended";
    EXPECT_TRUE(race.won);
    EXPECT_GE(race.multiplier, 1.0f);
    EXPECT_GT(race.coinsAfter, race.coinsBefore);
}

}  // namespace
