/*
 * Builds the controls laid over an own advert's stage: an install button, skip and close buttons
 * behind countdowns, a sound toggle and an information button with a policy card. Each builder
 * stretches its root over the stage through Frame and then places its control by a corner or edge
 * anchor. The round controls share RoundButton, and the two timed ones pass their finished button
 * on to Countdown, which hides it behind a ring and gives the timer the objects it works with. The
 * builders are only handed over at registration; nothing is built until a template is used.
 */
#include "content/xpromo/stages/StageTemplates.h"

#include "content/core/CoreLook.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "xpromo/display/StageButtons.h"
#include "xpromo/display/StageTimers.h"
#include "xpromo/display/XPromoState.h"

namespace content {

using eng::Object;
using eng::Vec2;

namespace {

// Anchors are fractions of the parent with y pointing up, so {0, 1} is the top left corner and
// {0.5, 0} the middle of the bottom edge.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottom{0.5f, 0};
constexpr float kRound = 64;  ///< canvas units across a round control

// Every control's template covers the stage, so that the stage can lay it over the screen with no offsets;
// the control itself sits in a corner.
void Frame(Object& root) { root.Add<eng::RectTransform>().Stretch(); }

// A dark disc with a glyph from the icon font.
Object& RoundButton(Object& parent, std::string name, Vec2 anchor, Vec2 at, const char* icon) {
    // With a centred pivot and kRound at 64, a disc placed at (60, -70) from the top left covers
    // 28 to 92 across and 38 to 102 down.
    Object& button = look::Box(parent, std::move(name), anchor, Vec2(kRound), at);
    button.Get<eng::RectTransform>()->m_pivot = Vec2(0.5f);  // `at` is the centre
    auto& disc = button.Add<eng::Image>();
    disc.m_sprite = eng::Sprites::Circle();
    disc.m_color = eng::Color{0.05f, 0.06f, 0.1f, 0.7f};
    button.Add<eng::Button>();
    Object& glyph = look::Fill(button, "Icon");
    auto& text = glyph.Add<eng::Icon>(icon);
    text.m_fontSize = 40;
    text.m_color = eng::Color{1, 1, 1, 1};
    return button;
}

// The seconds left in a ring that empties, shown until the control's button replaces it.
void Countdown(Object& root, xpromo::BaseTimerCount& timer, Object& button) {
    // Copies the button's anchor and position, and below its centred pivot, so the ring stands
    // exactly where the button will appear. The button must therefore be placed before this runs.
    Object& countdown = look::Box(root, "Countdown", button.Get<eng::RectTransform>()->m_anchorMin, Vec2(kRound),
                                  Vec2(button.LocalPosition()));
    countdown.Get<eng::RectTransform>()->m_pivot = Vec2(0.5f);
    auto& back = countdown.Add<eng::Image>();
    back.m_sprite = eng::Sprites::Circle();
    back.m_color = eng::Color{0.05f, 0.06f, 0.1f, 0.7f};
    back.m_raycastTarget = false;
    Object& ring = look::Fill(countdown, "Ring");
    auto& fill = ring.Add<eng::Image>();
    fill.m_sprite = eng::Sprites::Ring(0.16f);
    fill.m_type = eng::Image::Type::Filled;
    fill.m_fillMethod = eng::Image::FillMethod::Radial360;
    fill.m_fillOrigin = eng::Image::FillOrigin::Top;
    fill.m_color = eng::Color::Hex(look::kSun);
    fill.m_raycastTarget = false;
    Object& digits = look::Fill(countdown, "Seconds");
    auto& text = digits.Add<eng::Text>();
    text.m_fontSize = 32;
    text.m_color = eng::Color{1, 1, 1, 1};
    // m_timerText gets the countdown's own object, not the digits child, so switching that object
    // off takes disc, ring and digits away together.
    timer.m_timerText = &countdown;
    timer.m_timerSprite = &ring;
    timer.m_button = &button;
    // The button starts inactive, so it can't be pressed while the countdown stands in its place.
    button.SetActive(false);
}

// The centred pivot puts the 96 unit high button's middle 150 above the bottom edge, so it covers
// 102 to 198. Its text is created empty and comes from the localisation key.
void CallToAction(Object& root) {
    Frame(root);
    Object& button = look::Localise(look::Button(root, "Install", "", kBottom, Vec2(360, 96), Vec2(0, 150), look::kGo),
                                    "CrossPromotion.PlayNow");
    button.Get<eng::RectTransform>()->m_pivot = Vec2(0.5f);
}

void SkipButton(Object& root) {
    Frame(root);
    // The timer sits on the root and not on the button, because Countdown switches the button off
    // while the root stays active.
    auto& timer = root.Add<xpromo::SkipCounterController>();
    Object& button = RoundButton(root, "Skip", kTopLeft, Vec2(60, -70), "skip_next");
    Countdown(root, timer, button);
}

void CloseButton(Object& root) {
    Frame(root);
    auto& timer = root.Add<xpromo::CloseCounterController>();
    // The way out that watches and buys nothing.
    Object& button = RoundButton(root, "Dismiss", kTopRight, Vec2(-60, -70), "close");
    Countdown(root, timer, button);
}

void AudioButton(Object& root) {
    Frame(root);
    Object& button = RoundButton(root, "Sound", kBottomLeft, Vec2(60, 70), "volume_up");
    // RoundButton names its glyph "Icon"; this lookup depends on that name.
    Object* on = button.Find("Icon");
    Object& off = look::Fill(button, "Muted");
    auto& text = off.Add<eng::Icon>("volume_off");
    text.m_fontSize = 40;
    text.m_color = eng::Color{1, 1, 1, 1};
    // The muted glyph lies over the normal one and starts hidden, so the control opens showing
    // sound as on.
    off.SetActive(false);
    auto& audio = button.Add<xpromo::AdAudioController>();
    audio.m_AudioOnGB = on;
    audio.m_AudioOffGB = &off;
    button.Get<eng::Button>()->m_onClick.Add(&audio, &xpromo::AdAudioController::ToggleAudio);
}

void InfoButton(Object& root) {
    Frame(root);
    Object& button = RoundButton(root, "Info", Vec2(1, 0), Vec2(-60, 70), "info");
    auto& info = button.Add<xpromo::InfoButtonController>();
    button.Get<eng::Button>()->m_onClick.Add(&info, &xpromo::InfoButtonController::OpenPolicy);
    Object& panel = look::Card(root, "Policy", Vec2(1, 0), Vec2(300, 84), Vec2(-220, 160), look::kPanel, 24);
    // The link fills the whole card, which makes all of the card the press area and not just the
    // words.
    Object& link = look::Fill(panel, "Privacy");
    link.Add<eng::HitArea>();
    link.Add<eng::Button>();
    Object& label = look::Fill(link, "Label");
    auto& text = label.Add<eng::Text>();
    look::Localise(label, "SubscriptionPopup.PrivacyPolicy");
    text.m_fontSize = 32;
    text.m_color = eng::Color::Hex(look::kInk);
    // The card is hidden once it is complete; the controller receives both the card and its link
    // button below.
    panel.SetActive(false);
    info.m_policyObject = &panel;
    info.m_policyClickButton = link.Get<eng::Button>();
}

}  // namespace

void RegisterXPromoStageTemplates() {
    eng::Templates::Register(xpromo::XPromoState::TEMPLATE_CTA, CallToAction);
    eng::Templates::Register(xpromo::XPromoState::TEMPLATE_SKIP, SkipButton);
    eng::Templates::Register(xpromo::XPromoState::TEMPLATE_CLOSE, CloseButton);
    eng::Templates::Register(xpromo::XPromoState::TEMPLATE_AUDIO, AudioButton);
    eng::Templates::Register(xpromo::XPromoState::TEMPLATE_INFO, InfoButton);
}

}  // namespace content
