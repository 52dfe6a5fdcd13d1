/*
 * Runs the game from its boot scene and checks an advert as a player meets it: a rewarded one
 * halts the game, is dismissed by a tap and hands control back, and a banner follows. Everything
 * goes through the rig and the registered ads access, not through the ad manager directly.
 */
#include "content/ads/AdsTemplates.h"
#include "content/core/BootScene.h"
#include "core/facade/AdsAccess.h"
#include "platform/scene/Time.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The boot scene with the ads plug-in, started by the rig as the game starts it, over the desktop's stand-in.
test::GameRigOptions BootWithAdverts(const std::filesystem::path& home) {
    test::GameRigOptions options;
    options.home = home;
    options.registerContent = [] {
        content::RegisterAdsTemplates();
        content::RegisterCoreContent(content::AddAdsPlugin);
    };
    options.firstScene = content::BOOT_SCENE;
    return options;
}

// Pictures go where ADVERT_SHOTS points, for a person to look at; otherwise into the test's folder.
std::filesystem::path ShotPath(const test::TempFolder& folder, const char* name) {
    // Read at each call; when the variable is unset the pictures land in the temporary folder.
    const char* to = std::getenv("ADVERT_SHOTS");
    return (to ? std::filesystem::path(to) : folder.Path()) / name;
}

TEST(AdvertOnScreen, TheTestAdvertTakesTheGameAndItsDismissGivesItBack) {
    test::TempFolder home;
    test::GameRig rig(BootWithAdverts(home.Path()));
    rig.Wait(2);
    auto* ads = core::Zudorova::Ads();
    ASSERT_NE(ads, nullptr) << "the boot order registers the ads access";
    ASSERT_TRUE(ads->CanShowRewardAd("turboButton"));
    // A list and not a single value, so that the comparison below also fails if the callback runs
    // twice.
    std::vector<ads::VideoResult> results;
    ads->ShowRewardAd("turboButton", [&results](ads::VideoResult r) { results.push_back(r); });
    rig.Wait(1);
    eng::Table state = rig.State();
    EXPECT_TRUE(state.Find("advert")->GetBool());
    EXPECT_EQ(eng::Time::Scale(), 0);
    // A picture that cannot be taken is logged and does not fail the test.
    if (auto error = rig.Shot(ShotPath(home, "advert.png"))) GTEST_LOG_(INFO) << *error;
    EXPECT_EQ(rig.Tap("Dismiss"), std::nullopt) << "the advert's control takes the tap";
    rig.Wait(1);
    EXPECT_EQ(results, std::vector<ads::VideoResult>{ads::VideoResult::Skipped});
    EXPECT_FALSE(rig.State().Find("advert")->GetBool());
    EXPECT_EQ(eng::Time::Scale(), 1);

    ads->SetBannerAdsEnabled(true);
    // The banner does not appear at once, so the picture has to wait for it.
    rig.Wait(7);
    if (auto error = rig.Shot(ShotPath(home, "banner.png"))) GTEST_LOG_(INFO) << *error;
    EXPECT_TRUE(rig.Errors().empty());
}

}  // namespace
