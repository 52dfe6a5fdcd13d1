#include "content/ads/AdsTemplates.h"

#include "ads/manager/AdsInterface.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "ads/ui/RewardAdBlocker.h"
#include "content/core/CoreLook.h"
#include "core/ui/UIAnimator.h"
#include "game/hooks/TryCloseBannerPopUp.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using eng::Vec2;

namespace {

using look::Localise;

// A darkened screen with one card in its middle; returns the card.
eng::Object& Shaded(eng::Object& root, Vec2 cardSize) {
    root.Add<eng::RectTransform>().Stretch();
    auto& shade = root.Add<eng::Image>();
    shade.m_color = eng::Color{0.08f, 0.1f, 0.16f, 0.6f};
    eng::Object& card = look::Card(root, "Card", Vec2(0.5f), cardSize, Vec2(0), look::kPanel, 36);
    look::PopUpAnimation(root, card);
    return card;
}

void RewardAdBlocker(eng::Object& root) {
    eng::Object& card = Shaded(root, Vec2(420, 330));
    auto& blocker = root.Add<ads::RewardAdBlocker>();
    Localise(look::Label(card, "Title", "", Vec2(0.5f), Vec2(380, 56), Vec2(0, 105), 40, true),
             "Ads.RewardBlockerTitle");
    // Three dots for the wait; the blocker gives up by itself after its time.
    for (int i = 0; i < 3; ++i)
        look::Card(card, "Dot", Vec2(0.5f), Vec2(30, 30), Vec2(float(i - 1) * 50, 25), look::kSun, 15, false);
    eng::Object& dismiss =
        Localise(look::Button(card, "Dismiss", "", Vec2(0.5f), Vec2(240, 80), Vec2(0, -90), look::kStop),
                 "Ads.RewardBlockerDismiss");
    dismiss.Get<eng::Button>()->m_onClick.Add(&blocker, &ads::RewardAdBlocker::OnDismissPressed);
}

void ClearInterstitial(eng::Object& root) {
    eng::Object& card = Shaded(root, Vec2(420, 300));
    auto& popup = root.Add<ads::ClearInterstitialPopUp>();
    Localise(look::Label(card, "Title", "", Vec2(0.5f), Vec2(380, 56), Vec2(0, 80), 40, true), "Ads.ClearTitle");
    Localise(look::Label(card, "Body", "", Vec2(0.5f), Vec2(380, 44), Vec2(0, 25), 30, true), "Ads.ClearBody");
    eng::Object& dismiss = Localise(
        look::Button(card, "Dismiss", "", Vec2(0.5f), Vec2(260, 84), Vec2(0, -80), look::kGo), "Ads.ClearContinue");
    dismiss.Get<eng::Button>()->m_onClick.Add(&popup, &ads::ClearInterstitialPopUp::OnClosePressed);
}

// A small round cross above the banner's right end; pressing it offers the no-ads product. It sells, so it is no
// way out, and it has a name of its own so that it never stands in for the start screen's no-ads button.
void BannerCloseButton(eng::Object& root) {
    root.SetName("BannerNoAds");
    root.Add<eng::RectTransform>().Place(Vec2(1, 0), Vec2(56, 56), Vec2(-36, 120));
    auto& ring = root.Add<eng::Image>();
    ring.m_color = eng::Color::Hex(look::kInk);
    ring.m_cornerRadius = 28;
    look::Card(root, "Face", Vec2(0.5f), Vec2(46, 46), Vec2(0), look::kPanel, 23, false);
    Localise(look::Label(root, "Cross", "", Vec2(0.5f), Vec2(40, 44), Vec2(0, 3), 34, true), "Ads.BannerClose");
    auto& offer = root.Add<TryCloseBannerPopUp>();
    root.Add<eng::Button>().m_onClick.Add(&offer, &TryCloseBannerPopUp::OnTryCloseBanner);
}

}  // namespace

void RegisterAdsTemplates() {
    eng::Templates::Register(POPUP_REWARD_AD_BLOCKER, RewardAdBlocker);
    eng::Templates::Register(POPUP_CLEAR_INTERSTITIAL, ClearInterstitial);
    eng::Templates::Register(BANNER_CLOSE_BUTTON, BannerCloseButton);
}

void AddAdsPlugin(eng::Object& boot, core::Bootstrap&) {
    auto& plugin = boot.Add<ads::AdsInterface>();
    plugin.m_templateRewardAdBlocker = POPUP_REWARD_AD_BLOCKER;
    plugin.m_templateInterstitialClear = POPUP_CLEAR_INTERSTITIAL;
    plugin.m_templateBannerCloseButton = BANNER_CLOSE_BUTTON;
}

}  // namespace content
