#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tools {

/// What one seed's balance run measured: the staircase's mean multipliers over every level after the
/// tutorial, the two campaigns and when their first rewards come.
struct BalanceFigures {
    uint64_t seed = 0;
    int levels = 0;            ///< levels raced for the staircase figures
    int idleWins = 0;          ///< races won with no finger at all
    float stairsIdleMax = 0;   ///< highest step reached with no finger on the staircase
    float stairsIdleMean = 0;  ///< the same, averaged over the levels
    float middling = 0;        ///< mean multiplier of a middling pilot
    float careful = 0;         ///< of a careful one
    float upgraded = 0;        ///< of a careful one with foam upgrades
    int carefulWins = 0;       ///< levels a careful pilot won in one go from a fresh install
    int carefulRaces = 0;      ///< levels it raced before its first loss, or all of them
    int middlingWins = 0;      ///< races a middling pilot won in its campaign, after the tutorial
    int middlingRaces = 0;     ///< races it raced after the tutorial
    int firstUpgrade = -1;     ///< the race after which the first upgrade was affordable (0 is the tutorial)
    int firstCharacter = -1;   ///< the level at which the first new character was ready
    bool complete = false;     ///< the run measured everything (a run that crashed did not)

    float MiddlingWinShare() const { return middlingRaces ? float(middlingWins) / float(middlingRaces) : 0; }

    bool Write(const std::filesystem::path& file) const;
    static std::optional<BalanceFigures> Read(const std::filesystem::path& file);
};

/// Measures the game's balance with the pilot on default settings and prints it as tables: each level raced
/// by doing nothing, with no finger on the staircase, by a middling and a careful pilot and by a careful one
/// with foam upgrades; then a careful player's campaign through every level, and a middling player's from a
/// fresh install, race by race, with the coins it earns, when each upgrade would be affordable and the pop-ups
/// it is offered.
BalanceFigures MeasureBalance(uint64_t seed, int campaignRaces);

/// The number of rules of thumb that the figures break; with `print`, a "BROKEN" line for each, `prefix` after
/// the word.
int CheckBalance(const BalanceFigures& figures, const char* prefix = "", bool print = true);

/// Measures every seed, each in a process of its own with at most `jobs` at once, prints each seed's tables
/// as it completes, then one line per seed and the median over the seeds. Answers the number of seeds whose
/// figures break a rule of thumb (a run that ends early breaks them all).
int PrintBalance(const std::vector<uint64_t>& seeds, int campaignRaces, int jobs);

}  // namespace tools
