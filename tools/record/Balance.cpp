#include "Balance.h"

#include "CampaignPlayer.h"

#include "game/race/GameUpgrades.h"
#include "kit/upgrades/UpgradeManager.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <numeric>
#include <string>

namespace tools {

namespace {

constexpr float kMiddling = 0.5f, kCareful = 1.0f;
constexpr int kFoamUpgrades = 4;  // levels of foam bought before the upgraded race

/// One race of one level from a fresh install, with what it needs set up first.
CampaignPlayer::Race RaceOnce(int level, CampaignPlayer::Options options, uint64_t seed, int foamUpgrades = 0) {
    const test::TempFolder home("pellomar-balance");
    CampaignPlayer::Race race;
    {
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        CampaignPlayer player(rig, options);
        for (int i = 0; i < foamUpgrades; ++i) kit::UpgradeManager::Instance()->Upgrade(GameUpgrades::FOAM, true);
        player.JumpTo(level);
        race = player.PlayRace(options.idle ? 90 : 240);
    }
    return race;
}

std::string Outcome(const CampaignPlayer::Race& r) {
    if (!r.finished) return "never";
    char text[48];
    std::snprintf(text, sizeof text, "%s %.0fs x%.2f", r.won ? "won" : "lost", r.seconds, r.multiplier);
    return text;
}

/// A player who buys the cheapest upgrade whenever the coins allow: the races after which one is affordable.
struct Shopper {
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
            if (coins - spent < cost) return bought.empty() ? "-" : bought;
            spent += cost;
            ++levels[cheapest];
            bought += (bought.empty() ? "" : ", ") + std::string(names[cheapest] + 8) + " " + std::to_string(cost);
        }
    }
};

}  // namespace

int PrintBalance(uint64_t seed, int campaignRaces) {
    int broken = 0;
    const std::vector<std::string> order = [] {
        const test::TempFolder home("pellomar-balance");
        test::GameRig rig(test::GameRigOptions{.home = home.Path()});
        return CampaignPlayer::LevelOrder();
    }();

    std::printf("| # | level | doing nothing | middling | careful | careful, %d foam upgrades |\n", kFoamUpgrades);
    std::printf("|---|---|---|---|---|---|\n");
    float multMiddling = 0, multCareful = 0, multUpgraded = 0;
    int idleWins = 0;
    for (int i = 1; i < int(order.size()); ++i) {
        const auto idle = RaceOnce(i, {.idle = true}, seed);
        const auto middling = RaceOnce(i, {.skill = kMiddling}, seed);
        const auto careful = RaceOnce(i, {.skill = kCareful}, seed);
        const auto upgraded = RaceOnce(i, {.skill = kCareful}, seed, kFoamUpgrades);
        idleWins += idle.won ? 1 : 0;
        multMiddling += middling.multiplier;
        multCareful += careful.multiplier;
        multUpgraded += upgraded.multiplier;
        std::printf("| %d | %s | %s | %s | %s | %s |\n", i, order[size_t(i)].c_str(), Outcome(idle).c_str(),
                    Outcome(middling).c_str(), Outcome(careful).c_str(), Outcome(upgraded).c_str());
        std::fflush(stdout);
    }
    const float n = float(order.size() - 1);
    std::printf("\nmean staircase multiplier: middling x%.2f, careful x%.2f, careful with foam x%.2f\n",
                multMiddling / n, multCareful / n, multUpgraded / n);
    if (idleWins) ++broken, std::printf("BROKEN: doing nothing won %d races\n", idleWins);
    if (!(multMiddling < multCareful && multCareful < multUpgraded))
        ++broken, std::printf("BROKEN: the staircase does not pay more for skill and foam\n");

    // A middling player's campaign: every race in order, a loss replays the level.
    std::printf("\n| race | level | result | deaths | coins | affordable upgrades bought | pop-ups |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    const test::TempFolder home("pellomar-balance-campaign");
    int wins = 0, races = 0, firstUpgrade = 0, firstCharacter = 0;
    {
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        CampaignPlayer player(rig, {.skill = kMiddling});
        Shopper shopper;
        for (int r = 0; r < campaignRaces; ++r) {
            const CampaignPlayer::Race race = player.PlayRace();
            const std::string bought = shopper.After(race.coinsAfter);
            if (bought != "-" && !firstUpgrade) firstUpgrade = r;
            std::string popups;
            for (const std::string& p : race.popups) popups += (popups.empty() ? "" : ", ") + p;
            if (!race.rewardReady.empty()) {
                popups += " (" + race.rewardReady + " ready)";
                if (!firstCharacter) firstCharacter = race.levelIndex;
            }
            std::printf("| %d | %d %s | %s | %d | %lld | %s | %s |\n", r, race.levelIndex, race.levelId.c_str(),
                        Outcome(race).c_str(), race.deaths, (long long)race.coinsAfter, bought.c_str(),
                        popups.empty() ? "-" : popups.c_str());
            std::fflush(stdout);
            if (race.levelIndex > 0) {
                ++races;
                wins += race.won ? 1 : 0;
            }
            if (!race.finished) break;
        }
    }
    std::printf(
        "\nmiddling campaign: won %d of %d races after the tutorial; first upgrade affordable after race %d; "
        "first new character ready at level %d\n",
        wins, races, firstUpgrade, firstCharacter);
    if (races && (wins * 100 / races < 50 || wins * 100 / races > 80))
        ++broken, std::printf("BROKEN: a middling pilot should win about two races in three\n");
    if (!firstUpgrade || firstUpgrade > 2) ++broken, std::printf("BROKEN: the first upgrade comes too late\n");
    if (!firstCharacter || firstCharacter > 5)
        ++broken, std::printf("BROKEN: the first new character comes too late\n");
    return broken;
}

}  // namespace tools
