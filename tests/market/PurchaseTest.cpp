/*
 * Takes products from the catalogue through a purchase to ownership, with the desktop store
 * answering as each test sets it. Catalogue hands over products and gives the store frames to
 * price them; BuyProduct or BuyNoAds starts a purchase, and an Outcome records what its callback
 * hears. Refusals by the market and soft-currency purchases are settled before the call returns,
 * while the store's results need frames to arrive. One store purchase runs at a time, and a
 * delivery is matched to it by product id.
 */
#include "MarketFixture.h"
#include "desktop/services/DesktopStore.h"
#include "market/MarketEvents.h"
#include "market/ledger/MutationHistoryManager.h"
#include "market/products/AppStore.h"
#include "market/ui/NoAdsController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/services/Store.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Button.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using market::PurchaseResult;
using Store = eng::DeviceConfig::Store;

class PurchaseTest : public test::MarketFixture {};

TEST_F(PurchaseTest, StorePricesConfirmedProductsAndMovesThemLast) {
    auto noAds = StoreProduct("no_ads", {"no_ads"});
    auto soft = StoreProduct("hat", {"hat"});
    // Without a store receipt the product is not the store's to price, so its text must come
    // through untouched.
    soft->requiresStoreReceipt = false;
    soft->localizedPrice = "50 coins";
    auto unpriced = StoreProduct("later");
    // Starts with a price of its own, so that its replacement by the dash can be seen.
    unpriced->priceMicros = 10000;
    unpriced->localizedPrice = "0,01 €";
    // Called directly and not through Catalogue, which would run frames and skip the state before
    // the store has answered.
    m_market->Products().TryFetchProducts({noAds, soft, unpriced}, {});
    // Before the store answers, store products show no price.
    EXPECT_EQ(noAds->localizedPrice, "-");
    EXPECT_EQ(unpriced->localizedPrice, "-");
    EXPECT_EQ(soft->localizedPrice, "50 coins");
    Frames(2);

    EXPECT_EQ(noAds->localizedPrice, "2,99 \xe2\x82\xac");
    EXPECT_EQ(noAds->currencyCode, "EUR");
    // Prices are held in millionths of the currency: 2.99 x 1,000,000 = 2990000.
    EXPECT_EQ(noAds->priceMicros, 2990000);
    std::vector<std::string> order;
    for (const auto& product : m_market->Products().GetAllShopProducts(false)) order.push_back(product->code);
    // A product moves to the end when the store confirms it. From no_ads, hat, later the first
    // confirmation gives hat, later, no_ads and the second gives hat, no_ads, later. Code that
    // relies on the order of the catalogue has to allow for this.
    EXPECT_EQ(order, (std::vector<std::string>{"hat", "no_ads", "later"}));
    EXPECT_EQ(soft->localizedPrice, "50 coins");
}

TEST_F(PurchaseTest, NoAdsHoldsAfterPurchaseAndAcrossARestart) {
    int purchased = 0;
    // The counter's address serves as the key for removing the handler again.
    market::MarketEvents::ProductPurchased.Add(&purchased, [&purchased] { ++purchased; });
    Catalogue({StoreProduct("no_ads", {"no_ads"})});
    EXPECT_FALSE(m_market->HasPurchasedNoAds());

    Outcome outcome;
    m_market->BuyNoAds(Into(outcome));
    Frames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.code, "no_ads");
    EXPECT_EQ(outcome.result, PurchaseResult::SUCCESS);
    EXPECT_TRUE(m_market->HasPurchasedNoAds());
    EXPECT_EQ(purchased, 1);
    // The handler refers to a local variable, so it has to be gone before the test returns.
    market::MarketEvents::ProductPurchased.RemoveKey(&purchased);

    // A new process: a fresh market and store on the same data folder.
    m_market = std::make_unique<market::MarketManager>();
    // The fresh store has to be in place before Initialise, so that the new market starts on it
    // and not on the old one.
    desktop::InstallStore();
    m_market->Initialise(m_plugin);
    // The new market begins without products, so the catalogue is handed over again before
    // ownership is asked for.
    Catalogue({StoreProduct("no_ads", {"no_ads"})});
    EXPECT_TRUE(m_market->HasPurchasedNoAds());
}

TEST_F(PurchaseTest, ADeclinedPurchaseChangesNothingAndCanBeTriedAgain) {
    Catalogue({StoreProduct("no_ads", {"no_ads"})});
    SetStoreAnswer(Store::Decline);
    Outcome declined;
    m_market->BuyNoAds(Into(declined));
    Frames(2);
    EXPECT_EQ(declined.result, PurchaseResult::ERROR);
    // A declined purchase did run, so its callback still names the product, unlike a refusal
    // before any purchase began.
    EXPECT_EQ(declined.code, "no_ads");
    EXPECT_FALSE(m_market->HasPurchasedNoAds());

    // The answer can be changed between purchases without starting the store again.
    SetStoreAnswer(Store::Approve);
    Outcome approved;
    m_market->BuyNoAds(Into(approved));
    Frames(2);
    EXPECT_EQ(approved.result, PurchaseResult::SUCCESS);
    EXPECT_TRUE(m_market->HasPurchasedNoAds());
}

TEST_F(PurchaseTest, ASecondPurchaseIsRefusedAndTheFirstKeepsItsCallback) {
    Catalogue({StoreProduct("a", {"a"}), StoreProduct("b", {"b"})});
    Outcome first, second;
    m_market->BuyProduct(m_market->GetProductWithCode("a"), Into(first));
    m_market->BuyProduct(m_market->GetProductWithCode("b"), Into(second));
    // Checked before any frame runs: the refusal is reported from within BuyProduct itself.
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.result, PurchaseResult::ERROR);
    Frames(2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.result, PurchaseResult::SUCCESS);
    // Still one call, so the delivery of the first product did not reach the refused callback.
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(m_market->HasPurchasedProductWithClientID("b"));
}

TEST_F(PurchaseTest, APurchaseBegunInsideTheCallbackHearsItsOwnResult) {
    Catalogue({StoreProduct("a", {"a"}), StoreProduct("b", {"b"})});
    Outcome second;
    m_market->BuyProduct(m_market->GetProductWithCode("a"), [&](auto, PurchaseResult) {
        // The finished purchase must be cleared before its callback runs. If it were cleared
        // afterwards, this call would be refused as a second purchase, or its callback would be
        // wiped out together with the first one.
        m_market->BuyProduct(m_market->GetProductWithCode("b"), Into(second));
    });
    // Two frames for each of the two purchases, the second of which begins while the first is
    // being delivered.
    Frames(4);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.code, "b");
    EXPECT_EQ(second.result, PurchaseResult::SUCCESS);
}

TEST_F(PurchaseTest, ProductsTheStoreCannotSellEndWithAnError) {
    Catalogue({StoreProduct("a", {"a"})});
    // Added to the catalogue after the store was configured: the store does not know it until the next start.
    Catalogue({StoreProduct("a", {"a"}), StoreProduct("late", {"late"})});
    Outcome outcome;
    m_market->BuyProduct(m_market->GetProductWithCode("late"), Into(outcome));
    // No frame is needed, since the purchase fails as it is started.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, PurchaseResult::ERROR);
    // A failed start must not leave a purchase marked as running, or later ones would be refused.
    EXPECT_FALSE(m_market->Products().IsPurchaseInProgress());
}

TEST_F(PurchaseTest, DeliveriesEndOnlyTheirOwnPurchaseAndUnknownOnesStayUnconfirmed) {
    // With the store asking and nobody answering, the purchase of "a" stays open while deliveries
    // are made by hand below. The return value of a delivery says whether the store may treat it
    // as confirmed.
    SetStoreAnswer(Store::Ask);
    Catalogue({StoreProduct("a", {"a"}), StoreProduct("b", {"b"})});
    Outcome running;
    m_market->BuyProduct(m_market->GetProductWithCode("a"), Into(running));
    ASSERT_TRUE(m_market->Products().IsPurchaseInProgress());

    // Another product delivered on the store's own account is granted; the running purchase goes on.
    EXPECT_TRUE(m_market->Products().OnAppStorePurchasedComplete({.id = "b"}));
    EXPECT_TRUE(m_market->HasPurchasedProductWithClientID("b"));
    EXPECT_EQ(running.calls, 0);

    // A delivery the catalogue lacks is left for the store to deliver again.
    EXPECT_FALSE(m_market->Products().OnAppStorePurchasedComplete({.id = "ghost"}));
    EXPECT_EQ(running.calls, 0);

    // Once the catalogue no longer holds the running purchase's product, its delivery ends it with an error.
    m_market->Products().TryFetchProducts({StoreProduct("b", {"b"})}, {});
    // Nothing can be granted without the product, so the delivery stays unconfirmed. The waiting
    // caller is told all the same, or the purchase would stay open.
    EXPECT_FALSE(m_market->Products().OnAppStorePurchasedComplete({.id = "a"}));
    EXPECT_EQ(running.calls, 1);
    EXPECT_EQ(running.result, PurchaseResult::ERROR);
    EXPECT_FALSE(m_market->HasPurchasedProductWithClientID("a"));
}

TEST_F(PurchaseTest, TheTestSheetBuysOrDismisses) {
    SetStoreAnswer(Store::Ask);
    Catalogue({StoreProduct("no_ads", {"no_ads"})});
    // The assertion leaves just this lambda when the button is missing; the test itself goes on.
    auto press = [&](const char* name) {
        eng::Object* button = eng::Engine::Get().FindObject(name);
        ASSERT_NE(button, nullptr) << name;
        button->Get<eng::Button>()->m_onClick.Raise();
        Frames(2);
    };
    Outcome dismissed;
    m_market->BuyNoAds(Into(dismissed));
    // The sheet needs a frame to appear before its buttons can be found.
    Frames(1);
    press("Dismiss");
    EXPECT_EQ(dismissed.result, PurchaseResult::ERROR);
    EXPECT_FALSE(m_market->HasPurchasedNoAds());

    Outcome bought;
    m_market->BuyNoAds(Into(bought));
    Frames(1);
    press("Buy");
    EXPECT_EQ(bought.result, PurchaseResult::SUCCESS);
    EXPECT_TRUE(m_market->HasPurchasedNoAds());
    EXPECT_EQ(eng::Engine::Get().FindObject("TestStoreSheet"), nullptr);
}

TEST_F(PurchaseTest, EitherNoAdsProductCountsAndTheControlFollowsIt) {
    m_settings->marketSettings->noAdsClientID = "";
    m_settings->marketSettings->noAdsCloseBannerClientID = "banner_close";
    // The granted item is named differently from the product, so ownership cannot be found by
    // looking for the client id among the items.
    Catalogue({StoreProduct("banner_close", {"no_banner"})});
    eng::Object& shown = eng::Object::Create("ShownWithoutNoAds");
    // With false the object is shown until no-ads is owned, with true from then on.
    shown.Add<market::NoAdsController>().m_enableOnPurchase = false;
    eng::Object& owners = eng::Object::Create("ShownToOwners");
    owners.Add<market::NoAdsController>().m_enableOnPurchase = true;
    // One frame lets both controllers set their first state. The owners' object is then inactive
    // when the purchase comes and still has to be switched on by it.
    Frames(1);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(owners.ActiveSelf());

    m_market->BuyProduct(m_market->GetProductWithClientID("banner_close"), nullptr);
    Frames(2);
    EXPECT_TRUE(m_market->HasPurchasedNoAds());
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(owners.ActiveSelf());
}

// Neither kind is sold by this game: the ledger's balance is its unconfirmed sum alone, and the client
// grants nothing for a consumable. Both are kept as the market has them.
TEST_F(PurchaseTest, SoftCurrencyBooksTheGrantsBeforeThePaymentOrRefusesWithNoProduct) {
    auto hat = StoreProduct("hat", {"hat"});
    hat->requiresStoreReceipt = false;
    auto cost = std::make_shared<backend::Product::Cost>();
    cost->value = 50;
    cost->relatedCode = "coin";
    hat->costs = std::vector{cost};
    Catalogue({hat});

    // 40 coins against a price of 50, so the purchase is refused before anything is booked.
    m_market->DoCurrencyTransaction("coin", 40, "");
    Outcome poor;
    m_market->BuyProduct(hat, Into(poor));
    EXPECT_EQ(poor.result, PurchaseResult::CANNOT_AFFORD);
    EXPECT_EQ(poor.code, "") << "no purchase was running";
    EXPECT_FALSE(m_market->HasPurchasedProduct(hat.get()));

    // 40 + 15 = 55 coins now cover the price, and 55 - 50 leaves the 5 checked below.
    m_market->DoCurrencyTransaction("coin", 15, "");
    Outcome paid;
    m_market->BuyProduct(hat, Into(paid));
    // Already settled without a frame, as no store takes part.
    EXPECT_EQ(paid.result, PurchaseResult::SUCCESS);
    EXPECT_EQ(paid.code, "hat");
    EXPECT_EQ(m_market->GetBalanceForCurrency("coin"), 5);
    EXPECT_TRUE(m_market->HasPurchasedProduct(hat.get()));
    std::vector<market::MutationHistoryManager::Mutation> booked = m_market->Ledger().PendingMutations();
    // Has to stop the test when it fails, because size() - 2 would wrap around on a shorter list.
    // The two coin bookings made above are pending as well, so the grant and the payment are
    // looked up from the end.
    ASSERT_GE(booked.size(), 2u);
    EXPECT_EQ(booked[booked.size() - 2].objectKey, "hat") << "the grant comes before the payment";
    EXPECT_EQ(booked.back().amount, -50);
}

TEST_F(PurchaseTest, AConsumableBoughtInTheStoreIsDeliveredButGrantsNothing) {
    Catalogue({StoreProduct("gems", {"gems"}, true)});
    Outcome outcome;
    m_market->BuyProduct(m_market->GetProductWithCode("gems"), Into(outcome));
    Frames(2);
    // The caller hears of a success although the client's ledger stays at 0, so a result of
    // SUCCESS does not imply ownership for consumables.
    EXPECT_EQ(outcome.result, PurchaseResult::SUCCESS);
    EXPECT_FALSE(m_market->HasPurchasedProductWithClientID("gems"));
    EXPECT_EQ(m_market->Ledger().GetInventoryItemBalance("gems"), 0);
}

}  // namespace
