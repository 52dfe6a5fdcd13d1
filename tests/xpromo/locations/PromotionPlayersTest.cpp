/*
 * Plays promoted adverts through the ambient panel, the interstitial pop-up and the banner, using
 * a real clip and picture that SetUp makes with ffmpeg, which must be installed. A test promotes
 * its locations with Start, waits until they have arrived, builds a player with Build, and then
 * hands it the location through Configure or Init. From there the rig runs frames while the test
 * watches the container, the events or the callbacks. The location has to exist before it is
 * handed over, as its lookup gives null until then.
 */
#include "ads/AdEvents.h"
#include "desktop/media/VideoModule.h"
#include "platform/media/VideoPlayer.h"
#include "platform/net/Http.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "xpromo/locations/CrossPromotionAmbient.h"
#include "xpromo/locations/CrossPromotionBanner.h"
#include "xpromo/locations/CrossPromotionDisplay.h"
#include "xpromo/locations/CrossPromotionInterstitialPopup.h"
#include "xpromo/locations/CrossPromotionLocation.h"
#include "xpromo/locations/PromotionRig.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using test::PromotionRig;

// Has to match the file name that SetUp gives ffmpeg for the clip.
constexpr const char* kClip = "https://content.test/promo/clip.mp4";

/// The promoted title's clip (one second) and picture on the content host, a broken clip beside them, the
/// video module installed, and the players' objects built as their templates would.
class PromotionPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = (m_rig.ContentFolder() / "promo").string();
        std::filesystem::create_directories(folder);
        // The clip is 32x32 and the picture 16x16, so the size of the texture on screen tells
        // which of them is showing. The two commands are joined with &&, so a failure of either
        // gives a non-zero status.
        std::string command =
            "ffmpeg -v error -y -f lavfi -i color=c=red:s=32x32:r=10:d=1 -c:v libx264 -pix_fmt "
            "yuv420p " +
            folder +
            "/clip.mp4 && ffmpeg -v error -y -f lavfi -i "
            "color=c=blue:s=16x16 -frames:v 1 " +
            folder + "/still.png";
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Plain text under a clip's name: it can be downloaded and cached like a clip, but it
        // cannot be decoded.
        m_rig.WriteContent("promo/broken.mp4", "not a video");
    }
    void Start(eng::List locations, eng::List ads) {
        m_rig.Promote(std::move(locations), std::move(ads));
        m_rig.Start();
        // Installed before a test builds its player, so that clips can be played from the first
        // advert on.
        desktop::VideoModule::Install();
    }
    xpromo::CrossPromotionLocation* Location(const std::string& name) {
        return m_rig.manager->GetLocationSettings(name);
    }
    /// Waits for the answer and for every clip the locations asked for.
    void AwaitLocations(std::initializer_list<const char*> names) {
        ASSERT_TRUE(m_rig.RunUntil([&] {
            for (const char* name : names)
                if (!Location(name)) return false;
            // Looks at kClip alone; a test that promotes another clip has to wait for that one
            // itself.
            return !m_rig.manager->Cache().IsDownloading(kClip);
        }));
    }
    // A player with its picture inside a hidden container child, as the templates build it.
    template <class T>
    T& Build(const char* name, xpromo::CrossPromotion*& player) {
        // Lives until Build returns, so the player, its container and T are all put together
        // within its scope.
        eng::Construction construction;
        eng::Object& root = eng::Object::Create(name);
        root.Add<eng::RectTransform>();
        player = &root.Add<xpromo::CrossPromotion>();
        eng::Object& container = eng::Object::Create("Container", &root);
        player->m_image = &container.Add<eng::Image>();
        player->m_visualContainer = &container;
        // Starts hidden, so Showing turns true only after the player has brought something up.
        container.SetActive(false);
        return root.Add<T>();
    }
    bool Showing(const xpromo::CrossPromotion& player) { return player.m_visualContainer->ActiveSelf(); }

    PromotionRig m_rig;
};

TEST_F(PromotionPlayersTest, AnAmbientPanelRepeatsEachAdvertAndMovesTheRotationOn) {
    Start({PromotionRig::Location("loc-a", "Ambient", eng::Table{{"loopList", true}})},
          {PromotionRig::Ad("clip", "loc-a", kClip, "promo/still.png", 0, 1),
           PromotionRig::Ad("still", "loc-a", "", "promo/still.png", 1000)});
    AwaitLocations({"Ambient"});
    xpromo::CrossPromotion* player = nullptr;
    auto& ambient = Build<xpromo::CrossPromotionAmbient>("Ambient", player);
    ambient.Configure(Location("Ambient"), std::nullopt, "demo_loc");

    // The clip twice (its loop count is 1), then the still for its second, then the clip again.
    std::vector<std::string> shown;
    // Notes the advert on screen whenever it differs from the last one noted, so the repeat of the
    // clip adds no entry. The clip runs for about two seconds and the still for one, so the third
    // entry is due after about three, within the limit of 6. If it comes too late, the comparison
    // below fails on the short list.
    m_rig.RunUntil(
        [&] {
            auto& ad = Location("Ambient")->GetAd();
            // The suffix records whether the advert came up with a video player, which tells a
            // playing clip from its backup picture.
            std::string now = ad && Showing(*player) ? ad->objectID + (player->VideoPlayer() ? "+video" : "") : "";
            if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
            return shown.size() >= 3;
        },
        6);
    EXPECT_EQ(shown, (std::vector<std::string>{"clip+video", "still", "clip+video"}));
    EXPECT_EQ(m_rig.Requests("promo/still.png"), 1) << "a repeat does not load the picture again";
    EXPECT_EQ(m_rig.Requests("promo/clip.mp4"), 1);
}

TEST_F(PromotionPlayersTest, AClipThatCannotPlayGivesWayToThePicture) {
    Start({PromotionRig::Location("loc-a", "Ambient", eng::Table{{"loopList", true}})},
          {PromotionRig::Ad("broken", "loc-a", "https://content.test/promo/broken.mp4", "promo/still.png", 5000)});
    // AwaitLocations would not wait for this clip. The path has to be there first, so that the
    // panel really tries the broken file instead of going to the picture because the download is
    // unfinished.
    ASSERT_TRUE(m_rig.RunUntil([&] { return Location("Ambient") && Location("Ambient")->GetVideoPath().has_value(); }));
    xpromo::CrossPromotion* player = nullptr;
    auto& ambient = Build<xpromo::CrossPromotionAmbient>("Ambient", player);
    ambient.Configure(Location("Ambient"), std::nullopt, "demo_loc");
    ASSERT_TRUE(m_rig.RunUntil([&] { return Showing(*player); }, 3));
    eng::Vec2 size = eng::Textures::Size(player->m_image->m_sprite.texture);
    EXPECT_EQ(size, eng::Vec2(16, 16)) << "the backup picture shows";
}

TEST_F(PromotionPlayersTest, ThePopUpCountsDownToItsCloseButton) {
    // The close delay of 2500 ms ends well before the picture's 5000 ms, so the advert is still up
    // when the button appears.
    Start({PromotionRig::Location("loc-i", "Interstitial", eng::Table{{"delayBeforeClose", 2500}})},
          {PromotionRig::Ad("still", "loc-i", "", "promo/still.png", 5000)});
    AwaitLocations({"Interstitial"});
    xpromo::CrossPromotion* player = nullptr;
    auto& popup = Build<xpromo::CrossPromotionInterstitialPopup>("PopUp", player);
    eng::Object& timer = eng::Object::Create("Countdown", &popup.Owner());
    eng::Object& icon = eng::Object::Create("Dismiss", &popup.Owner());
    // The timer and icon are connected before Init, which starts the countdown that uses them.
    popup.m_closeButtonTimerText = &timer.Add<eng::Text>();
    popup.m_closeButtonTimerObject = &timer;
    popup.m_closeButtonIconObject = &icon;
    eng::Time::SetScale(0);  // the countdown runs on real time
    popup.Init(Location("Interstitial"), "boot");

    std::vector<std::string> texts;
    // Keeps each text once, as it changes, until the icon appears. The remaining time is rounded
    // up: 2.5 seconds shows as 3 for the first half second, followed by 2 and 1 for a second each,
    // and no 0 is shown.
    ASSERT_TRUE(m_rig.RunUntil(
        [&] {
            if (timer.ActiveSelf()) {
                const std::string& t = popup.m_closeButtonTimerText->m_text;
                if (texts.empty() || texts.back() != t) texts.push_back(t);
            }
            return icon.ActiveSelf();
        },
        4));
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(timer.ActiveSelf());
    EXPECT_TRUE(Showing(*player)) << "the picture stays up until the player closes it";
}

TEST_F(PromotionPlayersTest, APopUpThatMayNotShowClosesAtOnceAndStillCounts) {
    // The last argument forbids showing adverts at this location, so the pop-up is refused even
    // though an advert is there.
    Start({PromotionRig::Location("loc-i", "Interstitial", {}, false)},
          {PromotionRig::Ad("still", "loc-i", "", "promo/still.png", 5000)});
    AwaitLocations({"Interstitial"});
    std::vector<std::string> shown, crossShown;
    ads::AdEvents::AdShown.Add(this, [&](const std::string& l) { shown.push_back(l); });
    ads::AdEvents::CrossPromotionAdShown.Add(this, [&](const std::string& l) { crossShown.push_back(l); });
    xpromo::CrossPromotion* player = nullptr;
    // The reference turns false once the pop-up is destroyed, so it can still be tested after the
    // frames below, where a plain pointer would dangle.
    eng::Ref<xpromo::CrossPromotionInterstitialPopup> popup =
        Build<xpromo::CrossPromotionInterstitialPopup>("PopUp", player);
    popup->Init(Location("Interstitial"), "boot");
    m_rig.RunFor(0.2);
    EXPECT_FALSE(popup);
    // Both events carry the location's own name, not the "boot" passed to Init.
    EXPECT_EQ(shown, std::vector<std::string>{"Interstitial"});
    EXPECT_EQ(crossShown, std::vector<std::string>{"Interstitial"});
}

TEST_F(PromotionPlayersTest, ARefusedBannerReportsOnlyItsFailure) {
    Start({PromotionRig::Location("loc-n", "Banner", {})}, {PromotionRig::Ad("still", "loc-n", "", "promo/still.png")});
    AwaitLocations({"Banner"});
    // The network goes away only after the location has loaded, so the refusal comes from the
    // banner's Init and not from missing settings.
    eng::Http::SetReachable(false);
    int played = 0, failed = 0;
    xpromo::CrossPromotion* player = nullptr;
    eng::Ref<xpromo::CrossPromotionBanner> banner = Build<xpromo::CrossPromotionBanner>("Banner", player);
    // The two callbacks exclude each other here: a refused banner calls the second one once and
    // the first one not at all.
    banner->Init(Location("Banner"), [&] { ++played; }, [&] { ++failed; });
    m_rig.RunFor(0.2);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(banner) << "the banner removed itself";
}

TEST_F(PromotionPlayersTest, TheBannerPlaysItsAdvertAndTheNextBannerTheNextOne) {
    // Three banners share two adverts, so loopList is needed for the third to start again at the
    // first advert.
    Start({PromotionRig::Location("loc-n", "Banner", eng::Table{{"loopList", true}})},
          {PromotionRig::Ad("first", "loc-n", "", "promo/still.png", 500),
           PromotionRig::Ad("second", "loc-n", "", "promo/still.png", 500)});
    AwaitLocations({"Banner"});
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
        xpromo::CrossPromotion* player = nullptr;
        eng::Ref<xpromo::CrossPromotionBanner> banner = Build<xpromo::CrossPromotionBanner>("Banner", player);
        // The callback reads the location's current advert. That each banner notes its own advert
        // shows that the rotation has not yet moved past it when the callback runs.
        banner->Init(Location("Banner"), [&] { played.push_back(Location("Banner")->GetAd()->objectID); }, {});
        // Waits until the banner has removed itself before the next one is built, as both take
        // their advert from the same location.
        ASSERT_TRUE(m_rig.RunUntil([&] { return !banner; }, 3));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
