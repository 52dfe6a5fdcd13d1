#include "core/boot/Bootstrap.h"
#include "platform/app/Application.h"
#include "platform/storage/Resources.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/engine/XPromoManager.h"

#include "OnADisplay.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Pictures go where ADVERT_SHOTS points, for a person to look at; otherwise into the test's folder.
fs::path ShotPath(const test::TempFolder& folder, const char* name) {
    const char* to = std::getenv("ADVERT_SHOTS");
    return (to ? fs::path(to) : folder.Path()) / name;
}

// The content host's files: the authored page from the sources, the picture and video the build made.
void CopyContent(const fs::path& to) {
    fs::path source = fs::path(eng::Resources::Root()) / ".." / "tools/devserver/content";
    fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    fs::create_directories(to / "playable");
    fs::create_directories(to / "promo");
    fs::copy_file(source / "playable/index.html", to / "playable/index.html");
    for (const char* file : {"promo/kitewake.mp4", "promo/kitewake.png"}) fs::copy_file(built / file, to / file);
}

// The real game against the stand-in server, whose campaigns promote one title with a trailer and end card
// and a playable page: each stage is downloaded, shown and left the way a player would.
TEST(OwnAdvertStagesInTheGame, TrailerEndCardAndPlayablePageShowAndLetThePlayerGo) {
    if (!test::OnADisplay()) return;
    test::TempFolder home;
    CopyContent(home / "server/content");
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
    game.Wait(6);
    auto* engine = core::Bootstrap::Instance()->m_xPromoManager.get();
    ASSERT_NE(engine, nullptr);
    int rewarded = 0, finished = 0;
    xpromo::XPromoEvents::OnInterstitialAdFinishedEvent.Add(&finished,
                                                            [&finished](const xpromo::XPromoAdInfo&) { ++finished; });
    xpromo::XPromoEvents::OnRewardAdRewardedEvent.Add(&rewarded,
                                                      [&rewarded](const xpromo::XPromoAdInfo&) { ++rewarded; });
    // Frames on the game's clock while the web engine and the video decoder work in real time.
    auto runUntil = [&game](const std::function<bool()>& done, double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            game.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    auto requests = [&server](const std::string& path) {
        int count = 0;
        for (const eng::Table& line : server.Server().RequestLog())
            count += tools::Member(line, "path").GetString() == path;
        return count;
    };

    engine->ForceAdSelection("kitewake_trailer");
    ASSERT_TRUE(runUntil([engine] { return engine->IsInterstitialAdAvailable(); }, 10)) << "the trailer is cached";
    engine->ShowInterstitialAd("own-1", "completeStage", nullptr, false, {});
    game.Wait(1);
    EXPECT_TRUE(game.State().Find("advert")->GetBool());
    if (auto error = game.Shot(ShotPath(home, "own-video.png"))) GTEST_LOG_(INFO) << *error;
    game.Wait(4.5);
    ASSERT_EQ(game.Tap("Skip"), std::nullopt);
    game.Wait(0.5);
    if (auto error = game.Shot(ShotPath(home, "own-picture.png"))) GTEST_LOG_(INFO) << *error;
    game.Wait(2);
    ASSERT_EQ(game.Tap("Dismiss"), std::nullopt);
    game.Wait(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game.State().Find("advert")->GetBool());

    engine->ForceAdSelection("kitewake_playable");
    ASSERT_TRUE(runUntil([engine] { return engine->IsRewardAdAvailable(); }, 10)) << "the page is cached";
    EXPECT_EQ(requests("playable/index.html"), 1) << "downloaded once";
    engine->ShowRewardAd("own-2", "turboButton", nullptr, false, {});
    // The page's close button comes after its eight seconds of real time; until then the page plays.
    runUntil([] { return false; }, 3);
    if (auto error = game.Shot(ShotPath(home, "own-playable.png"))) GTEST_LOG_(INFO) << *error;
    // The page's information button opens the privacy page, which here takes the player nowhere: the
    // countdowns stop for the trip and go on when nobody has left.
    const size_t opened = eng::Application::OpenedURLs().size();
    runUntil(
        [&] {
            game.Press({496, 916});
            game.Frame();
            game.Release();
            game.Frame();
            return eng::Application::OpenedURLs().size() > opened;
        },
        5);
    ASSERT_GT(eng::Application::OpenedURLs().size(), opened) << "the privacy page";
    EXPECT_EQ(eng::Application::OpenedURLs().back(), "https://pellomar.test/privacy");
    bool closed = runUntil(
        [&] {
            if (rewarded) return true;
            static int tick = 0;
            if (++tick % 40 == 0) {
                game.Press({496, 44});
                game.Frame();
                game.Release();
            }
            return false;
        },
        30);
    EXPECT_TRUE(closed) << "the page's close_ad ends the advert";
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
