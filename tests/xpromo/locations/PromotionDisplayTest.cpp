/*
 * Checks when the boot pop-up may open and which location names the display uses. Start promotes a
 * gate location and an interstitial one, registers the pop-up's template and connects the display
 * to the rig's manager, so it comes first in each test. The tests then ask the display directly
 * and judge the outcome by the pop-ups alive in the engine and the values saved through Vantrel.
 */
#include "core/facade/Vantrel.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "xpromo/locations/CrossPromotionDisplay.h"
#include "xpromo/locations/CrossPromotionInterface.h"
#include "xpromo/locations/CrossPromotionInterstitialPopup.h"
#include "xpromo/locations/PromotionRig.h"

#include <gtest/gtest.h>

namespace {

using test::PromotionRig;

/// The boot pop-up: the boot location only gates, the pop-up plays the interstitial location.
class PromotionDisplayTest : public ::testing::Test {
protected:
    void Start(int bootsBeforeFirst) {
        m_rig.Promote({PromotionRig::Location("loc-b", "Boot", eng::Table{{"bootsBeforeFirst", bootsBeforeFirst}}),
                       PromotionRig::Location("loc-i", "Interstitial", {})},
                      {PromotionRig::Ad("boot", "loc-b", ""), PromotionRig::Ad("still", "loc-i", "", "promo/x.png")});
        m_rig.Start();
        // The name registered here has to equal the one given to the plugin below, as the pop-up
        // is built from this template.
        eng::Templates::Register("Test/PromotionPopUp", [](eng::Object& root) {
            root.Add<eng::RectTransform>();
            root.Add<xpromo::CrossPromotion>();
            root.Add<xpromo::CrossPromotionInterstitialPopup>();
        });
        eng::Object& boot = eng::Object::Create("Boot");
        m_plugin = &boot.Add<xpromo::CrossPromotionInterface>();
        m_plugin->m_templateCrossPromotionInterstitial = "Test/PromotionPopUp";
        m_display.Initialise(m_plugin, m_rig.manager.get());
        // The lookup gives null until the settings have arrived, so frames run until the location
        // exists.
        m_rig.Backend().RunUntil([&] { return m_rig.manager->GetLocationSettings("Interstitial") != nullptr; });
    }
    int PopUps() {
        std::vector<xpromo::CrossPromotionInterstitialPopup*> all;
        eng::Engine::Get().FindAll(all);
        return int(all.size());
    }

    PromotionRig m_rig;
    xpromo::CrossPromotionDisplay m_display;
    xpromo::CrossPromotionInterface* m_plugin = nullptr;
};

TEST_F(PromotionDisplayTest, TheBootPopUpIsDecidedOnceARun) {
    Start(0);
    bool finished = false;
    EXPECT_TRUE(m_display.TryShowBootPromotionInterstitial([&] { finished = true; }));
    EXPECT_EQ(PopUps(), 1);
    std::vector<xpromo::CrossPromotionInterstitialPopup*> all;
    eng::Engine::Get().FindAll(all);
    xpromo::CrossPromotionInterstitialPopup* popup = all.front();
    EXPECT_EQ(popup->AnalyticsLocation(), "boot");
    // The fallback is 0, so a larger value proves that the showing saved a timestamp.
    EXPECT_GT(Vantrel::GetLong(xpromo::CrossPromotionDisplay::INTERSTITIAL_SHOWN_TIMESTAMP, 0), 0);
    EXPECT_FALSE(m_display.TryShowBootPromotionInterstitial({})) << "once a run";
    // Closing takes effect over the next frames, so the callback and the count are checked after a
    // short run. The raw pointer must not be used after that, since the pop-up is gone.
    popup->PressedX();
    m_rig.RunFor(0.2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(PopUps(), 0);
}

TEST_F(PromotionDisplayTest, AClosedBootGateDecidesTheRunButNoNetworkDoesNot) {
    Start(1);
    eng::Http::SetReachable(false);
    // All three calls return false, so the saved counter carries the result: 1 means that the gate
    // counted this start-up, and did so once over the three calls.
    EXPECT_FALSE(m_display.TryShowBootPromotionInterstitial({}));
    eng::Http::SetReachable(true);
    EXPECT_FALSE(m_display.TryShowBootPromotionInterstitial({})) << "the gate counts this start-up";
    EXPECT_FALSE(m_display.TryShowBootPromotionInterstitial({}));
    EXPECT_EQ(PopUps(), 0);
    EXPECT_EQ(Vantrel::GetInt("interstitial_boot_counter", -1, "Boot"), 1) << "counted once";
}

TEST_F(PromotionDisplayTest, NamesTheGameGivesReplaceTheDefaults) {
    struct Named : xpromo::CrossPromotionInterface {
        std::optional<std::string> GetCrossPromotionInterstitialLocation() const override { return "Between"; }
        std::optional<std::string> GetCrossPromotionBannerLocation() const override { return ""; }
    };
    Start(0);
    auto& named = eng::Object::Create("Named").Add<Named>();
    // Start has already connected the plain plugin; this second call replaces it. Named has no
    // override for the boot location, which therefore keeps its default.
    m_display.Initialise(&named, m_rig.manager.get());
    EXPECT_EQ(m_display.InterstitialLocation(), "Between");
    EXPECT_EQ(m_display.BootInterstitialLocation(), "Boot");
    EXPECT_EQ(m_display.BannerLocation(), "Banner");
}

}  // namespace
