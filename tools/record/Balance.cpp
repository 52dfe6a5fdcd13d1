/*
 * Plays many automated races, condenses them into one BalanceFigures per seed and tests these
 * against fixed rules. PrintBalance forks a child for each seed; the child runs MeasureBalance
 * with standard output sent to a file, then writes its figures to a second file. The parent
 * collects both files as children end, checks the figures, and prints a table by seed with a row
 * of medians. Figures cross between the processes as text, so Write and Read must agree on the
 * fields and their order, and the complete flag, set last, tells a full run from one cut short.
 */
#include "Balance.h"

#include "CampaignPlayer.h"

#include "game/race/GameUpgrades.h"
#include "kit/upgrades/UpgradeManager.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools {

namespace {

namespace fs = std::filesystem;

constexpr float kMiddling = 0.5f, kCareful = 1.0f;
constexpr int kFoamUpgrades = 4;  // levels of foam bought before the upgraded race

// The rules of thumb: the staircase pays for skill and foam, not for waiting; a careful player never loses,
// a middling one wins about two races in three; the first rewards come within the first few races.
constexpr float kStairsIdleMost = 1.25f;  // the highest step a runner reaches on the staircase by itself
// Applies twice, so a middling mean of 1.50 calls for at least 1.80 from careful and 2.10 from
// upgraded.
constexpr float kStairsGain = 0.3f;       // between the mean multipliers of middling, careful and upgraded
constexpr float kMiddlingWinsLeast = 0.6f, kMiddlingWinsMost = 0.75f;

/// One race of one level from a fresh install, with what it needs set up first.
CampaignPlayer::Race RaceOnce(int level, CampaignPlayer::Options options, uint64_t seed, int foamUpgrades = 0) {
    // Declared outside the inner block, so the rig has shut down before its folder object is
    // destroyed.
    const test::TempFolder home("pellomar-balance");
    CampaignPlayer::Race race;
    {
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        CampaignPlayer player(rig, options);
        // The upgrade manager is reached through its singleton, so this comes after the rig has
        // started the game and before the race.
        for (int i = 0; i < foamUpgrades; ++i) kit::UpgradeManager::Instance()->Upgrade(GameUpgrades::FOAM, true);
        player.JumpTo(level);
        race = player.PlayRace(options.idle ? 90 : 240);
    }
    return race;
}

// Makes one table cell: a race won in 41.6 seconds with multiplier 1.5 reads "won 42s x1.50"; a
// race not finished reads "never", whatever its other fields hold.
std::string Outcome(const CampaignPlayer::Race& r) {
    if (!r.finished) return "never";
    char text[48];
    std::snprintf(text, sizeof text, "%s %.0fs x%.2f", r.won ? "won" : "lost", r.seconds, r.multiplier);
    return text;
}

/// A player who buys the cheapest upgrade whenever the coins allow: the races after which one is affordable.
struct Shopper {
    // The game's own coins are not touched: purchases are kept in this tally, and the purse is the
    // game's coins less spent. With 250 coins and 100 spent, 150 remain; an upgrade at 120 is
    // bought, 30 remain, and a next price of 130 ends the round.
    int64_t spent = 0;
    int levels[3] = {0, 0, 0};
    std::string After(int64_t coins) {
        static const char* const names[] = {GameUpgrades::FOAM, GameUpgrades::SPEED, GameUpgrades::OFFLINE_EARNINGS};
        const kit::UpgradeManager* upgrades = kit::UpgradeManager::Instance();
        std::string bought;
        for (;;) {
            int cheapest = 0;
            for (int i = 1; i < 3; ++i)
                if (upgrades->GetCost(names[i], levels[i]) < upgrades->GetCost(names[cheapest], levels[cheapest]))
                    cheapest = i;
            const int64_t cost = upgrades->GetCost(names[cheapest], levels[cheapest]);
            // The only way out of the loop. MeasureBalance compares the result with "-" to learn
            // that nothing was bought, so the two have to match.
            if (coins - spent < cost) return bought.empty() ? "-" : bought;
            spent += cost;
            ++levels[cheapest];
            bought += (bought.empty() ? "" : ", ") + std::string(names[cheapest] + 8) + " " + std::to_string(cost);
        }
    }
};

}  // namespace

// Prints its tables as it goes and returns the figures. The single races and the two campaigns
// each use installs of their own, so none inherits coins or upgrades from another.
BalanceFigures MeasureBalance(uint64_t seed, int campaignRaces) {
    BalanceFigures f;
    f.seed = seed;
    const std::vector<std::string> order = [] {
        const test::TempFolder home("pellomar-balance");
        test::GameRig rig(test::GameRigOptions{.home = home.Path()});
        return CampaignPlayer::LevelOrder();
    }();

    std::printf(
        "| # | level | doing nothing | careful, no finger on the staircase | middling | careful | careful, %d foam "
        "upgrades |\n",
        kFoamUpgrades);
    std::printf("|---|---|---|---|---|---|---|\n");
    float stairsIdle = 0, multMiddling = 0, multCareful = 0, multUpgraded = 0;
    // Level 0, the tutorial, is left out here and so in f.levels: an order of 21 entries gives 20
    // rows.
    for (int i = 1; i < int(order.size()); ++i) {
        // The five races share level and seed, so what sets them apart is the player's options and
        // the foam.
        const auto idle = RaceOnce(i, {.idle = true}, seed);
        const auto idleStairs = RaceOnce(i, {.skill = kCareful, .idleOnStairs = true}, seed);
        const auto middling = RaceOnce(i, {.skill = kMiddling}, seed);
        const auto careful = RaceOnce(i, {.skill = kCareful}, seed);
        const auto upgraded = RaceOnce(i, {.skill = kCareful}, seed, kFoamUpgrades);
        f.idleWins += idle.won ? 1 : 0;
        f.stairsIdleMax = std::max(f.stairsIdleMax, idleStairs.multiplier);
        stairsIdle += idleStairs.multiplier;
        multMiddling += middling.multiplier;
        multCareful += careful.multiplier;
        multUpgraded += upgraded.multiplier;
        std::printf("| %d | %s | %s | %s | %s | %s | %s |\n", i, order[size_t(i)].c_str(), Outcome(idle).c_str(),
                    Outcome(idleStairs).c_str(), Outcome(middling).c_str(), Outcome(careful).c_str(),
                    Outcome(upgraded).c_str());
        // Flushed row by row, so that a run that crashes leaves the rows already measured in its
        // file.
        std::fflush(stdout);
    }
    f.levels = int(order.size()) - 1;
    const float n = float(std::max(f.levels, 1));
    f.stairsIdleMean = stairsIdle / n;
    f.middling = multMiddling / n;
    f.careful = multCareful / n;
    f.upgraded = multUpgraded / n;
    std::printf(
        "\nmean staircase multiplier: no finger x%.2f (at most x%.2f), middling x%.2f, careful x%.2f, careful "
        "with foam x%.2f\n",
        f.stairsIdleMean, f.stairsIdleMax, f.middling, f.careful, f.upgraded);

    // A careful player's campaign: every level in order from a fresh install, spending on speed and foam.
    {
        const test::TempFolder home("pellomar-balance-careful");
        {
            test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
            CampaignPlayer player(rig, {.skill = kCareful, .buyUpgrades = true});
            std::string lost;
            // As many races as there are levels, the tutorial included, so a single loss already
            // leaves carefulWins below the total that CheckBalance asks for.
            for (size_t r = 0; r < order.size(); ++r) {
                const CampaignPlayer::Race race = player.PlayRace();
                ++f.carefulRaces;
                f.carefulWins += race.won ? 1 : 0;
                if (!race.won)
                    lost += (lost.empty() ? "" : ", ") + race.levelId + (race.finished ? " lost" : " never finished");
                if (!race.finished) break;
            }
            std::printf("careful campaign with upgrades: won %d of %d levels%s%s\n", f.carefulWins, f.carefulRaces,
                        lost.empty() ? "" : ": ", lost.c_str());
        }
    }

    // A middling player's campaign: every race in order, a loss replays the level.
    std::printf("\n| race | level | result | deaths | coins | affordable upgrades bought | pop-ups |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    const test::TempFolder home("pellomar-balance-campaign");
    {
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        CampaignPlayer player(rig, {.skill = kMiddling});
        Shopper shopper;
        for (int r = 0; r < campaignRaces; ++r) {
            const CampaignPlayer::Race race = player.PlayRace();
            const std::string bought = shopper.After(race.coinsAfter);
            // Race numbers count from 0, so 0 means affordable right after the first race; a
            // negative value means not yet.
            if (bought != "-" && f.firstUpgrade < 0) f.firstUpgrade = r;
            std::string popups;
            for (const std::string& p : race.popups) popups += (popups.empty() ? "" : ", ") + p;
            if (!race.rewardReady.empty()) {
                popups += " (" + race.rewardReady + " ready)";
                // A level index, unlike firstUpgrade, which is a race number: replays after a loss
                // push the race number up but not this one.
                if (f.firstCharacter < 0) f.firstCharacter = race.levelIndex;
            }
            std::printf("| %d | %d %s | %s | %d | %lld | %s | %s |\n", r, race.levelIndex, race.levelId.c_str(),
                        Outcome(race).c_str(), race.deaths, (long long)race.coinsAfter, bought.c_str(),
                        popups.empty() ? "-" : popups.c_str());
            std::fflush(stdout);
            if (race.levelIndex > 0) {
                ++f.middlingRaces;
                f.middlingWins += race.won ? 1 : 0;
            }
            if (!race.finished) break;
        }
    }
    std::printf(
        "\nmiddling campaign: won %d of %d races after the tutorial; first upgrade affordable after race %d; "
        "first new character ready at level %d\n",
        f.middlingWins, f.middlingRaces, f.firstUpgrade, f.firstCharacter);
    // Set only here, after the last measurement, because CheckBalance takes a run without it as
    // cut short.
    f.complete = true;
    return f;
}

// Returns the number of broken rules; with print off it only counts. The float limits are widened
// by 1e-4, since the figures may have been rounded on their way through float sums and the text
// file.
int CheckBalance(const BalanceFigures& f, const char* prefix, bool print) {
    int broken = 0;
    auto fail = [&](const std::string& text) {
        ++broken;
        if (print) std::printf("BROKEN%s: %s\n", prefix, text.c_str());
    };
    if (!f.complete) {
        fail("the run ended before it had measured everything");
        return broken;
    }
    if (f.idleWins) fail("doing nothing won " + std::to_string(f.idleWins) + " races");
    if (f.stairsIdleMax > kStairsIdleMost + 1e-4f) fail("the runner climbs the staircase with no finger");
    // Written as a negation so that a NaN, for which each comparison is false, counts as broken.
    if (!(f.middling + kStairsGain <= f.careful + 1e-4f && f.careful + kStairsGain <= f.upgraded + 1e-4f))
        fail("the staircase does not pay more for skill and foam");
    // f.levels leaves out the tutorial but the campaign plays it, so 20 levels call for 21 wins.
    if (f.carefulWins < f.levels + 1) fail("a careful pilot does not win every level in one go");
    const float share = f.MiddlingWinShare();
    // With 20 races, 13 wins (0.65) pass and 16 (0.80) fail; without any race the share is not
    // judged.
    if (f.middlingRaces && (share < kMiddlingWinsLeast - 1e-4f || share > kMiddlingWinsMost + 1e-4f))
        fail("a middling pilot should win about two races in three");
    if (f.firstUpgrade < 0 || f.firstUpgrade > 1) fail("the first upgrade comes too late");
    if (f.firstCharacter < 0 || f.firstCharacter > 5) fail("the first new character comes too late");
    return broken;
}

bool BalanceFigures::Write(const fs::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    out << seed << ' ' << levels << ' ' << idleWins << ' ' << stairsIdleMax << ' ' << stairsIdleMean << ' ' << middling
        << ' ' << careful << ' ' << upgraded << ' ' << carefulWins << ' ' << carefulRaces << ' ' << middlingWins << ' '
        << middlingRaces << ' ' << firstUpgrade << ' ' << firstCharacter << ' ' << complete << '\n';
    return bool(out);
}

std::optional<BalanceFigures> BalanceFigures::Read(const fs::path& file) {
    std::ifstream in(file);
    BalanceFigures f;
    in >> f.seed >> f.levels >> f.idleWins >> f.stairsIdleMax >> f.stairsIdleMean >> f.middling >> f.careful >>
        f.upgraded >> f.carefulWins >> f.carefulRaces >> f.middlingWins >> f.middlingRaces >> f.firstUpgrade >>
        f.firstCharacter >> f.complete;
    // Fails when the file is missing as well as when a field does not parse, which is how
    // PrintBalance learns that a child died before writing it.
    if (!in) return std::nullopt;
    return f;
}

namespace {

// Takes a copy, since it sorts. The values 3, 1, 10 and 2 give 2.5, the mean of the two in the
// middle; an empty list gives 0.
float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The share comes as an argument because the median row has no win count to derive it from.
void PrintRow(const char* name, const BalanceFigures& f, float share, int broken) {
    std::printf("| %s | x%.2f | x%.2f | x%.2f | x%.2f | x%.2f | %d of %d | %.0f %% of %d | %d | %d | %d |\n", name,
                f.stairsIdleMax, f.stairsIdleMean, f.middling, f.careful, f.upgraded, f.carefulWins, f.carefulRaces,
                share * 100, f.middlingRaces, f.firstUpgrade, f.firstCharacter, broken);
}

}  // namespace

int PrintBalance(const std::vector<uint64_t>& seeds, int campaignRaces, int jobs) {
    // Each seed runs in a process of its own, with its own temporary folder for its saves: one that fails
    // leaves the others standing, and several can run at once.
    const test::TempFolder work("pellomar-balance-seeds");
    std::map<pid_t, uint64_t> running;
    // Keyed by seed, so the final table comes out in seed order whatever order the children end
    // in.
    std::map<uint64_t, BalanceFigures> figures;
    std::map<uint64_t, std::string> endings;
    auto folder = [&](uint64_t seed) { return work / ("seed-" + std::to_string(seed)); };
    // Waits for whichever child ends first and reports it in one piece, so the tables of seeds
    // running at once do not mix. False means that waitpid had no child to give.
    auto finishOne = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid <= 0) return false;
        const uint64_t seed = running[pid];
        running.erase(pid);
        std::ifstream log(folder(seed) / "tables.md");
        std::printf("\n## seed %llu\n\n%s", (unsigned long long)seed,
                    std::string(std::istreambuf_iterator<char>(log), {}).c_str());
        auto f = BalanceFigures::Read(folder(seed) / "figures.txt");
        // The figures file, not the exit status, decides whether the run counts; the status only
        // words the ending.
        if (!f) {
            f = BalanceFigures{.seed = seed};
            endings[seed] = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                : "ended with status " + std::to_string(WEXITSTATUS(status));
            std::printf("\nthe run of seed %llu %s before it had measured everything\n", (unsigned long long)seed,
                        endings[seed].c_str());
        }
        CheckBalance(*f, (" (seed " + std::to_string(seed) + ")").c_str());
        figures[seed] = *f;
        std::fflush(stdout);
        return true;
    };
    // Text still buffered at the fork would be copied into the child and could come out twice.
    std::fflush(stdout);
    for (uint64_t seed : seeds) {
        while (int(running.size()) >= std::max(jobs, 1)) finishOne();
        fs::create_directories(folder(seed));
        const pid_t pid = fork();
        if (pid == 0) {
            // A run whose caller is gone ends too, rather than measure for nobody.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            setenv("TMPDIR", folder(seed).c_str(), 1);
            if (!std::freopen((folder(seed) / "tables.md").c_str(), "w", stdout)) _exit(3);
            const BalanceFigures f = MeasureBalance(seed, campaignRaces);
            // _exit flushes no streams and runs no destructors, hence the flush by hand; the
            // destructors must not run here, as work belongs to the parent.
            std::fflush(stdout);
            _exit(f.Write(folder(seed) / "figures.txt") ? 0 : 3);
        }
        if (pid < 0) {
            std::printf("could not start the run of seed %llu\n", (unsigned long long)seed);
            continue;
        }
        running[pid] = seed;
    }
    while (!running.empty() && finishOne()) {
    }

    std::printf(
        "\n| seed | no finger, highest | no finger, mean | middling | careful | careful with foam | careful "
        "campaign | middling campaign | first upgrade after race | first character at level | broken |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    int brokenSeeds = 0;
    // Thirteen columns for the thirteen entries of values, in the same order. The median row below
    // picks them by number, so an entry inserted in the middle shifts those indices.
    std::vector<float> columns[13];
    for (const auto& [seed, f] : figures) {
        const int broken = CheckBalance(f, "", false);
        brokenSeeds += broken ? 1 : 0;
        const std::string name = std::to_string(seed) + (endings.count(seed) ? " (" + endings[seed] + ")" : "");
        PrintRow(name.c_str(), f, f.MiddlingWinShare(), broken);
        const float values[] = {f.stairsIdleMax,
                                f.stairsIdleMean,
                                f.middling,
                                f.careful,
                                f.upgraded,
                                float(f.carefulWins),
                                float(f.carefulRaces),
                                f.MiddlingWinShare(),
                                float(f.middlingRaces),
                                float(f.firstUpgrade),
                                float(f.firstCharacter),
                                float(broken),
                                float(f.levels)};
        for (size_t c = 0; c < std::size(values); ++c) columns[c].push_back(values[c]);
    }
    if (!figures.empty()) {
        BalanceFigures m;
        m.stairsIdleMax = Median(columns[0]);
        m.stairsIdleMean = Median(columns[1]);
        m.middling = Median(columns[2]);
        m.careful = Median(columns[3]);
        m.upgraded = Median(columns[4]);
        // Truncated: an even number of seeds can give a half, and a median of 20.5 wins is shown
        // as 20.
        m.carefulWins = int(Median(columns[5]));
        m.carefulRaces = int(Median(columns[6]));
        m.middlingRaces = int(Median(columns[8]));
        m.firstUpgrade = int(Median(columns[9]));
        m.firstCharacter = int(Median(columns[10]));
        m.levels = int(Median(columns[12]));
        PrintRow("median", m, Median(columns[7]), int(Median(columns[11])));
    }
    if (brokenSeeds)
        std::printf("\nBROKEN: the balance fails on %d of %zu seeds\n", brokenSeeds, seeds.size());
    else
        std::printf("\nthe balance holds on all %zu seeds\n", seeds.size());
    return brokenSeeds;
}

}  // namespace tools
