/*
 * Plays the real game to check that buying either no-ads product removes the banner, the
 * interstitials and the start screen's offer, while rewarded adverts stay and ownership survives a
 * relaunch. SetUp brings the game to the start screen with a banner loaded. A test then presses an
 * offer by its rectangle, answers the store's sheet by control name, and reads the result from the
 * ads manager, the scene and the saved ownership.
 */
#include "MarketGame.h"
#include "ads/manager/AdsManager.h"
#include "core/boot/Bootstrap.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/Vantrel.h"
#include "game/hooks/TryCloseBannerPopUp.h"
#include "kit/helpers/HelperComponents.h"
#include "kit/save/BucketGameplaySubmodule.h"

#include <gtest/gtest.h>

namespace {

// The real game without a server, the stand-in adverts filling and the test store asking on its sheet, played
// by finger from the start screen of the first race after the tutorial.
class NoAdsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be in the home folder before Launch, because the game starts on that folder.
        m_home.Write("config/pellomar/device.json", R"({"adverts": "fill", "store": "ask"})");
        m_game.Launch();
        // Past the tutorial, so that the start screen comes.
        Vantrel::SetInt(kit::BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, 1);
        // The level set above counts from the next start, so the game is launched a second time.
        m_game.Relaunch();
        ASSERT_TRUE(m_game.WaitFor("StartRace", 10));
        m_game.Rig().Wait(6);  // the banner's first load
    }

    static ads::AdsManager& Ads() { return *core::Bootstrap::Instance()->m_adsManager; }
    static bool BannerUp() { return eng::Engine::Get().FindObject("TestBanner") != nullptr; }
    static bool Owned() { return Vantrel::HasPurchasedNoAds(); }
    // Finds active components alone, so null means hidden as well as absent.
    static kit::NoAdsButton* StartScreenOffer() { return test::MarketGame::Shown<kit::NoAdsButton>(); }
    // Gives the reason a tap failed, or nullopt when it landed. The second of waiting lets the
    // purchase and what follows from it finish before the checks.
    std::optional<std::string> Tap(const char* control) {
        std::optional<std::string> why = m_game.Rig().Tap(control);
        m_game.Rig().Wait(1);
        return why;
    }

    // Declared before m_game, which keeps a reference to it and so must be destroyed first.
    test::TempFolder m_home;
    test::MarketGame m_game{m_home};
};

TEST_F(NoAdsInTheGame, BoughtOnTheStartScreenItEndsBannerAndInterstitialsKeepsRewardedAndOutlivesARestart) {
    ASSERT_TRUE(BannerUp());
    ASSERT_TRUE(Ads().CanShowInterstitial("completeStage", true));
    kit::NoAdsButton* offer = StartScreenOffer();
    ASSERT_NE(offer, nullptr) << "the start screen sells no-ads";
    m_game.Shot("start-screen.png");

    // Declined on the store's sheet: nothing changes, and the offer stays.
    m_game.PressOn(offer->Owner());
    ASSERT_TRUE(m_game.Has("Buy")) << "the test store's sheet";
    m_game.Shot("store-sheet.png");
    EXPECT_EQ(Tap("Dismiss"), std::nullopt);
    EXPECT_FALSE(Owned());
    EXPECT_TRUE(BannerUp());
    // The same component as before, so the pointer can be pressed again below.
    ASSERT_EQ(StartScreenOffer(), offer);

    m_game.PressOn(offer->Owner());
    EXPECT_EQ(Tap("Buy"), std::nullopt);
    EXPECT_TRUE(Owned());
    EXPECT_EQ(StartScreenOffer(), nullptr) << "the offer hides once owned";
    m_game.Shot("start-screen-owned.png");
    EXPECT_FALSE(BannerUp());
    EXPECT_FALSE(Ads().CanShowInterstitial("completeStage", true));
    EXPECT_TRUE(Ads().CanShowRewardAd("turboButton"));

    // Quitting destroys the scene that `offer` points into, so the offer is looked up anew from
    // here on. The six seconds match the banner's loading time in SetUp; without them a missing
    // banner would prove nothing.
    m_game.Relaunch();
    m_game.Rig().Wait(6);
    EXPECT_TRUE(Owned());
    EXPECT_EQ(StartScreenOffer(), nullptr);
    EXPECT_FALSE(BannerUp());
    EXPECT_FALSE(Ads().CanShowInterstitial("completeStage", true));
    EXPECT_TRUE(Ads().CanShowRewardAd("turboButton"));
    EXPECT_TRUE(m_game.Rig().Errors().empty());
}

TEST_F(NoAdsInTheGame, TheBannersCloseButtonSellsNoAdsToo) {
    auto* close = test::MarketGame::Shown<TryCloseBannerPopUp>();
    ASSERT_NE(close, nullptr) << "the banner's close button";
    m_game.PressOn(close->Owner());
    EXPECT_EQ(Tap("Buy"), std::nullopt);
    // This button sells a product of its own, yet ownership of no-ads must follow from it just as
    // from the start screen's product.
    EXPECT_TRUE(core::Zudorova::Market()->HasPurchasedProductWithClientID("no_ads_banner"));
    EXPECT_TRUE(Owned());
    EXPECT_FALSE(BannerUp());
    EXPECT_EQ(test::MarketGame::Shown<TryCloseBannerPopUp>(), nullptr);
    EXPECT_EQ(StartScreenOffer(), nullptr) << "either product removes the start screen's offer";
    EXPECT_FALSE(Ads().CanShowInterstitial("completeStage", true));
    EXPECT_TRUE(Ads().CanShowRewardAd("turboButton"));

    m_game.Relaunch();
    m_game.Rig().Wait(6);
    EXPECT_TRUE(Owned());
    EXPECT_FALSE(BannerUp());
}

}  // namespace
