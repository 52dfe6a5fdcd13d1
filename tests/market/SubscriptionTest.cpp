/*
 * Drives the subscription pop-up from its showing rules to a purchase, on top of the market
 * fixture. The first fixture fills in the settings, the template and the client switch so that
 * showing is allowed; its tests then alter an input and look at whether a request to show is
 * accepted. The second adds a language file and a text manager, so that an opened pop-up can be
 * read and its buttons pressed. The rules object is shared with the settings, so a test may edit
 * it after set-up and the market sees the change.
 */
#include "MarketFixture.h"
#include "analytics/localisation/TextManager.h"
#include "content/market/MarketTemplates.h"
#include "core/events/UIEvents.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/Vantrel.h"
#include "market/offers/SubscriptionManager.h"
#include "market/ui/SubscriptionFullScreenPopUp.h"
#include "platform/net/Http.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class SubscriptionTest : public test::MarketFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already write through m_plugin and
        // m_settings.
        MarketFixture::SetUp();
        content::RegisterMarketTemplates();
        m_plugin->m_templateSubscriptionFullScreen = content::POPUP_SUBSCRIPTION;
        m_plugin->m_subscriptionsClientSwitchEnabled = true;
        m_rules = std::make_shared<settings::SubscriptionSettings>();
        m_rules->subscriptionEnabledAndroid = true;
        m_rules->subscriptionProductClientIDWeekly = "vip_weekly";
        m_rules->subscriptionProductClientIDMonthly = "vip_monthly";
        m_rules->trialPeriodLength = 3;
        m_settings->subscriptionSettings = m_rules;
    }
    market::SubscriptionManager& Subscriptions() { return m_market->Subscriptions(); }
    // Sets the total and the per-version boot count to the same number, as if the game had never
    // been updated. It only writes the counts; no pop-up is tried until the test asks.
    void Boots(int boots) {
        m_save.SetInt("stats_boot_count", "", boots);
        m_save.SetInt("stats_boot_count_this_version", "", boots);
    }
    // The tests pass the client IDs that SetUp put into the rules, which is how the pop-up's
    // weekly and monthly prices find these products.
    static ProductPtr Subscription(const std::string& code) {
        ProductPtr product = StoreProduct(code, {code});
        product->productType = "subscription";
        return product;
    }

    // The same object that m_settings points to. It stays alive here when a test sets the
    // settings' pointer to null, so it can be put back.
    std::shared_ptr<settings::SubscriptionSettings> m_rules;
};

TEST_F(SubscriptionTest, TheBootPopUpFirstOpensOnTheThirdBootThenOnEverySecond) {
    m_rules->firstShowAfterXBoots = 3;
    m_rules->firstShowAfterXBootsThisVersion = 1;
    m_rules->loopShowAfterXBoots = 2;
    std::vector<int> opened;
    // Boots 1 and 2 fall short of 3. After boot 3 opens it, boot 4 is one boot later and refused,
    // boot 5 is two later and opens, and so on to 7; boot 8 is again one too early.
    for (int boot = 1; boot <= 8; ++boot) {
        Boots(boot);
        if (Subscriptions().TryShowBootPopUp()) opened.push_back(boot);
    }
    EXPECT_EQ(opened, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(Vantrel::GetInt("BOOT_POPUP_TIMES_SHOWN", 0), 3);
}

TEST_F(SubscriptionTest, GamesCountFromTheLastShowingAndARequestedShowingCountsNothing) {
    m_rules->firstShowAfterXGames = 2;
    m_rules->loopShowAfterXGames = 4;
    struct Case {
        int games;
        bool requested, opens;
    };
    // The first showing comes at 2 games and the next at 2 + 4 = 6, so 5 is refused. The request
    // at 7 opens regardless of the count and moves the starting point: 10 is refused although it
    // is four past 6, and 11 = 7 + 4 opens.
    for (auto [games, requested, opens] : {Case{1, false, false},
                                           {2, false, true},
                                           {5, false, false},
                                           {6, false, true},
                                           {7, true, true},
                                           {10, false, false},
                                           {11, false, true}}) {
        m_stats.m_gamesPlayedThisBoot = games;
        const bool opened = requested ? Subscriptions().ShowUserRequestedSubscriptionFullScreenPopUp()
                                      : Subscriptions().TryShowGamesPlayedPopUp();
        EXPECT_EQ(opened, opens) << games << " games";
    }
    // The showings at 2, 6 and 11 games count; the requested one at 7 does not, although it
    // delayed the next.
    EXPECT_EQ(Vantrel::GetInt("GAME_POPUP_TIMES_SHOWN", 0), 3);
}

TEST_F(SubscriptionTest, TheSwitchTheSettingsAndTheTemplateMustAllAllowIt) {
    m_rules->firstShowAfterXBoots = 0;
    Boots(5);
    // Puts all four conditions back. The cases change shared state, so without this a later case
    // would fail for an earlier case's reason as well as its own.
    auto allow = [this] {
        m_plugin->m_subscriptionsClientSwitchEnabled = true;
        m_plugin->m_templateSubscriptionFullScreen = content::POPUP_SUBSCRIPTION;
        m_rules->subscriptionEnabledAndroid = true;
        m_settings->subscriptionSettings = m_rules;
    };
    struct Case {
        const char* missing;
        std::function<void()> take;
    };
    for (const Case& c : {Case{"client switch", [this] { m_plugin->m_subscriptionsClientSwitchEnabled = false; }},
                          Case{"enabled setting", [this] { m_rules->subscriptionEnabledAndroid = false; }},
                          Case{"settings", [this] { m_settings->subscriptionSettings = nullptr; }},
                          Case{"template", [this] { m_plugin->m_templateSubscriptionFullScreen.clear(); }}}) {
        // Restore first, then take one thing away, so that a refusal can be laid to that one
        // condition.
        allow();
        c.take();
        EXPECT_FALSE(Subscriptions().TryShowBootPopUp()) << c.missing;
        EXPECT_FALSE(m_market->TryShowGameSubscriptionPopUp()) << c.missing;
        EXPECT_FALSE(m_market->ShowUserRequestedSubscriptionFullScreenPopUp()) << c.missing;
    }
    allow();
    // With everything back in place the requested pop-up opens, which shows that its refusals
    // above came from what was taken away.
    EXPECT_TRUE(m_market->GetSubscriptionsEnabled());
    EXPECT_TRUE(m_market->ShowUserRequestedSubscriptionFullScreenPopUp());
}

// The pop-up's texts come from the language files; these name the prices and the free days.
class SubscriptionPopUpTest : public SubscriptionTest {
protected:
    void SetUp() override {
        SubscriptionTest::SetUp();
        // Remembered before it is replaced, because the resource root outlives the test and
        // TearDown has to put it back.
        m_previousRoot = eng::Resources::Root();
        eng::Resources::SetRoot(m_data.Path() / "assets");
        std::filesystem::create_directories(m_data.Path() / "assets/Configs/Localisation");
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before Initialise loads the language. The folders must exist by then, as a
        // stream does not create them.
        std::ofstream(m_data.Path() / "assets/Configs/Localisation/Localisation_en.txt") << R"({
            "version": 1, "locale": "en", "text": {
              "SubscriptionPopup": {"SmallButtonText": "{0} days free, then {1} a week", "CostMonth": "{0} a month",
                                    "SmallPrintAndroid": "Renews until cancelled.", "PrivacyPolicy": "Privacy",
                                    "TermsOfUse": "Terms"},
              "VIP": {"Tryforfree": "Try {0} days free"}}})";
        m_texts.Initialise(std::string("en"));
        core::Zudorova::Register(std::make_unique<core::Zudorova::LocalisationAccess>(m_texts));
        // The counter's address doubles as the key under which TearDown removes the handler. The
        // handler captures the fixture, so it must not stay registered after it.
        core::UIEvents::SubscriptionOpened.Add(&m_opened, [this] { ++m_opened; });
    }
    void TearDown() override {
        core::UIEvents::SubscriptionOpened.RemoveKey(&m_opened);
        eng::Resources::SetRoot(m_previousRoot);
        SubscriptionTest::TearDown();
    }
    // Raises the click event directly, without a touch. The pop-up must be open, since the button
    // is looked up by name and used at once.
    static void Press(const char* name) { eng::Engine::Get().FindObject(name)->Get<eng::Button>()->m_onClick.Raise(); }

    analytics::TextManager m_texts;
    std::filesystem::path m_previousRoot;
    int m_opened = 0;
};

TEST_F(SubscriptionPopUpTest, ThePopUpPricesBothSubscriptionsAndBuysTheChosenOne) {
    Catalogue({Subscription("vip_weekly"), Subscription("vip_monthly")});
    int closed = 0;
    core::UIEvents::SubscriptionClosed.Add(&closed, [&closed] { ++closed; });
    ASSERT_TRUE(m_market->ShowUserRequestedSubscriptionFullScreenPopUp());
    auto* popup = Find<market::SubscriptionFullScreenPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(m_opened, 1);
    // The 3 is the trial length from the rules, put in for {0}; the store's price takes {1}. The
    // escaped bytes are the euro sign in UTF-8.
    EXPECT_EQ(popup->m_priceStringWeekly->GetText(), "3 days free, then 4,99 \xe2\x82\xac a week");
    EXPECT_EQ(popup->m_priceStringMonthly->GetText(), "4,99 \xe2\x82\xac a month");
    EXPECT_EQ(popup->m_tryForFreeForXDays->GetText(), "Try 3 days free");
    EXPECT_EQ(popup->m_termsAndPrivacyLink->GetText(), "Privacy, Terms >");

    eng::Http::SetReachable(false);
    Press("SubscribeWeekly");
    Frames(2);
    EXPECT_FALSE(m_market->HasPurchasedProductWithClientID("vip_weekly")) << "offline nothing is bought";

    // The refused purchase left the pop-up open, so its monthly button can still be found and
    // pressed.
    eng::Http::SetReachable(true);
    Press("SubscribeMonthly");
    Frames(30);
    EXPECT_TRUE(m_market->HasPurchasedProductWithClientID("vip_monthly"));
    EXPECT_FALSE(m_market->HasPurchasedProductWithClientID("vip_weekly"));
    EXPECT_EQ(Find<market::SubscriptionFullScreenPopUp>(), nullptr);
    // One closing in all: the purchase closed the pop-up and the offline attempt did not.
    EXPECT_EQ(closed, 1);
    // The handler refers to a local variable, so it has to go before the test returns.
    core::UIEvents::SubscriptionClosed.RemoveKey(&closed);
}

}  // namespace
