#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {
class GameRig;
}

namespace tools {

/// Plays the game in a rig as a player who only wants to race: a pilot of the chosen skill races by the finger
/// alone, and between races it takes the way on that costs nothing (collect, start the race, dismiss every
/// pop-up and advert). It reads the game to report what happened, never to steer it.
class CampaignPlayer {
public:
    struct Options {
        float skill = 1;            ///< of the pilot, 0 clumsy to 1 careful
        bool idle = false;          ///< no finger at all: the runner runs, climbs and falls on its own
        bool fallOnce = false;      ///< no finger until the runner's first death, then the pilot
        bool idleOnStairs = false;  ///< the pilot races to the finish line, then lifts its finger for good
        bool buyUpgrades = false;   ///< on the start screen, buy speed and foam while the coins allow
        /// Called between frames while the race is on, with the seconds raced so far.
        std::function<void(double)> whileRacing;
    };
    /// One race from the end of its countdown to the level-complete screen.
    struct Race {
        int levelIndex = 0;     ///< the player's level number
        std::string levelId;    ///< the level's client id
        bool finished = false;  ///< the runner crossed the line within the limit
        bool won = false;
        double seconds = 0;  ///< game time from the start of the race to the runner's finish line
        int deaths = 0;
        std::vector<float> deathsAt;              ///< how far along the track (z) the runner was when each death began
        int64_t coinsBefore = 0, coinsAfter = 0;  ///< the bank at the countdown and once the payout is in
        float multiplier = 1;                     ///< of the staircase step landed on last
        std::vector<std::string> popups;          ///< every pop-up that showed after the race, in order
        std::string rewardReady;                  ///< the cosmetic whose progress reward filled up, if one did
    };

    CampaignPlayer(test::GameRig& rig, Options options);
    ~CampaignPlayer();

    /// Sets the player's saved level number and loads that level behind the start screen, as a player would
    /// find it after winning the ones before.
    void JumpTo(int levelIndex);
    /// Plays until a race has completed and its payout is collected (or `limit` seconds of game time pass
    /// without the runner finishing, which counts as a race lost unfinished).
    Race PlayRace(double limit = 240);
    /// Taps the one control that leads on from what shows now, if any: answers whether it tapped.
    bool LeadOn();

    static int64_t Coins();
    /// The client ids of the packaged level list, in order.
    static std::vector<std::string> LevelOrder();

private:
    struct Watch;
    test::GameRig& m_rig;
    Options m_options;
};

}  // namespace tools
