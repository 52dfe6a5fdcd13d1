// One settings document tunes every player's game and stays in the backend snapshot: a count, a wait or an
// amount in it that is far out of its range must neither ruin a save nor trap the player, now or at a later
// start.
#include "AdsGame.h"
#include "game/level/Platform.h"
#include "game/level/WorldManager.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/scene/Engine.h"
#include "settings/manager/GameSettingsInterface.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using eng::Value;
using test::Pressable;

/// A fresh install against the stand-in server, whose settings document a test changes at one place.
class BadSettings {
public:
    explicit BadSettings(const std::string& adverts) : m_server(m_home / "server") {
        m_home.Write("config/pellomar/device.json",
                     fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                                     "countersLive": "counters.test", "countersTest": "counters-uat.test",
                                     "content": "content.test"}},
                                     "connectTo": "127.0.0.1:{}", "caFile": "{}", "adverts": "{}"}})",
                                 m_server.Port(), m_server.AuthorityFile().string(), adverts));
    }

    /// Serves the document with the value at `path` (keys and list indices, dot separated) replaced.
    void Set(const std::string& path, Value value) {
        eng::Table document = m_server.Server().GetDocument("settings");
        // Newer than any copy already kept, so that the object cache takes it.
        document.Set("updated_on", int64_t(2000000000000));
        Value root(std::move(document));
        Value* at = &root;
        std::istringstream parts(path);
        for (std::string part; std::getline(parts, part, '.');) {
            if (eng::List* list = at->AsList())
                at = &(*list)[std::stoul(part)];
            else
                at = at->AsTable()->Find(part);
            ASSERT_NE(at, nullptr) << path;
        }
        *at = std::move(value);
        m_server.Server().SetDocument("settings", *root.AsTable());
    }

    std::unique_ptr<test::GameRig> Launch(bool online = true, int64_t epochMs = 1767225600000) {
        test::GameRigOptions options;
        options.home = m_home.Path();
        options.epochMs = epochMs;
        auto rig = std::make_unique<test::GameRig>(options);
        rig->SetNetwork(online);
        rig->Wait(3);
        if (Pressable("TickBox")) rig->Tap("Dismiss");  // the consent card of a first launch
        rig->Wait(1);
        return rig;
    }

private:
    test::TempFolder m_home;
    test::LocalServer m_server;
};

int64_t Coins(test::GameRig& rig) { return Value(rig.State())["coins"].GetLong(-1); }

std::string Controls() {
    std::string text;
    for (const std::string& c : eng::UiSystem::Get().PressableControls()) text += " " + c;
    return text;
}

/// The document the game is packaged with, as the game reads it.
std::shared_ptr<settings::GameSettings> Packaged() { return settings::GameSettingsInterface().GetGameSettings(); }

/// What one race came to: the coins held once the next level's start screen came, and the most steps the
/// end-of-level staircase had.
struct Race {
    int64_t coins = -1;
    size_t steps = 0;
    bool operator==(const Race&) const = default;
};

size_t Steps() {
    std::vector<Platform*> steps;
    eng::Engine::Get().FindAll(steps);
    return steps.size();
}

// The pilot races one level and leaves the level-complete screen by its plain ways out; true when the start
// screen of the next level comes. Coins never fall meanwhile, and no screen goes a minute without a control.
bool PlayOne(test::GameRig& rig, Race* seen = nullptr) {
    bool collected = false;
    int64_t coins = Coins(rig);
    double idle = 0;
    Race race;
    for (double t = 0; t < 300 && rig.IsRunning(); t += 0.25) {
        race.steps = std::max(race.steps, Steps());
        if (collected && Pressable("StartRace")) {
            race.coins = Coins(rig);
            if (seen) *seen = race;
            return true;
        }
        const int64_t now = Coins(rig);
        EXPECT_GE(now, coins) << "coins fell";
        coins = now;
        const char* control = nullptr;
        for (const char* name : {"Dismiss", "Close", "Collect"})
            if (Pressable(name)) {
                control = name;
                break;
            }
        if (!control && Pressable("StartRace") && !collected) control = "StartRace";
        const std::string screen = Value(rig.State())["screen"].GetString();
        idle = control || screen != "LevelCompleteScreen" ? 0 : idle + 0.25;
        if (idle > 60) {
            ADD_FAILURE() << "no way on for a minute; controls:" << Controls();
            return false;
        }
        if (control) {
            rig.SetAutoplay(false);
            rig.Release();
            rig.Frame();
            rig.Tap(control);
            collected = collected || control == std::string_view("Collect");
        } else {
            rig.SetAutoplay(true);
        }
        rig.Wait(0.25);
    }
    ADD_FAILURE() << "the next level did not come; controls:" << Controls();
    return false;
}

}  // namespace

// The tutorial and the first race with its staircase, each paid and left within a sane time; coins stay at
// zero or above and far inside what a race can pay. Where the wild value is a race's pay or the staircase's
// steps, the races play as those of the packaged game (the same seed and taps give the same run), and one
// log line names the packaged value kept.
TEST(SettingsBounds, AWildValueNeitherTrapsThePlayerNorSpoilsTheCoins) {
    enum class AsPackaged { NotCompared, Races };
    struct Case {
        const char *path, *adverts;
        Value value;
        AsPackaged compare = AsPackaged::NotCompared;
    };
    std::vector<Race> packaged;
    {
        BadSettings game("fill");
        auto rig = game.Launch();
        for (int race = 0; race < 2; ++race) ASSERT_TRUE(PlayOne(*rig, &packaged.emplace_back()));
        const auto document = Packaged();
        ASSERT_TRUE(document && document->pellomarSettings && document->pellomarSettings->yardStickSettings);
        EXPECT_EQ(packaged[1].steps, size_t(document->pellomarSettings->yardStickSettings->numPlatforms));
        EXPECT_GT(packaged[0].coins, 0);
        EXPECT_GT(packaged[1].coins, packaged[0].coins);
    }
    for (const auto& [path, adverts, value, compare] :
         {Case{"pellomarSettings.economySettings.baseEarnings", "fill", 2147483647, AsPackaged::Races},
          {"pellomarSettings.economySettings.earningsIncrease", "fill", 2147483647, AsPackaged::Races},
          {"pellomarSettings.economySettings.baseEarnings", "fill", -100000, AsPackaged::Races},
          {"pellomarSettings.yardStickSettings.numPlatforms", "fill", 200000, AsPackaged::Races},
          {"gameplaySettings.progressRewardSettings.fillLerpTime", "fill", 2147483647},
          {"gameplaySettings.progressRewardSettings.stillLockedContinueTime", "fill", 2147483647},
          {"levelCompleteVideoRewardButton.collectButtonDelayTime", "fail", 2147483647}}) {
        SCOPED_TRACE(fmt::format("{} {}", path, eng::Json::Encode(value).value_or("?")));
        BadSettings game(adverts);
        game.Set(path, value);
        auto rig = game.Launch();
        for (size_t race = 0; race < 2; ++race) {
            SCOPED_TRACE(race);
            Race seen;
            if (!PlayOne(*rig, &seen)) break;
            EXPECT_GE(Coins(*rig), 0);
            EXPECT_LT(Coins(*rig), 100000);
            if (compare == AsPackaged::Races) {
                EXPECT_EQ(seen.coins, packaged[race].coins) << "coins after the race";
                EXPECT_EQ(seen.steps, packaged[race].steps) << "steps of the staircase";
            }
        }
        if (compare == AsPackaged::Races) {
            const std::string key = std::string(path).substr(std::string(path).rfind('.') + 1);
            size_t lines = 0;
            for (const std::string& line : rig->Warnings())
                lines += line.find("settings: " + key + " ") != std::string::npos &&
                         line.find("the packaged value") != std::string::npos;
            EXPECT_EQ(lines, 1u) << "one line names the value kept";
        }
        EXPECT_TRUE(rig->Errors().empty());
    }
}

// Offline earnings count the time away within the document's limits; a negative limit pays nothing rather
// than taking coins.
TEST(SettingsBounds, ANegativeTimeAwayTakesNoCoins) {
    BadSettings game("fill");
    game.Set("upgradeSettings.offlineUpgradeSettings.maxTimeAway", int64_t(-1000000000000));
    const int64_t start = 1767225600000;
    {
        auto rig = game.Launch(true, start);
        ASSERT_TRUE(PlayOne(*rig));
        rig->Quit();
    }
    auto rig = game.Launch(true, start + 3 * 3600 * 1000);
    const int64_t before = Coins(*rig);
    for (double t = 0; t < 30; t += 0.5) {
        for (const char* name : {"Collect", "Dismiss", "Close"})
            if (Pressable(name)) rig->Tap(name);
        rig->Wait(0.5);
    }
    EXPECT_GE(Coins(*rig), before);
    EXPECT_GE(Coins(*rig), 0);
    EXPECT_TRUE(rig->Errors().empty());
}

// A world of two billion levels: past the tutorial, the start screen shows the world's progress, at the
// download and at every start after it, and the world has the levels that the packaged document gives it.
TEST(SettingsBounds, AHugeWorldStillLaunches) {
    BadSettings game("fill");
    game.Set("pellomarSettings.worldOrderSettings.worldOrder.0.numLevelsInWorld", 2147483647);
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "served" : "from the snapshot");
        auto rig = game.Launch(online);
        if (online) ASSERT_TRUE(PlayOne(*rig));
        rig->Wait(2);
        bool reachable = false;
        for (double t = 0; t < 20 && !reachable; t += 0.25) {
            if (Pressable("Dismiss")) rig->Tap("Dismiss");
            reachable = Pressable("StartRace") || Value(rig->State())["runner"]["state"].GetString() == "RUNNING";
            rig->Wait(0.25);
        }
        EXPECT_TRUE(reachable) << Controls();
        const auto document = Packaged();
        ASSERT_TRUE(document && document->pellomarSettings && document->pellomarSettings->worldOrderSettings &&
                    document->pellomarSettings->worldOrderSettings->worldOrder);
        const auto& first = document->pellomarSettings->worldOrderSettings->worldOrder->front();
        ASSERT_TRUE(first && first->numLevelsInWorld > 0);
        ASSERT_NE(WorldManager::Existing(), nullptr);
        EXPECT_EQ(WorldManager::Existing()->GetNumLevelsForWorld(first->worldClientID), first->numLevelsInWorld);
        EXPECT_TRUE(rig->Errors().empty());
        rig->Quit();
    }
}
