// The tutorial as a new player meets it: whatever the foam has piled up on, spraying always gets the runner
// to the finish.

#include "CampaignPlayer.h"

#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A middling pilot's foam piles up where the second zone's cells are out of reach of the gun (seed 18): the
// zone lets the runner go after a spell of spraying that foams nothing new, rather than hold it for good.
TEST(Tutorial, AMiddlingPilotAlwaysSpraysItsWayThrough) {
    for (uint64_t seed : {1, 18}) {
        test::TempFolder home;
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        tools::CampaignPlayer player(rig, {.skill = 0.5f});
        const tools::CampaignPlayer::Race race = player.PlayRace(60);
        EXPECT_EQ(race.levelId, "tutorial");
        EXPECT_TRUE(race.finished) << "seed " << seed << ": still racing after " << race.seconds << " s";
        EXPECT_TRUE(rig.Errors().empty()) << rig.Errors().front();
    }
}

}  // namespace
