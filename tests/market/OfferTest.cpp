/*
 * Checks when a special offer may appear and what its pop-up does. Offers are handed straight to
 * the offer manager: the Offer helper builds one without limits, and a test then tightens the
 * field it is about. Found asks whether the manager would pick an offer, while
 * TryToShowSpecialOfferAtLocation opens the pop-up and records the showing, which later repeat and
 * cool-down checks count from. Boots and sessions are written into the save and time comes from
 * the fixture's clock, so a test can move all three.
 */
#include "MarketFixture.h"
#include "content/market/MarketTemplates.h"
#include "core/facade/Vantrel.h"
#include "core/popups/PopUpBase.h"
#include "core/utils/TimeUtils.h"
#include "core/web/WebImage.h"
#include "market/ledger/MutationHistoryManager.h"
#include "market/offers/SpecialOfferManager.h"
#include "market/ui/SpecialOfferPopup.h"
#include "platform/net/Http.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using OfferPtr = std::shared_ptr<backend::ProductSpecialOffer>;
using Trigger = std::pair<std::string, int64_t>;

class OfferTest : public test::MarketFixture {
protected:
    void SetUp() override {
        MarketFixture::SetUp();
        content::RegisterMarketTemplates();
        // Comes after the base SetUp, which creates m_plugin. The pop-up is built from this
        // template, so it has to be registered and named before an offer is shown.
        m_plugin->m_templateSpecialOffer = content::POPUP_SPECIAL_OFFER;
        Counts(1, 1);
    }

    /// An offer of `product` anywhere, shown without limit and without cool-downs once its triggers hold.
    static OfferPtr Offer(const std::string& id, const std::string& product = "no_ads",
                          std::vector<Trigger> triggers = {{"boot_count", 0}}) {
        auto offer = std::make_shared<backend::ProductSpecialOffer>();
        offer->objectID = id;
        offer->productCode = product;
        offer->title = "NO MORE ADS";
        offer->subtitle = "Race without breaks";
        offer->body = "For good.";
        offer->currentPricingDescriptor = "ONLY";
        // -1 lifts the limit on showings; 0 would still allow one.
        offer->repeatCount = -1;
        // The list is present even when no triggers are given. Such an offer is never picked,
        // which is why the default carries a boot trigger of 0 that holds at once.
        offer->triggers.emplace();
        for (const auto& [type, value] : triggers) {
            auto trigger = std::make_shared<backend::ProductSpecialOffer::Trigger>();
            trigger->conditionType = type;
            trigger->value = value;
            offer->triggers->push_back(trigger);
        }
        return offer;
    }
    market::SpecialOfferManager& Offers() { return m_market->SpecialOffers(); }
    // Replaces the whole list with this one offer, so the manager can return nothing else. The
    // comparison is by pointer, not by content.
    bool Found(const OfferPtr& offer, const std::string& location = "home") {
        Offers().SetSpecialOffers({offer});
        return Offers().FindValidSpecialOfferAtLocation(location) == offer;
    }
    // Writes the counters that the boot and session triggers and cool-downs are measured against.
    void Counts(int boots, int sessions) {
        m_save.SetInt("stats_boot_count", "", boots);
        m_save.SetInt("stats_session_count", "", sessions);
    }
};

TEST_F(OfferTest, AnOfferShowsRepeatCountPlusOneTimes) {
    struct Case {
        int32_t repeatCount;
        int shows;
    };
    // Six tries per row: a repeat count of 0 gives 1 showing, 2 gives 3, and -1 lets all six
    // through.
    for (auto [repeatCount, shows] : {Case{0, 1}, {2, 3}, {-1, 6}}) {
        // Showings are saved under the offer's id, so a row needs an id of its own or it would
        // inherit the count of the row before.
        OfferPtr offer = Offer("offer" + std::to_string(repeatCount));
        offer->repeatCount = repeatCount;
        Offers().SetSpecialOffers({offer});
        int shown = 0;
        // A showing adds 1 and a refusal 0. Passing true lets an offer open while the previous
        // pop-up is still up; with false the second try would be refused for that reason and not
        // for the count.
        for (int i = 0; i < 6; ++i) shown += m_market->TryToShowSpecialOfferAtLocation("home", true);
        EXPECT_EQ(shown, shows) << "repeat count " << repeatCount;
    }
}

TEST_F(OfferTest, CoolDownsHoldOnlyAfterAShowing) {
    struct Case {
        int64_t timer;
        int32_t boots, sessions;
        double laterSeconds;
        int laterBoots, laterSessions;
        bool again;
    };
    int row = 0;
    // Rows come in pairs around the limit, which is inclusive. The timer is in milliseconds:
    // 3600000 still holds after 3599 s and is over at 3600 s. With a cool-down of 2 boots, an
    // offer shown at boot 1 is held at boot 2 and free at boot 3; with 3 sessions, one shown at
    // session 1 is held at 3 and free at 4.
    for (Case c : {Case{3600000, 0, 0, 3599, 0, 0, false},
                   {3600000, 0, 0, 3600, 0, 0, true},
                   {0, 2, 0, 0, 1, 0, false},
                   {0, 2, 0, 0, 2, 0, true},
                   {0, 0, 3, 0, 0, 2, false},
                   {0, 0, 3, 0, 0, 3, true}}) {
        // The row before has raised the counters, so they are put back first.
        Counts(1, 1);
        // A new id makes an offer that was never shown. The second row begins 3599 s after the
        // first row's showing, inside its own timer, and must still show: another offer's showing
        // does not hold it back. Rows in failure messages count from 1.
        OfferPtr offer = Offer("offer" + std::to_string(row++));
        offer->cooldownTimer = c.timer;
        offer->cooldownBoots = c.boots;
        offer->cooldownSessions = c.sessions;
        Offers().SetSpecialOffers({offer});
        // Never shown: no cool-down applies, however recent the install.
        ASSERT_TRUE(m_market->TryToShowSpecialOfferAtLocation("home", true)) << row;
        // The clock runs on from row to row; what matters is the time since this row's own
        // showing.
        m_clock.Advance(c.laterSeconds);
        Counts(1 + c.laterBoots, 1 + c.laterSessions);
        EXPECT_EQ(m_market->TryToShowSpecialOfferAtLocation("home", true), c.again) << "row " << row;
    }
}

TEST_F(OfferTest, EveryTriggerMustHoldAndAnUnknownOneCountsOnlyAfterTheFirst) {
    Counts(3, 5);
    struct Case {
        std::vector<Trigger> triggers;
        bool found;
    };
    // With 3 boots and 5 sessions, a trigger holds when its value is reached, so session 5 passes
    // and 6 fails. An unknown type rejects the offer when it stands first but does no harm after a
    // trigger that held, so the order of triggers matters. The time trigger holds here although no
    // offer has been shown yet.
    for (const Case& c :
         {Case{{{"boot_count", 3}, {"session_count", 5}}, true}, Case{{{"boot_count", 3}, {"session_count", 6}}, false},
          Case{{{"boot_count", 3}, {"weather", 9}}, true}, Case{{{"weather", 0}, {"boot_count", 3}}, false},
          Case{{{"time_since_last_offer", 60000}}, true}, Case{{}, false}}) {
        std::string names;
        for (const auto& [type, value] : c.triggers) names += type + " ";
        EXPECT_EQ(Found(Offer("offer", "no_ads", c.triggers)), c.found) << names;
    }
}

TEST_F(OfferTest, OwnershipLocationsAndPicturesChooseTheOffer) {
    Catalogue({StoreProduct("no_ads", {"no_ads"}), StoreProduct("gems", {"gems"}, true)});
    for (const char* location : {"home", "level_complete", "game_over"})
        EXPECT_TRUE(Found(Offer("anywhere"), location)) << location;
    OfferPtr homeOnly = Offer("home_only");
    // Without a list of locations an offer fits anywhere, as the loop above shows; with one, it
    // fits the named places alone.
    homeOnly->locations = std::vector<std::string>{"home"};
    EXPECT_FALSE(Found(homeOnly, "game_over"));

    OfferPtr pictured = Offer("pictured");
    pictured->imageURL = "offers/no_ads.png";
    EXPECT_FALSE(Found(pictured)) << "its picture has not come";
    const eng::ImageData pixel{1, 1, {255, 200, 60, 255}};
    // Pictures are matched by the offer's id, not by its URL.
    Offers().AddImageForID("pictured", std::make_shared<core::WebTexture>(eng::Textures::Create(pixel)));
    EXPECT_TRUE(Offers().FindValidSpecialOfferAtLocation("home"));

    // Owned and not consumable: no longer offered; an offer over an owned consumable still is.
    m_market->BuyNoAds(nullptr);
    Frames(2);
    ASSERT_TRUE(m_market->HasPurchasedNoAds());
    EXPECT_FALSE(Found(Offer("owned")));
    // Booked directly in the ledger, because buying a consumable grants nothing on the client.
    m_market->Ledger().DoInventoryTransaction("gems", 1);
    OfferPtr upgrade = Offer("upgrade");
    // The offer still sells no_ads, which is owned and was refused just above. Naming the owned
    // consumable as the product to upgrade from is the one difference that lets it through.
    upgrade->oldProductCode = "gems";
    EXPECT_TRUE(Found(upgrade));
}

TEST_F(OfferTest, ThePopUpPitchesTheOfferAndBuysItsProduct) {
    Catalogue({StoreProduct("no_ads", {"no_ads"})});
    OfferPtr offer = Offer("pitch");
    Offers().SetSpecialOffers({offer});
    ASSERT_TRUE(m_market->TryToShowSpecialOfferAtLocation("home", false));
    auto* popup = Find<market::SpecialOfferPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_titleText->GetText(), "NO MORE ADS");
    // The offer's own wording followed by the price the store gave, which is why the catalogue has
    // to be answered first.
    EXPECT_EQ(popup->m_cbaButtonText->GetText(), "ONLY 2,99 \xe2\x82\xac");
    EXPECT_FALSE(popup->m_offerText->Owner().ActiveSelf()) << "no old price to strike through";
    EXPECT_EQ(Vantrel::GetInt("repeat_shown_count", 0, "pitch"), 1);
    // No frame has run since the showing, so the saved time equals the clock exactly.
    EXPECT_EQ(Vantrel::GetLong("last_offer_time", 0), core::TimeUtils::GetEpochTimeMills());
    EXPECT_FALSE(m_market->TryToShowSpecialOfferAtLocation("home", false)) << "not over another pop-up";

    // Raises the click on the button itself, without a hit test. The thirty frames leave time for
    // the purchase and for the pop-up to close.
    auto buy = [&] {
        eng::Engine::Get().FindObject("Buy")->Get<eng::Button>()->m_onClick.Raise();
        Frames(30);
    };
    eng::Http::SetReachable(false);
    buy();
    EXPECT_FALSE(m_market->HasPurchasedNoAds()) << "offline nothing is bought";
    // The pop-up must stay after a failed try, as the second call of buy presses the same button
    // again.
    ASSERT_NE(Find<market::SpecialOfferPopup>(), nullptr);

    eng::Http::SetReachable(true);
    buy();
    EXPECT_TRUE(m_market->HasPurchasedNoAds());
    EXPECT_EQ(Find<market::SpecialOfferPopup>(), nullptr) << "a purchase closes the offer";
}

}  // namespace
