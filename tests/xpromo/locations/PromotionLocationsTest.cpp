/*
 * Checks how a promotion location moves through its adverts and how its two gates count start-ups
 * and adverts. Each test promotes a small list, starts the rig and waits for the location, since
 * the lookup gives null before the settings are in. Progress is saved through Vantrel and outlives
 * a restart of the rig, while the location objects do not, so they are looked up again after each
 * restart. Many checks therefore compare the running location with the saved number.
 */
#include "core/facade/Vantrel.h"
#include "xpromo/locations/CrossPromotionLocation.h"
#include "xpromo/locations/PromotionRig.h"

#include <gtest/gtest.h>

namespace {

using test::PromotionRig;

// The path after the host has to match the file the first test writes to the content folder, and
// the one whose requests it counts.
constexpr const char* kClip = "https://content.test/promo/a.mp4";

// Two adverts for the pop-up location; the first has a clip on the content host.
void PromoteTwo(PromotionRig& rig, eng::Table settings = {}, const std::string& secondName = "b") {
    // Built apart from the first advert so that its name can change while its object ID stays the
    // same, which gives a list that differs in a single field.
    eng::Table second = PromotionRig::Ad("ad-b", "loc-i", "", "promo/b.png", 3000);
    second.Set("name", secondName);
    rig.Promote({PromotionRig::Location("loc-i", "Interstitial", std::move(settings))},
                {PromotionRig::Ad("ad-a", "loc-i", kClip, "promo/a.png"), second});
}

xpromo::CrossPromotionLocation* Interstitial(PromotionRig& rig) {
    return rig.manager->GetLocationSettings("Interstitial");
}

TEST(PromotionLocations, RotationSurvivesRestartsAndStartsOverWhenTheListChanges) {
    PromotionRig rig;
    rig.WriteContent("promo/a.mp4", "clip bytes");
    PromoteTwo(rig);
    rig.Start();
    // Waiting for the location alone is not enough: the path check below needs the clip to be in
    // the cache already.
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) && rig.manager->Cache().IsVideoCached(kClip, false); }));
    xpromo::CrossPromotionLocation& location = *Interstitial(rig);
    EXPECT_EQ(location.AdsCount(), 2);
    EXPECT_EQ(location.Index(), 0);
    EXPECT_EQ(location.GetAd()->objectID, "ad-a");
    EXPECT_TRUE(location.CanShow());
    std::optional<std::string> path = location.GetVideoPath();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with(".mp4"));
    EXPECT_EQ(location.GetImage(), "https://content.test/promo/a.png");

    // Moves the index from 0 to 1 and saves it, so the next start has to resume at ad-b.
    location.BumpIndex();
    rig.Restart();
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    Interstitial(rig)->UpdateAd();
    EXPECT_EQ(Interstitial(rig)->Index(), 1);
    EXPECT_EQ(Interstitial(rig)->GetAd()->objectID, "ad-b");
    EXPECT_EQ(rig.Requests("promo/a.mp4"), 1) << "a cached clip is not fetched again";

    PromoteTwo(rig, {}, "renamed");  // any field of any advert
    rig.Restart();
    // The renamed advert is ad-b, at index 1. The condition therefore holds once the new list is
    // loaded and the location still stands at its old place.
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) && Interstitial(rig)->GetAd()->name == "renamed"; }));
    rig.RunFor(0.5);
    // Saved and running index part here: the changed list puts 0 in the preferences, while the
    // location in memory stays at 1. The restart below then picks up the saved 0.
    EXPECT_EQ(Vantrel::GetInt("CrossPromotionLocIndex", -1, "Interstitial"), 0);
    EXPECT_EQ(Interstitial(rig)->Index(), 1) << "the running location keeps its place until it starts again";
    rig.Restart();
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    EXPECT_EQ(Interstitial(rig)->Index(), 0);
}

TEST(PromotionLocations, WithoutLoopListTheLocationStopsAfterItsLastAdvert) {
    for (bool loop : {false, true}) {
        PromotionRig rig;
        PromoteTwo(rig, eng::Table{{"loopList", loop}});
        rig.Start();
        ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
        xpromo::CrossPromotionLocation& location = *Interstitial(rig);
        // With two adverts the bumps go from 0 to 1 and then to 2, which is past the end. With
        // loopList the index wraps to 0; without it the index stays at 2 and CanShow turns false.
        // Either result is saved, so a finished list stays finished after a restart.
        location.BumpIndex();
        EXPECT_EQ(location.BumpIndex(), loop ? 0 : 2);
        EXPECT_EQ(location.CanShow(), loop);
        EXPECT_EQ(Vantrel::GetInt("CrossPromotionLocIndex", -1, "Interstitial"), loop ? 0 : 2);
    }
}

// A saved rotation index is read back from the preferences, which a damaged file can fill with anything: one
// below zero starts the rotation over instead of reading before the list.
TEST(PromotionLocations, ANegativeSavedIndexStartsTheRotationOver) {
    PromotionRig rig;
    PromoteTwo(rig);
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    // Written behind the running location's back, so it takes a restart for the value to be read.
    Vantrel::SetInt("CrossPromotionLocIndex", -3, "Interstitial");
    rig.Restart();
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    xpromo::CrossPromotionLocation& location = *Interstitial(rig);
    EXPECT_EQ(location.Index(), 0);
    EXPECT_TRUE(location.CanShow());
    ASSERT_TRUE(location.GetAd());
    EXPECT_EQ(location.GetAd()->objectID, "ad-a");
    // The corrected index is also written back. The fallback of -1 keeps a missing value from
    // passing as 0.
    EXPECT_EQ(Vantrel::GetInt("CrossPromotionLocIndex", -1, "Interstitial"), 0);
}

TEST(PromotionLocations, ADailyResetStartsTheRotationOverOnANewLocalDay) {
    // The reset goes by the local day, so the time zone is fixed to make the clock values below
    // fall on known dates. The C library takes up the changed variable through tzset, and the
    // setting holds for the whole process.
    setenv("TZ", "UTC", 1);
    tzset();
    PromotionRig rig;
    rig.Promote(
        {eng::Table{{"object_id", "loc-i"}, {"name", "Interstitial"}, {"show_ads", true}, {"daily_reset", true}}},
        {PromotionRig::Ad("ad-a", "loc-i", ""), PromotionRig::Ad("ad-b", "loc-i", "")});
    // The clock is set before the start, because the first check during start-up notes the current
    // day.
    rig.Backend().Clock().SetEpochMs(1738587909007);  // a Monday, 13:05
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    Interstitial(rig)->BumpIndex();
    rig.Restart();  // the same day: the first check only noted it
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    EXPECT_EQ(Interstitial(rig)->Index(), 1);

    // 86400000 ms is one day, so this start falls on Tuesday at 13:05 and the saved index goes
    // from 1 back to 0.
    rig.Backend().Clock().SetEpochMs(1738587909007 + 86400000);
    rig.Restart();
    ASSERT_TRUE(rig.RunUntil([&] { return Interstitial(rig) != nullptr; }));
    rig.RunFor(0.5);
    EXPECT_EQ(Vantrel::GetInt("CrossPromotionLocIndex", -1, "Interstitial"), 0);
}

// The gates count in save data; each run gets new location objects, as a start-up would.
TEST(PromotionLocations, BootGateOpensAfterItsCountOfStartUps) {
    struct Case {
        int beforeFirst, between;
        std::vector<bool> opens;  ///< one a start-up
    };
    // With 2 before the first and 1 between, starts 1 and 2 are counted and refused and start 3
    // opens; after that one refused start lies between openings, so 5 and 7 open as well. With 0
    // and 0 no start is refused.
    for (const Case& c : {Case{2, 1, {false, false, true, false, true, false, true}}, Case{0, 0, {true, true, true}}}) {
        PromotionRig rig;
        rig.Promote({PromotionRig::Location(
                        "loc-b", "Boot", eng::Table{{"bootsBeforeFirst", c.beforeFirst}, {"bootsBetween", c.between}})},
                    {PromotionRig::Ad("ad-a", "loc-b", "")});
        rig.Start();
        for (size_t run = 0; run < c.opens.size(); ++run) {
            if (run > 0) rig.Restart();
            ASSERT_TRUE(rig.RunUntil([&] { return rig.manager->GetLocationSettings("Boot") != nullptr; }));
            auto& boot = *rig.manager->GetLocationSettings("Boot");
            EXPECT_EQ(boot.CanShow_BootsBetween(), bool(c.opens[run])) << c.beforeFirst << " start " << run + 1;
            // Asking again in the same run must repeat the answer without counting another
            // start-up, or the later entries of the sequence would shift.
            EXPECT_EQ(boot.CanShow_BootsBetween(), bool(c.opens[run])) << "one answer a run";
        }
    }
}

TEST(PromotionLocations, AdvertGateCountsAdvertsBetweenShowings) {
    struct Case {
        eng::Table settings;
        int advertsFirst;    ///< adverts before the first showing
        int advertsBetween;  ///< adverts before each later one
    };
    // Without settings the gate is open at once, both times. In the last case the session minimum
    // of 4 outweighs the 1 of adsBetween, yet it does not hold back the first showing.
    for (const Case& c : {Case{eng::Table{}, 0, 0}, Case{eng::Table{{"adsBeforeFirst", 2}, {"adsBetween", 3}}, 2, 3},
                          Case{eng::Table{{"adsBetween", 1}, {"minimumAdsBeforePerSession", 4}}, 0, 4}}) {
        PromotionRig rig;
        rig.Promote({PromotionRig::Location("loc-n", "Banner", c.settings)}, {PromotionRig::Ad("ad-a", "loc-n", "")});
        rig.Start();
        ASSERT_TRUE(rig.RunUntil([&] { return rig.manager->GetLocationSettings("Banner") != nullptr; }));
        auto& banner = *rig.manager->GetLocationSettings("Banner");
        for (int i = 0; i < c.advertsFirst; ++i) {
            // Asking a closed gate leaves its count alone; it moves through
            // IncreaseAdsBetweenCounter. With adsBeforeFirst at 2 the gate is closed at counts 0
            // and 1 and opens at 2.
            EXPECT_FALSE(banner.CanShow_AdsBetween());
            banner.IncreaseAdsBetweenCounter();
        }
        // An open answer uses up the count, so a caller should ask when it means to show. The
        // second loop depends on this: it starts from 0 again and needs the full number between
        // showings.
        EXPECT_TRUE(banner.CanShow_AdsBetween());
        EXPECT_EQ(Vantrel::GetInt("banner_counter", -1, "Banner"), 0) << "an open gate starts counting again";
        for (int i = 0; i < c.advertsBetween; ++i) {
            EXPECT_FALSE(banner.CanShow_AdsBetween());
            banner.IncreaseAdsBetweenCounter();
        }
        EXPECT_TRUE(banner.CanShow_AdsBetween());
    }
}

}  // namespace
