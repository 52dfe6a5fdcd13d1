#include "core/boot/Bootstrap.h"
#include "platform/data/Json.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"
#include "xpromo/counters/XPromoLowLatencyCountersManager.h"
#include "xpromo/engine/XPromoManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace xpromo {
namespace {

// The real game against the stand-in server with own adverts switched on: the engine starts with the
// advertising step, asks for campaigns and bids, and its counters follow the game's focus.
TEST(OwnAdvertsInTheGame, CampaignsArriveAndCountersFollowTheFocus) {
    test::TempFolder home;
    test::LocalServer server(home / "server");
    tools::AddXPromoEndpoints(server.Server());
    home.Write("config/pellomar/device.json",
               fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                   "countersLive": "counters.test", "countersTest": "counters-uat.test", "content": "content.test"}},
                   "connectTo": "127.0.0.1:{}", "caFile": "{}"}})",
                           server.Port(), server.AuthorityFile().string()));
    test::GameRigOptions options;
    options.home = home.Path();
    test::GameRig game(options);
    auto calls = [&](const std::string& path) {
        std::vector<eng::Value> bodies;
        for (const eng::Table& line : server.Server().RequestLog())
            if (tools::Member(line, "path").GetString() == path)
                bodies.push_back(
                    eng::Json::Decode(tools::Member(line, "requestData").GetString()).value_or(eng::Value()));
        return bodies;
    };
    game.Wait(6);
    EXPECT_EQ(calls("read").size(), 1u);
    EXPECT_EQ(calls("xpromo/query").size(), 1u);
    EXPECT_EQ(calls("xpromo/predict").size(), 1u);
    EXPECT_FALSE(calls("promo/kitewake.mp4").empty());  // the trailer's files are fetched from the content host
    ASSERT_TRUE(core::Bootstrap::Instance()->m_xPromoManager);

    game.SetFocus(false);
    game.Wait(1);
    game.SetFocus(true);
    game.Wait(1);
    auto writes = calls("write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(writes[0]["low_latency_data"]["player"]["mediator"].IsTable());
    EXPECT_FALSE(writes[0]["session_id"].GetString().empty());
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace xpromo
