#include "core/boot/Bootstrap.h"
#include "core/facade/AdsAccess.h"
#include "platform/data/Json.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/counters/XPromoLowLatencyCountersManager.h"
#include "xpromo/engine/XPromoManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace xpromo {
namespace {

namespace fs = std::filesystem;

std::string DeviceJson(const test::LocalServer& server, const std::string& adverts) {
    return fmt::format(R"({{"adverts": "{}", "hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
        "countersLive": "counters.test", "countersTest": "counters-uat.test", "content": "content.test"}},
        "connectTo": "127.0.0.1:{}", "caFile": "{}"}})",
                       adverts, server.Port(), server.AuthorityFile().string());
}

bool Pressable(const std::string& control) {
    const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// The promoted title's picture and video as the build made them, on the stand-in's content host.
void CopyContent(const fs::path& to) {
    fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    fs::create_directories(to / "promo");
    for (const char* file : {"promo/kitewake.mp4", "promo/kitewake.png"}) fs::copy_file(built / file, to / file);
}

// The real game against the stand-in server with own adverts switched on: the engine starts with the
// advertising step, asks for campaigns and bids, and its counters follow the game's focus.
TEST(OwnAdvertsInTheGame, CampaignsArriveAndCountersFollowTheFocus) {
    test::TempFolder home;
    test::LocalServer server(home / "server");
    tools::AddXPromoEndpoints(server.Server());
    home.Write("config/pellomar/device.json", DeviceJson(server, "fill"));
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

// The level-complete screen's interstitial is the own end card: in place of the mediated advert, whose
// revenue lies inside the predicted campaign's range, and as its backup when mediation has no fill.
TEST(OwnAdvertsInTheGame, TheOwnAdvertReplacesOrBacksUpTheMediatedInterstitial) {
    struct Case {
        const char* adverts;
        bool providerNoFill;
    };
    for (auto [adverts, providerNoFill] : {Case{"fill", false}, {"noFill", true}}) {
        SCOPED_TRACE(adverts);
        test::TempFolder home;
        CopyContent(home / "server/content");
        test::LocalServer server(home / "server");
        tools::AddXPromoEndpoints(server.Server());
        // Interstitials from the first race on.
        eng::Table settings = server.Server().GetDocument("settings");
        eng::Value ads = tools::Member(settings, "adSettings");
        ads["firstTimeInterstitialStartDelay"] = 0;
        ads["interstitialStartDelay"] = 0;
        settings.Set("adSettings", ads);
        server.Server().SetDocument("settings", settings);
        home.Write("config/pellomar/device.json", DeviceJson(server, adverts));
        test::GameRigOptions options;
        options.home = home.Path();
        test::GameRig game(options);
        std::vector<XPromoAdInfo> started;
        XPromoEvents::OnInterstitialAdStartedEvent.Add(&started,
                                                       [&started](const XPromoAdInfo& i) { started.push_back(i); });
        auto waitFor = [&game](const std::string& control, double seconds) {
            for (double t = 0; t < seconds && !Pressable(control); t += 0.25) game.Wait(0.25);
            return Pressable(control);
        };
        game.Wait(4);
        if (Pressable("TickBox")) game.Tap("Dismiss");  // the consent card
        game.SetAutoplay(true);
        ASSERT_TRUE(waitFor("Collect", 120));
        game.SetAutoplay(false);
        ASSERT_EQ(game.Tap("Collect"), std::nullopt);
        game.Wait(1);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].providerNoFill, providerNoFill);
        EXPECT_EQ(started[0].campaignID, "kitewake_endcard");
        EXPECT_TRUE(game.State().Find("advert")->GetBool());
        ASSERT_TRUE(waitFor("Dismiss", 5));
        ASSERT_EQ(game.Tap("Dismiss"), std::nullopt);
        game.Frame();
        // The first race runs without banners; the advert gives back the banners as it found them.
        EXPECT_FALSE(core::Zudorova::Ads()->GetBannerAdsEnabled());
        // The progress towards the next character shows after a win, under its own way out.
        for (double t = 0; t < 10 && !Pressable("StartRace"); t += 0.25) {
            if (Pressable("Dismiss")) game.Tap("Dismiss");
            game.Wait(0.25);
        }
        EXPECT_TRUE(Pressable("StartRace"));
        EXPECT_FALSE(game.State().Find("advert")->GetBool());
        EXPECT_TRUE(game.Errors().empty());
        XPromoEvents::OnInterstitialAdStartedEvent.RemoveKey(&started);
    }
}

}  // namespace
}  // namespace xpromo
