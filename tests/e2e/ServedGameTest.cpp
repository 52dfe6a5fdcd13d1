// The real game against the stand-in server, as a player on a fresh phone would meet it: what it schedules when
// put away, and what reaches the collector.
#include "core/facade/MarketAccess.h"
#include "platform/data/Json.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class ServedGame : public ::testing::Test {
protected:
    void SetUp() override {
        m_home.Write("config/pellomar/device.json",
                     fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                   "countersLive": "counters.test", "countersTest": "counters-uat.test", "content": "content.test"}},
                   "connectTo": "127.0.0.1:{}", "caFile": "{}"}})",
                                 m_server.Port(), m_server.AuthorityFile().string()));
    }
    std::unique_ptr<test::GameRig> Launch() {
        test::GameRigOptions options;
        options.home = m_home.Path();
        auto rig = std::make_unique<test::GameRig>(options);
        rig->Wait(4);
        // The consent card of a first launch.
        rig->Tap("Dismiss");
        rig->Wait(1);
        return rig;
    }
    // The stand-in services' notes of one call, oldest first.
    std::vector<eng::Table> ServiceCalls(const std::string& service, const std::string& call) {
        std::vector<eng::Table> calls;
        std::ifstream in(m_home.Path() / "data/pellomar/services.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto note = eng::Json::Decode(line);
            if (!note || !note->IsTable()) continue;
            if ((*note)["service"].GetString() == service && (*note)["call"].GetString() == call)
                calls.push_back(*note->AsTable());
        }
        return calls;
    }
    // One text member of every event in the batches the collector took; the events' names by default.
    std::vector<std::string> Collected(std::string_view member = "event_info_type") {
        std::vector<std::string> names;
        for (const eng::Table& line : m_server.Server().RequestLog()) {
            if (Member(line, "path").GetString() != "analytics/collect" || Member(line, "status").GetLong() != 200)
                continue;
            const std::string body = Member(line, "requestData").GetString();
            const std::string key = "\"" + std::string(member) + "\":\"";
            for (size_t at = body.find(key); at != std::string::npos; at = body.find(key, at + 1)) {
                const size_t start = at + key.size();
                names.push_back(body.substr(start, body.find('"', start) - start));
            }
        }
        return names;
    }
    // The raw JSON of one member of every collected event that has it ("2.99" for a price).
    std::vector<std::string> CollectedNumbers(std::string_view member) {
        std::vector<std::string> values;
        const std::string key = "\"" + std::string(member) + "\":";
        for (const eng::Table& line : m_server.Server().RequestLog()) {
            if (Member(line, "path").GetString() != "analytics/collect") continue;
            const std::string body = Member(line, "requestData").GetString();
            for (size_t at = body.find(key); at != std::string::npos; at = body.find(key, at + 1)) {
                const size_t start = at + key.size();
                values.push_back(body.substr(start, body.find_first_of(",}", start) - start));
            }
        }
        return values;
    }
    static const eng::Value& Member(const eng::Table& table, std::string_view key) {
        const eng::Value* value = table.Find(key);
        return value ? *value : eng::Value::Null();
    }

    test::TempFolder m_home;
    test::LocalServer m_server{m_home / "server"};
};

TEST_F(ServedGame, APauseSchedulesTheOfflineReminderNamingTheCappedEarnings) {
    // Two hours of absence paid at 2.5 coins a minute, which the reminder rounds to 2 (halves to even).
    eng::Table settings = m_server.Server().GetDocument("settings");
    eng::Value& offline = settings["upgradeSettings"]["offlineUpgradeSettings"];
    offline["maxTimeAway"] = int64_t(7200000);
    offline["value"]["initialValue"] = 2.5f;
    offline["value"]["increaseValue"] = 0.0f;
    m_server.Server().SetDocument("settings", settings);

    auto game = Launch();
    const size_t before = ServiceCalls("notifications", "schedule").size();
    game->SetFocus(false);
    game->SetFocus(true);
    game->Wait(0.5);

    const std::vector<eng::Table> scheduled = ServiceCalls("notifications", "schedule");
    ASSERT_EQ(scheduled.size(), before + 1);
    const eng::Table& reminder = scheduled.back();
    EXPECT_EQ(Member(reminder, "title").GetString(), "Coins are waiting!");
    EXPECT_NE(Member(reminder, "text").GetString().find("240"), std::string::npos)
        << Member(reminder, "text").GetString();
    EXPECT_EQ(Member(reminder, "fireTime").GetLong() - Member(reminder, "time").GetLong(), 7200000);
    EXPECT_TRUE(game->Errors().empty());
}

TEST_F(ServedGame, TheInstallReachesTheCollectorOnceThoughTheFirstStartHadNoUpload) {
    // The first start runs on the packaged settings, whose upload is off; the server's copy switches it on.
    auto game = Launch();
    game->Quit();
    game.reset();
    EXPECT_TRUE(Collected().empty());

    for (int launch = 0; launch < 2; ++launch) {
        game = Launch();
        // A pause flushes what was gathered.
        game->SetFocus(false);
        game->SetFocus(true);
        game->Wait(3);
        game->Quit();
        game.reset();
    }
    const std::vector<std::string> names = Collected();
    EXPECT_EQ(std::count(names.begin(), names.end(), "player_install"), 1) << names.size() << " events";
}

TEST_F(ServedGame, PopUpsReportTheirClassWithItsNamespace) {
    // Each launch learns what the next one starts with: the upload switched on, the offer at boot.
    for (int launch = 0; launch < 3; ++launch) {
        auto game = Launch();
        game->SetFocus(false);
        game->SetFocus(true);
        game->Wait(3);
        game->Quit();
    }
    // The first launch uploads nothing; the later ones open the subscription offer at boot.
    const std::vector<std::string> types = Collected("app_action_type");
    EXPECT_NE(std::find(types.begin(), types.end(), "RuRuvude.UI.SubscriptionFullScreenPopUp"), types.end());
    // The banner's close button names its own type rather than a class.
    for (const std::string& type : types) EXPECT_TRUE(type == "no_ads" || type.find('.') != std::string::npos) << type;
}

TEST_F(ServedGame, AFailedPurchaseReachesTheCollectorAtItsExactPrice) {
    Launch()->Quit();
    m_home.Write("config/pellomar/device.json",
                 fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                   "countersLive": "counters.test", "countersTest": "counters-uat.test", "content": "content.test"}},
                   "connectTo": "127.0.0.1:{}", "caFile": "{}", "store": "decline", "region": "US"}})",
                             m_server.Port(), m_server.AuthorityFile().string()));
    auto game = Launch();
    core::Zudorova::Market()->BuyNoAds({});
    game->Wait(2);
    ASSERT_FALSE(core::Zudorova::Market()->HasPurchasedNoAds());
    game->SetFocus(false);
    game->SetFocus(true);
    game->Wait(3);
    EXPECT_EQ(CollectedNumbers("app_iap_price"), std::vector<std::string>{"2.99"});
}

}  // namespace
