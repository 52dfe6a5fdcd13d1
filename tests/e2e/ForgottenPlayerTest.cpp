#include "CampaignPlayer.h"
#include "platform/data/Value.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

void PointAt(const test::TempFolder& home, const test::LocalServer& server) {
    home.Write("config/pellomar/device.json",
               fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                               "countersLive": "counters.test", "countersTest": "counters-uat.test",
                               "content": "content.test"}},
                   "connectTo": "127.0.0.1:{}", "caFile": "{}"}})",
                           server.Port(), server.AuthorityFile().string()));
}

std::unique_ptr<test::GameRig> Launch(const test::TempFolder& home) {
    test::GameRigOptions options;
    options.home = home.Path();
    options.seed = 5;
    return std::make_unique<test::GameRig>(options);
}

}  // namespace

// The backend's data was wiped: it no longer knows the player the game holds, and nothing in the game makes
// a new one. The game plays on with its saved progress, asks each thing a bounded number of times, and says
// once why it plays offline.
TEST(ForgottenPlayer, TheGamePlaysOnOfflineWithItsProgressAndSaysSoOnce) {
    test::TempFolder home;
    int64_t coins = 0, level = 0;
    {
        test::LocalServer first(home / "first");
        PointAt(home, first);
        auto rig = Launch(home);
        tools::CampaignPlayer pilot(*rig, {});
        ASSERT_TRUE(pilot.PlayRace().finished);
        eng::Value state(rig->State());
        coins = state["coins"].GetLong();
        level = state["level"].GetLong();
        ASSERT_EQ(first.Server().PlayerCount(), 1u);
        rig->Quit();
    }
    ASSERT_GT(coins, 0);

    test::LocalServer wiped(home / "wiped");
    PointAt(home, wiped);
    auto rig = Launch(home);
    rig->Wait(3);
    eng::Value state(rig->State());
    EXPECT_EQ(state["coins"].GetLong(), coins);
    EXPECT_EQ(state["level"].GetLong(), level);
    tools::CampaignPlayer pilot(*rig, {});
    for (int race = 0; race < 2; ++race) EXPECT_TRUE(pilot.PlayRace().finished) << "race " << race;
    EXPECT_GT(eng::Value(rig->State())["coins"].GetLong(), coins);

    EXPECT_EQ(wiped.Server().PlayerCount(), 0u);
    std::map<std::string, int> asked;
    for (const eng::Table& line : wiped.Server().RequestLog()) {
        // Requests in the backend's envelope: the counter service and the analytics upload carry none.
        const std::string signature = line.Find("signature")->GetString();
        if (signature == "plain" || signature == "none") continue;
        ++asked[line.Find("path")->GetString()];
        EXPECT_EQ(line.Find("status")->GetInt(), 401) << line.Find("path")->GetString();
    }
    EXPECT_TRUE(asked.count("games-settings"));
    for (const auto& [path, times] : asked) EXPECT_LE(times, 3) << path;

    const std::vector<std::string>& warnings = rig->Warnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("refuses player") != std::string::npos; }),
              1);
    EXPECT_TRUE(rig->Errors().empty());
}
