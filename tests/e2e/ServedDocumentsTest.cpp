// The documents the backend serves tune every player's game and are kept in the backend snapshot, so a
// mistake in one of them must neither stop the game nor spoil a save, at that start or at any later one.
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using eng::Value;

bool Pressable(const std::string& control) {
    const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// Past the pop-ups of a start, a race is on or can be started, within this much game time.
bool RaceReachable(test::GameRig& rig, double seconds = 20) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (Pressable("Dismiss")) rig.Tap("Dismiss");
        if (Pressable("StartRace") || Value(rig.State())["runner"]["state"].GetString() == "RUNNING") return true;
        rig.Wait(0.25);
    }
    return false;
}

/// A fresh install of the game against the stand-in server, whose documents a test replaces.
class Served {
public:
    Served() : m_server(m_home / "server") {
        m_home.Write("config/pellomar/device.json",
                     fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                                     "countersLive": "counters.test", "countersTest": "counters-uat.test",
                                     "content": "content.test"}},
                                     "connectTo": "127.0.0.1:{}", "caFile": "{}"}})",
                                 m_server.Port(), m_server.AuthorityFile().string()));
    }
    std::unique_ptr<test::GameRig> Launch(bool online = true) {
        test::GameRigOptions options;
        options.home = m_home.Path();
        auto rig = std::make_unique<test::GameRig>(options);
        rig->SetNetwork(online);
        return rig;
    }
    void Serve(const std::string& name, const std::string& json) {
        m_server.Server().SetDocument(name, *eng::Json::Decode(json)->AsTable());
    }

private:
    test::TempFolder m_home;
    test::LocalServer m_server;
};

// Served later than the packaged list, so that the object cache takes it.
constexpr const char* kLater = "2000000000000";

TEST(ServedDocuments, ALevelListWithNothingToLoadGivesWayToThePackagedOne) {
    struct Case {
        const char *name, *levels, *order;
    };
    for (auto [name, levels, order] :
         {Case{"an empty order", R"({"object_id": "level-a", "client_id": "tutorial"})", "[]"},
          {"unknown client ids", R"({"object_id": "level-a", "client_id": "nowhere_01"})", R"(["level-a"])"},
          {"ids without documents", R"({"object_id": "level-a", "client_id": "tutorial"})",
           R"(["level-gone", "level-lost"])"}}) {
        SCOPED_TRACE(name);
        Served game;
        game.Serve("levels", fmt::format(R"({{"levels": [{}], "level_order": {{"object_id": "level-order",
                                             "updated_on": {}, "ordered_level_ids": {}}}}})",
                                         std::string(levels).insert(1, fmt::format(R"("updated_on": {}, )", kLater)),
                                         kLater, order));
        for (bool online : {true, false}) {
            SCOPED_TRACE(online ? "served" : "offline, from the snapshot");
            auto rig = game.Launch(online);
            rig->Wait(3);
            EXPECT_TRUE(RaceReachable(*rig));
            EXPECT_FALSE(Value(rig->State())["levelId"].GetString().empty());
            EXPECT_TRUE(rig->Errors().empty());
        }
    }
}

}  // namespace
