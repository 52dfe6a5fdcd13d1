/*
 * Launches the whole game repeatedly on one home folder and checks which advert appears, and that
 * buying no-ads stops the pop-up. SetUp makes the media, sets the server's promotion list and
 * writes the device settings; each Launch then starts a game that finds what earlier ones saved.
 * Adverts are told apart by the width of the texture on show, so each piece of media has a width
 * of its own.
 */
#include "core/boot/Bootstrap.h"
#include "core/facade/MarketAccess.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"
#include "xpromo/locations/CrossPromotion.h"
#include "xpromo/locations/CrossPromotionBanner.h"
#include "xpromo/locations/CrossPromotionDisplay.h"
#include "xpromo/locations/CrossPromotionInterstitialPopup.h"
#include "xpromo/locations/PromotionRig.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>

namespace {

using test::PromotionRig;

/// The real game against the stand-in server, launched again and again on one home: the pop-up at boot and
/// the banner each play the next advert of their location.
class PromotionsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        std::string promo = (m_home / "server/content/promo").string();
        std::filesystem::create_directories(promo);
        // Needs ffmpeg with libx264 on the path. The commands are chained with &&, so a failure in
        // one of them gives a non-zero status and ends the set-up at the assertion.
        std::string command = fmt::format(
            "ffmpeg -v error -y -f lavfi -i color=c=red:s=32x32:r=10:d=1 -c:v libx264 -pix_fmt yuv420p {0}/clip.mp4"
            " && ffmpeg -v error -y -f lavfi -i color=c=blue:s=16x16 -frames:v 1 {0}/small.png"
            " && ffmpeg -v error -y -f lavfi -i color=c=green:s=24x24 -frames:v 1 {0}/large.png",
            promo);
        ASSERT_EQ(std::system(command.c_str()), 0);
        // With both counts at 0 the pop-up may come at each launch. The Boot advert itself has no
        // media; the widths seen at boot belong to the Interstitial adverts. loopList lets a
        // two-advert location start over for a third showing.
        eng::Table gate{{"bootsBeforeFirst", 0}, {"bootsBetween", 0}};
        eng::Table loop{{"loopList", true}};
        m_server.Server().SetDocument(
            "cross-promotion",
            eng::Table{{"locations", eng::List{PromotionRig::Location("loc-b", "Boot", gate),
                                               PromotionRig::Location("loc-i", "Interstitial", loop),
                                               PromotionRig::Location("loc-n", "Banner", loop)}},
                       {"ads", eng::List{PromotionRig::Ad("boot", "loc-b", ""),
                                         PromotionRig::Ad("clip", "loc-i", "https://content.test/promo/clip.mp4",
                                                          "promo/small.png"),
                                         PromotionRig::Ad("still", "loc-i", "", "promo/large.png", 5000),
                                         PromotionRig::Ad("small", "loc-n", "", "promo/small.png", 1000),
                                         PromotionRig::Ad("large", "loc-n", "", "promo/large.png", 1000)}}});
        WriteDevice("");
    }
    // device.json for the stand-in server, with `extra` members ("\"store\": \"approve\", ...") after its own.
    void WriteDevice(const std::string& extra) {
        // The doubled braces are fmt's escapes for single ones. `extra` lands straight after the
        // caFile value, so members passed in must begin with a comma, as the store setting below
        // does.
        m_home.Write("config/pellomar/device.json",
                     fmt::format(R"({{"hosts": {{"backendLive": "live.test", "backendTest": "uat.test",
                   "countersLive": "counters.test", "countersTest": "counters-uat.test", "content": "content.test"}},
                   "connectTo": "127.0.0.1:{}", "caFile": "{}"{}}})",
                                 m_server.Port(), m_server.AuthorityFile().string(), extra));
    }
    // The same home each time is what carries the learned list, the rotation and purchases over to
    // the next launch.
    std::unique_ptr<test::GameRig> Launch() {
        test::GameRigOptions options;
        options.home = m_home.Path();
        return std::make_unique<test::GameRig>(options);
    }
    template <class T>
    static T* Find() {
        // Gives the first match, or null when the scene has none, so callers can also use it to
        // check that something is absent.
        std::vector<T*> all;
        eng::Engine::Get().FindAll(all);
        return all.empty() ? nullptr : all.front();
    }
    // The size of what a player shows: the clip is 32 pixels wide, the pictures 16 and 24.
    static float Shown(const xpromo::CrossPromotion& player) {
        return eng::Textures::Size(player.m_image->m_sprite.texture).x;
    }

    // m_home comes first because m_server is built from a path inside it, and so the folder also
    // outlives the server.
    test::TempFolder m_home;
    test::LocalServer m_server{m_home / "server"};
};

TEST_F(PromotionsInTheGame, TheBootPopUpAndTheBannerRotate) {
    // The first launch learns the list; the pop-up at boot needs it at the first frame.
    auto game = Launch();
    game->Wait(4);
    game->Quit();
    game.reset();

    std::vector<float> boots;
    for (int launch = 0; launch < 3; ++launch) {
        // The previous game has to be reset before this line: the assignment runs Launch() before
        // it frees the old object, and two games would share one home.
        game = Launch();
        game->Wait(2.5);
        auto* popup = Find<xpromo::CrossPromotionInterstitialPopup>();
        ASSERT_TRUE(popup) << "launch " << launch;
        boots.push_back(Shown(*popup->Owner().Get<xpromo::CrossPromotion>()));
        // The third game is left running, because the banner checks below use it.
        if (launch < 2) {
            game->Quit();
            game.reset();
        }
    }
    // Two adverts over three launches: clip, still, then clip again. Starting at 32 also shows
    // that the learning launch did not use up the clip, and a 16 would be the clip's backup
    // picture.
    EXPECT_EQ(boots, (std::vector<float>{32, 24, 32}));

    xpromo::CrossPromotionDisplay& display = *core::Bootstrap::Instance()->m_crossPromotionDisplay;
    std::vector<float> banners;
    int played = 0;
    for (int i = 0; i < 3; ++i) {
        display.ShowCrossPromotionBanner([&] { ++played; }, {});
        // The banner's timer is 1000 ms: after 0.5 s it is still up to be measured, and the
        // further 1 s below makes 1.5 s, past its end, before the next one is asked for.
        game->Wait(0.5);
        auto* banner = Find<xpromo::CrossPromotionBanner>();
        ASSERT_TRUE(banner);
        banners.push_back(Shown(*banner->Owner().Get<xpromo::CrossPromotion>()));
        game->Wait(1);
    }
    EXPECT_EQ(banners, (std::vector<float>{16, 24, 16}));
    EXPECT_EQ(played, 3);
    EXPECT_FALSE(Find<xpromo::CrossPromotionBanner>()) << "a banner goes once it has played";
    EXPECT_TRUE(game->Errors().empty());
}

TEST_F(PromotionsInTheGame, APlayerWhoBoughtNoAdsGetsNoPopUpAtTheNextBoot) {
    // Replaces the file from SetUp, and must come before the launch that is to use the setting.
    WriteDevice(R"(, "store": "approve")");
    auto game = Launch();
    game->Wait(4);
    // Bought from the store sheet, which device.json approves at once.
    core::Zudorova::Market()->BuyNoAds({});
    game->Wait(2);
    ASSERT_TRUE(core::Zudorova::Market()->HasPurchasedNoAds());
    game->Quit();
    game.reset();

    // The store hands the purchase back a moment after the start; the pop-up at boot is decided before that.
    game = Launch();
    // The same wait after which the rotation test finds its pop-up. The first launch also ran for
    // 4 s, as there, to learn the list, so a missing pop-up points to the purchase.
    game->Wait(2.5);
    EXPECT_FALSE(Find<xpromo::CrossPromotionInterstitialPopup>());
    EXPECT_TRUE(core::Zudorova::Market()->HasPurchasedNoAds());
    EXPECT_TRUE(game->Errors().empty());
}

}  // namespace
