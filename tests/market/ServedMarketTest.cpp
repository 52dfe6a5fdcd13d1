#include "MarketGame.h"
#include "core/facade/Vantrel.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "market/ui/SpecialOfferPopup.h"
#include "market/ui/SubscriptionFullScreenPopUp.h"
#include "platform/ui/Text.h"
#include "support/LocalServer.h"

#include <gtest/gtest.h>

namespace {

// The real game against the stand-in server, whose catalogue adds a special offer at the start screen and a
// weekly and a monthly subscription that its settings switch on from the second boot.
class ServedMarketTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string hosts = R"({"backendLive": "live.test", "backendTest": "uat.test",
                                      "countersLive": "counters.test", "countersTest": "counters-uat.test",
                                      "content": "content.test"})";
        m_home.Write("config/pellomar/device.json",
                     "{\"hosts\": " + hosts + ", \"connectTo\": \"127.0.0.1:" + std::to_string(m_server.Port()) +
                         "\", \"caFile\": \"" + m_server.AuthorityFile().string() +
                         "\", \"adverts\": \"fill\", \"store\": \"ask\"}");
    }
    test::TempFolder m_home;
    test::LocalServer m_server{m_home.Path() / "server"};
    test::MarketGame m_game{m_home};
};

TEST_F(ServedMarketTest, TheOfferAndTheSubscriptionsAppearUnderTheirRulesAndSell) {
    using test::MarketGame;
    m_game.Launch();
    EXPECT_EQ(MarketGame::Shown<market::SubscriptionFullScreenPopUp>(), nullptr) << "not on the first boot";
    Vantrel::SetInt(kit::BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, 1);
    m_game.Relaunch();

    // The second boot: the subscriptions after the splash, the offer over them as the start screen opens.
    auto* offer = MarketGame::Shown<market::SpecialOfferPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_titleText->GetText(), "NO MORE ADS");
    EXPECT_EQ(offer->m_cbaButtonText->GetText(), "ONLY $2.99");
    m_game.Shot("special-offer.png");
    EXPECT_EQ(m_game.Rig().Tap("Dismiss"), std::nullopt);
    m_game.Rig().Wait(1);
    EXPECT_EQ(MarketGame::Shown<market::SpecialOfferPopup>(), nullptr);

    auto* subscriptions = MarketGame::Shown<market::SubscriptionFullScreenPopUp>();
    ASSERT_NE(subscriptions, nullptr);
    EXPECT_NE(subscriptions->m_priceStringMonthly->GetText().find("$4.99"), std::string::npos);
    m_game.Shot("subscriptions.png");
    EXPECT_EQ(m_game.Rig().Tap("SubscribeWeekly"), std::nullopt);
    m_game.Rig().Wait(0.5);
    m_game.Shot("subscription-sheet.png");
    EXPECT_EQ(m_game.Rig().Tap("Buy"), std::nullopt);
    m_game.Rig().Wait(1);
    EXPECT_EQ(MarketGame::Shown<market::SubscriptionFullScreenPopUp>(), nullptr) << "a purchase closes the pop-up";
    EXPECT_TRUE(Vantrel::HasPurchasedNoAds()) << "the subscription removes adverts";

    // The settings restore purchases and lead to the store's subscription page.
    ASSERT_EQ(m_game.Rig().Tap("Settings"), std::nullopt);
    m_game.Rig().Wait(1);
    EXPECT_TRUE(MarketGame::Has("Restore"));
    EXPECT_TRUE(MarketGame::Has("Subscription"));
    m_game.Shot("settings.png");
    EXPECT_EQ(m_game.Rig().Tap("Dismiss"), std::nullopt);

    // Owned, the offer of no-ads never comes again.
    m_game.Relaunch();
    EXPECT_EQ(MarketGame::Shown<market::SpecialOfferPopup>(), nullptr);
    EXPECT_TRUE(Vantrel::HasPurchasedNoAds());
    EXPECT_TRUE(m_game.Rig().Errors().empty());
}

}  // namespace
