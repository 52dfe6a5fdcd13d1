#include "content/xpromo/locations/PromotionTemplates.h"

#include "content/core/CoreLook.h"
#include "core/ui/SmallWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "xpromo/locations/CrossPromotionAmbient.h"
#include "xpromo/locations/CrossPromotionBanner.h"
#include "xpromo/locations/CrossPromotionInterface.h"
#include "xpromo/locations/CrossPromotionInterstitialPopup.h"

namespace content {

using eng::Vec2;

namespace {

// The picture of a player inside a framed container, the container hidden until there is something to
// show, hidden until then; a small tag says what it is. Returns the container, which takes the presses.
eng::Object& Screen(eng::Object& parent, xpromo::CrossPromotion& player, Vec2 anchor, Vec2 size, Vec2 at) {
    eng::Object& frame = look::Card(parent, "Promotion", anchor, size, at, look::kInk, 24, false);
    eng::Object& picture = look::Fill(frame, "Picture");
    auto& rect = *picture.Get<eng::RectTransform>();
    rect.SetOffsetMin(Vec2(8));
    rect.SetOffsetMax(Vec2(-8));
    auto& image = picture.Add<eng::Image>();
    image.m_preserveAspect = true;
    image.m_raycastTarget = false;
    // The tag sits on the frame's top edge, off the picture.
    eng::Object& tag = look::Card(frame, "Tag", Vec2(0.5f, 1), Vec2(136, 34), Vec2(0, 12), look::kSun, 14, false);
    look::Localise(look::Label(tag, "Text", "", Vec2(0.5f), Vec2(128, 30), Vec2(0, 1), 22, true),
                   "CrossPromotion.MoreGames");
    frame.Add<eng::Button>();
    player.m_image = &image;
    player.m_visualContainer = &frame;
    frame.SetActive(false);

    // The spinner shows and hides its own object.
    eng::Object& spinner = look::Card(parent, "Spinner", anchor, Vec2(60, 60), at, look::kPanel, 30);
    look::Label(spinner, "Dots", "...", Vec2(0.5f), Vec2(56, 40), Vec2(0, 6), 36, true);
    player.m_loadingSpinner = &spinner.Add<core::LoadingSpinnerWidget>();
    return frame;
}

// Fills the place it is put in: a screen's panel, or the whole parent.
void Ambient(eng::Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    auto& player = root.Add<xpromo::CrossPromotion>();
    auto& ambient = root.Add<xpromo::CrossPromotionAmbient>();
    eng::Object& screen = Screen(root, player, Vec2(0.5f), Vec2(300, 300), Vec2(0));
    auto& rect = *screen.Get<eng::RectTransform>();
    rect.m_anchorMin = Vec2(0);
    rect.m_anchorMax = Vec2(1);
    rect.m_sizeDelta = Vec2(0);
    rect.SetAnchoredPosition(Vec2(0));
    screen.Get<eng::Button>()->m_onClick.Add(&ambient, &xpromo::CrossPromotionAmbient::PressedButton);
}

// A strip along the bottom, above the place of a mediated banner.
void Banner(eng::Object& root) {
    root.Add<eng::RectTransform>().Place(Vec2(0.5f, 0), Vec2(520, 130), Vec2(0, 190));
    auto& player = root.Add<xpromo::CrossPromotion>();
    auto& banner = root.Add<xpromo::CrossPromotionBanner>();
    eng::Object& screen = Screen(root, player, Vec2(0.5f), Vec2(520, 130), Vec2(0));
    screen.Get<eng::Button>()->m_onClick.Add(&banner, &xpromo::CrossPromotionBanner::PressedButton);
}

// A card with the promotion and, once the location's delay is over, the way out.
void Interstitial(eng::Object& root) {
    eng::Object& card = look::Localise(look::PopUpCard(root, "", Vec2(480, 640)), "CrossPromotion.TryThisGame");
    auto& player = root.Add<xpromo::CrossPromotion>();
    auto& popup = root.Add<xpromo::CrossPromotionInterstitialPopup>();
    eng::Object& screen = Screen(card, player, Vec2(0.5f), Vec2(420, 420), Vec2(0, -10));
    screen.Get<eng::Button>()->m_onClick.Add(&popup, &xpromo::CrossPromotionInterstitialPopup::PressedAdd);

    eng::Object& play = look::Localise(
        look::Button(card, "Play", "", Vec2(0.5f, 0), Vec2(220, 76), Vec2(0, 60), look::kGo), "CrossPromotion.PlayNow");
    play.Get<eng::Button>()->m_onClick.Add(&popup, &xpromo::CrossPromotionInterstitialPopup::PressedAdd);

    // The countdown sits where the close button comes.
    eng::Object& timer = look::Card(card, "Countdown", Vec2(1, 1), Vec2(64, 64), Vec2(-10, 10), look::kInk, 32, false);
    eng::Object& count = look::Label(timer, "Seconds", "", Vec2(0.5f), Vec2(60, 56), Vec2(0, 2), 34);
    eng::Object& close = look::Card(card, "Dismiss", Vec2(1, 1), Vec2(64, 64), Vec2(-10, 10), look::kStop, 32);
    look::Label(close, "Cross", "x", Vec2(0.5f), Vec2(56, 56), Vec2(0, 4), 40);
    close.Add<eng::Button>().m_onClick.Add(&popup, &xpromo::CrossPromotionInterstitialPopup::PressedX);
    popup.m_closeButtonTimerText = count.Get<eng::Text>();
    popup.m_closeButtonTimerObject = &timer;
    popup.m_closeButtonIconObject = &close;
}

}  // namespace

void RegisterPromotionTemplates() {
    eng::Templates::Register(CROSS_PROMOTION_AMBIENT, Ambient);
    eng::Templates::Register(CROSS_PROMOTION_INTERSTITIAL, Interstitial);
    eng::Templates::Register(CROSS_PROMOTION_BANNER, Banner);
}

void AddPromotionPlugin(eng::Object& boot, core::Bootstrap&) {
    auto& plugin = boot.Add<xpromo::CrossPromotionInterface>();
    plugin.m_templateCrossPromotionAmbient = CROSS_PROMOTION_AMBIENT;
    plugin.m_templateCrossPromotionInterstitial = CROSS_PROMOTION_INTERSTITIAL;
    plugin.m_templateCrossPromotionBanner = CROSS_PROMOTION_BANNER;
}

}  // namespace content
