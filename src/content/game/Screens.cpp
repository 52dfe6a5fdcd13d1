/*
 * Builds the start, game and level-complete screens and the small HUD templates out of UI objects,
 * and registers them by path. Each builder adds the screen's component to the root, creates the
 * widgets and stores references to them in that component, which then drives them. Animations are
 * plain functions of t, the fraction of a state's length: a UiAnimationController holds them by
 * name, and a UIAnimator beside it is given the same names. Creation order matters throughout,
 * since later siblings are drawn over earlier ones.
 */
#include "content/game/Screens.h"

#include "analytics/localisation/UITextLookup.h"
#include "content/core/CoreLook.h"
#include "content/game/Look.h"
#include "content/game/look/Home.h"
#include "content/kit/KitUi.h"
#include "core/facade/LocalisedText.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/camera/CameraController.h"
#include "game/hud/ProgressBar.h"
#include "game/hud/TurboButton.h"
#include "game/hud/UnitHUD.h"
#include "game/hud/WorldProgressBar.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/runner/ProjectCosmeticData.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/screens/StartScreen.h"
#include "game/tutorial/FTUE.h"
#include "kit/components/KitComponents.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/helpers/HelperComponents.h"
#include "kit/scenes/SceneHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

using eng::Object;
using eng::Vec2;
using eng::Vec3;
using namespace kitui;

namespace {

/// A full-screen root stretched over the canvas.
Object& ScreenRoot(Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    return root;
}

/// A label with the game's outlined type.
eng::Text& Title(Object& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 at, float fontSize,
                 Vec2 anchor = {0.5f, 0.5f}) {
    eng::Text& t = Label(parent, name, text, size, at, fontSize);
    // The outline grows with the type: 4.8 for the level caption at size 60, 8.8 for the countdown
    // at 110.
    t.m_outlineWidth = fontSize * 0.08f;
    t.m_outlineColor = eng::Color::Hex(0x1d2340);
    // Label takes no anchor, so the rectangle is placed a second time here. With the anchor {0.5,
    // 1} and an offset of -150, for instance, a caption keeps its distance from the top edge on
    // screens of any height.
    t.Owner().Get<eng::RectTransform>()->Place(anchor, size, at);
    return t;
}

/// A UI state machine of named scale pops, so each named animation moves.
core::UIAnimator& Pops(Object& o, std::initializer_list<const char*> names, float length = 0.35f) {
    auto& controller = o.Add<core::UiAnimationController>();
    for (const char* n : names)
        controller.m_states.push_back({n, length, false, "", [](Object& obj, float t) {
                                           // One half sine wave: scale 1 at the start, 1.25 half
                                           // way, 1 at the end. From t = 1 on the scale is exactly
                                           // 1, so no pop leaves the object slightly enlarged.
                                           const float k = t < 1 ? 1 + 0.25f * std::sin(t * 3.14159f) : 1;
                                           obj.SetLocalScale(Vec3(k, k, 1));
                                       }});
    auto& animator = o.Add<core::UIAnimator>();
    // Both components must know a name: the controller holds the motion, and the animator is what
    // screens are given to play it by.
    for (const char* n : names) animator.AddState(n);
    return animator;
}

/// A circling arrow drawn from a ring and a disc: the type has no glyph for it.
void RestartIcon(Object& button) {
    const eng::Color ink = eng::Color::Hex(0x1d2340);
    eng::Image& ring = Panel(button, "Icon", Vec2(50, 50), Vec2(0, 0), ink, 0);
    ring.m_sprite = eng::Sprites::Ring(0.32f);
    ring.m_type = eng::Image::Type::Filled;
    ring.m_fillMethod = eng::Image::FillMethod::Radial360;
    ring.m_fillOrigin = eng::Image::FillOrigin::Top;
    // Four fifths of the circle, which leaves a gap of 72 degrees for the arrow's head.
    ring.m_fillAmount = 0.8f;
    // The arrow's head sits where the ring's gap begins, a little past the top towards the left.
    Panel(button, "Head", Vec2(18, 18), Vec2(-10, 21), ink, 9);
}

// The race button must stay the first child. It covers the whole screen, so anything created
// before it would lie underneath and lose its touches to it.
void BuildStartScreen(Object& root) {
    ScreenRoot(root);
    auto& screen = root.Add<StartScreen>();
    // The whole screen starts the race; the upgrade and character buttons sit above it.
    eng::Button& tap = Button(root, "StartRace", "", Vec2(540, 960), Vec2(0, 0), eng::Color{1, 1, 1, 0});
    // Replaces the fixed 540 by 960 rectangle, so that the touch area also covers canvases of
    // another shape.
    tap.Owner().Get<eng::RectTransform>()->Stretch();
    tap.m_onClick.Add(&screen, &StartScreen::StartGame);
    screen.m_levelText = Title(root, "Level", "LEVEL 1", Vec2(400, 80), Vec2(0, -150), 60, {0.5f, 1});
    eng::Text& hint = Title(root, "TapToStart", "", Vec2(460, 70), Vec2(0, 322), 44, {0.5f, 0});
    // The text comes from the key, which is why the label is created empty.
    look::Localise(hint.Owner(), "HomeScreen.TapToStart");
    Pops(hint.Owner(), {"Idle"}, 1.2f);
    // Sells no-ads for as long as it is offered and not owned.
    eng::Button& noAds = Button(root, "NoAds", "", Vec2(150, 70), Vec2(0, 0), eng::Color::Hex(0xff6b6b));
    look::Localise(noAds.Owner(), "HomeScreen.NoAds");
    noAds.Owner().Get<eng::RectTransform>()->Place({1, 1}, Vec2(150, 70), Vec2(-24, -60));
    // The component that makes the offer sits on the button's own object, so the click's target
    // lives exactly as long as the button.
    auto& offer = noAds.Owner().Add<kit::NoAdsButton>();
    noAds.m_onClick.Add(&offer, &kit::NoAdsButton::OnNoAdsPurchasePress);
    home::AddHomePanel(root);
    // A corner for a promotion of another of our games, when the cross-promotion part has one.
    Object& promotion = Object::Create("AmbientPromotion", &root);
    promotion.Add<eng::RectTransform>().Place({1, 1}, Vec2(170, 170), Vec2(-100, -290));
    promotion.Add<kit::TryShowAmbientAd>();
}

void BuildGameScreen(Object& root) {
    ScreenRoot(root);
    auto& screen = root.Add<GameScreen>();
    Object& bar = eng::Object::Create("ProgressBar", &root);
    bar.Add<eng::RectTransform>().Place({0.5f, 1}, Vec2(400, 60), Vec2(0, -130));
    auto& progress = bar.Add<ProgressBar>();
    // The track is 380 wide and so runs from -190 to 190; the markers travel from -180 to 180 and
    // stop 10 short of each end. Both markers are also created at -180, the start of that range.
    progress.m_leftmostLinePosition = -180;
    progress.m_rightmostLinePosition = 180;
    Panel(bar, "Track", Vec2(380, 16), Vec2(0, 0), eng::Color{1, 1, 1, 0.45f}, 8);
    eng::Image& fill = Panel(bar, "Fill", Vec2(380, 16), Vec2(0, 0), eng::Color::Hex(0xff7a59), 8);
    // A filled image shows only part of itself, so progress moves its right edge without changing
    // its size.
    fill.m_type = eng::Image::Type::Filled;
    fill.m_fillMethod = eng::Image::FillMethod::Horizontal;
    progress.m_progressBarFill = fill;
    // Slot 0 is the player and slot 1 the rival. The rival's marker hangs 22 lower and is smaller,
    // so both can be seen when the racers are level.
    progress.m_playerLines[0] =
        Panel(bar, "PlayerMarker", Vec2(30, 30), Vec2(-180, 0), eng::Color::Hex(0xff7a59), 15).Owner();
    progress.m_playerLines[1] =
        Panel(bar, "RivalMarker", Vec2(24, 24), Vec2(-180, -22), eng::Color::Hex(0x6c7ae0), 12).Owner();
    screen.m_progressBar = progress;
    // The screen writes the caption in the player's language at its first frame.
    screen.m_levelText = Title(root, "Level", "", Vec2(300, 50), Vec2(0, -70), 34, {0.5f, 1});

    eng::Text& countdown = Title(root, "Countdown", "", Vec2(460, 160), Vec2(0, 120), 110);
    auto& controller = countdown.Owner().Add<core::UiAnimationController>();
    // The animation functions hold a Ref and not a plain reference, and ask it again at each call:
    // if the label is destroyed first, they find null and do nothing.
    eng::Ref<eng::Text> text = countdown;
    // The word in the player's language; the English word while no language is loaded.
    auto show = [text](const char* key, const char* english) {
        // The key and the English word are captured as bare pointers, so only string literals or
        // other strings that live for the whole program may be passed in.
        return [text, key, english](Object& o, float t) {
            if (eng::Text* tx = text.Get()) {
                // Looked up at every call, so a language loaded in the middle of the countdown
                // shows at once. At t = 1 the word is cleared rather than left on screen.
                tx->SetText(t < 1 ? core::LocalisedText::Find(key).value_or(english) : "");
                // Fully opaque up to t = 0.8, then a straight fade: 0.5 at t = 0.9 and 0 at t = 1.
                tx->m_color.a = t < 0.8f ? 1 : std::max(0.0f, 5 * (1 - t));
            }
            // The word lands large and settles within the first third: 1.6 at t = 0, 1.3 at t =
            // 1/6, and 1 from t = 1/3 on.
            const float k = 1.6f - 0.6f * std::min(t * 3, 1.0f);
            o.SetLocalScale(Vec3(k, k, 1));
        };
    };
    controller.m_states = {{"Idle", 0, false, "",
                            [text](Object&, float) {
                                // Idle wipes whatever word the last countdown left, for instance
                                // when one is cut short.
                                if (eng::Text* tx = text.Get()) tx->SetText("");
                            }},
                           {"Countdown_Ready", 1.25f, false, "", show("GameScreen.Ready", "READY")},
                           {"Countdown_Go", 0.8f, false, "", show("GameScreen.Go", "GO!")}};
    auto& animator = countdown.Owner().Add<core::UIAnimator>();
    for (auto* n : {"Idle", "Countdown_Ready", "Countdown_Go"}) animator.AddState(n);
    screen.m_countdownAnimtor = animator;

    eng::Button& restart = Button(root, "Restart", "", Vec2(84, 84), Vec2(0, 0), eng::Color{1, 1, 1, 0.85f});
    // Button takes no anchor, so it is placed again, this time from the top left corner.
    restart.Owner().Get<eng::RectTransform>()->Place({0, 1}, Vec2(84, 84), Vec2(60, -60));
    RestartIcon(restart.Owner());
    restart.m_onClick.Add(&screen, &GameScreen::Restart);
    screen.m_restartButton = restart.Owner();

    // At the right edge under the bar: clear of the caption, and of the middle of the screen, where a finger
    // holds to spray.
    eng::Button& turbo = Button(root, "Turbo", "", Vec2(132, 64), Vec2(0, 0), eng::Color::Hex(0xffd23f));
    look::Localise(turbo.Owner(), "GameScreen.Turbo");
    turbo.Owner().Get<eng::RectTransform>()->Place({1, 1}, Vec2(132, 64), Vec2(-78, -205));
    auto& turboButton = turbo.Owner().Add<TurboButton>();
    turbo.m_onClick.Add(&turboButton, &TurboButton::OnPress);
    // Created after the turbo button and the rest of the race's controls, so while it is on it
    // dims them and takes their touches. A touch anywhere then reaches the turbo button's
    // component as OnBlockerPressed.
    eng::Button& blocker = Button(root, "Dismiss", "", Vec2(540, 960), Vec2(0, 0), eng::Color{0, 0, 0, 0.4f});
    blocker.Owner().Get<eng::RectTransform>()->Stretch();
    blocker.m_onClick.Add(&turboButton, &TurboButton::OnBlockerPressed);
    // Must start off, or it would swallow the first touch of the race.
    blocker.Owner().SetActive(false);
    turboButton.m_blocker = blocker.Owner();

    Object& overlay = eng::Object::Create("FTUE", &root);
    overlay.Add<eng::RectTransform>().Stretch();
    auto& ftue = overlay.Add<FTUE>();
    Object& hand = eng::Object::Create("Hand", &overlay);
    look::Localise(Title(hand, "Text", "", Vec2(480, 140), Vec2(0, -370), 44).Owner(), "FTUE.HoldAndDrag");
    Object& finger = eng::Object::Create("Finger", &hand);
    Object& dot = look::Hand(finger, "Dot", {0.5f, 0.5f}, 130, Vec2(0, -140));
    auto& handMotion = hand.Add<core::UiAnimationController>();
    eng::Ref<eng::Object> fingerRef = dot;
    // The hand holds down and drags up and down; the ring under its fingertip breathes with the hold.
    handMotion.m_states = {{FTUE::ANIM_FTUE_IN, 1.4f, true, "", [fingerRef](Object&, float t) {
                                if (Object* f = fingerRef.Get()) {
                                    // One sine wave over each loop of 1.4 seconds carries the hand
                                    // between -210 and -70 about its resting height of -140. It
                                    // begins and ends at -140, so the loop has no visible jump.
                                    f->Get<eng::RectTransform>()->SetAnchoredPosition(
                                        {0, -140 + 70 * std::sin(t * 6.2831f)});
                                    // The ring is found by its name inside the hand and skipped if
                                    // it is not there. Its wave runs twice as fast as the drag,
                                    // two breaths between 0.75 and 1.25 for each stroke.
                                    if (Object* ring = f->Find("Press"))
                                        ring->SetLocalScale(Vec3(1 + 0.25f * std::sin(t * 12.566f)));
                                }
                            }}};
    auto& handAnimator = hand.Add<core::UIAnimator>();
    handAnimator.AddState(FTUE::ANIM_FTUE_IN);
    ftue.m_animator = handAnimator;
    ftue.m_overlay = overlay;
    screen.m_ftue = ftue;
}

/// Stars that fly out from `at` and fade, once, when the object is switched on.
eng::Object& StarBurst(Object& root, Vec2 at) {
    Object& burst = eng::Object::Create("StarBurst", &root);
    // A rectangle without size serves as the centre; the stars' positions are offsets from it.
    burst.Add<eng::RectTransform>().Place({0.5f, 0.5f}, Vec2(0, 0), at);
    constexpr int kStars = 12;
    std::vector<eng::Ref<Object>> stars;
    for (int i = 0; i < kStars; ++i) {
        Object& star = look::Box(burst, "Star", {0.5f, 0.5f}, Vec2(48, 48), Vec2(0, 0));
        auto& icon = star.Add<eng::Icon>();
        icon.SetText("star");
        // Odd stars are smaller here and also fly less far below, which gives two rings; every
        // third star is paler.
        icon.m_fontSize = i % 2 ? 30 : 44;
        icon.m_color = eng::Color::Hex(i % 3 ? 0xffd23f : 0xfff1c1);
        // The stars pass over the screen's buttons and must not catch touches meant for them.
        icon.m_raycastTarget = false;
        stars.push_back(star);
    }
    auto& controller = burst.Add<core::UiAnimationController>();
    controller.m_states = {{"Burst", 0.9f, false, "", [stars](Object&, float t) {
                                // Fast at first and slowing towards the end: at t = 0.5 the stars
                                // have already covered 0.75 of their way, 180 of 240 for the large
                                // ones.
                                const float eased = 1 - (1 - t) * (1 - t);
                                for (int i = 0; i < kStars; ++i) {
                                    Object* star = stars[size_t(i)].Get();
                                    if (!star) continue;
                                    // Twelve stars stand 30 degrees apart, and the odd ones are
                                    // turned a further 9, so star 1 flies at 39 degrees and the
                                    // ring looks less regular.
                                    const float angle = 6.2831853f * (float(i) + 0.3f * float(i % 2)) / kStars;
                                    const float reach = (i % 2 ? 170.0f : 240.0f) * eased;
                                    star->Get<eng::RectTransform>()->SetAnchoredPosition(
                                        Vec2(std::cos(angle) * reach, std::sin(angle) * reach * 0.8f));
                                    // Drives the size and the fade together: scale 1.4 with full
                                    // opacity at the start, scale 0.4 and invisible at the end.
                                    const float k = std::max(0.0f, 1 - t);
                                    star->SetLocalScale(eng::Vec3(0.4f + k, 0.4f + k, 1));
                                    star->Get<eng::Icon>()->m_color.a = k;
                                }
                            }}};
    // Switched off only once it is complete, so the first switch-on finds all its stars and its
    // animation in place.
    burst.SetActive(false);
    return burst;
}

// The shade, the stars and the result word are created in this order so that the stars fly over
// the darkened race but behind the word.
void BuildLevelComplete(Object& root) {
    ScreenRoot(root);
    auto& screen = root.Add<LevelCompleteScreen>();
    Panel(root, "Shade", Vec2(540, 960), Vec2(0, 0), kShade, 0).Owner().Get<eng::RectTransform>()->Stretch();
    screen.m_startBurstParticles = StarBurst(root, Vec2(0, 230));
    eng::Text& title = Title(root, "Result", "", Vec2(480, 110), Vec2(0, 230), 80);
    eng::Ref<eng::Text> titleRef = title;
    auto& controller = root.Add<core::UiAnimationController>();
    // The result word in the player's language; the English word while no language is loaded.
    auto banner = [titleRef](const char* key, const char* word, uint32_t colour) {
        // As in the countdown, the key and the word are kept as bare pointers and must be string
        // literals.
        return [titleRef, key, word, colour](Object&, float t) {
            if (eng::Text* tx = titleRef.Get()) {
                tx->SetText(core::LocalisedText::Find(key).value_or(word));
                tx->m_color = eng::Color::Hex(colour);
                // Grows from 0.6 to about 1.15 at t = 0.5 and settles back to 1. The last branch
                // pins the scale to exactly 1 once the state is over.
                const float k =
                    t < 1 ? 0.6f + 0.4f * std::min(1.0f, t * 2) + 0.15f * std::sin(std::min(t, 1.0f) * 3.14f) : 1;
                tx->Owner().SetLocalScale(Vec3(k, k, 1));
            }
        };
    };
    // Half way into the win, the stars burst from behind the word.
    auto win = [banner = banner("LevelCompleteScreen.YouWin", "YOU WIN!", 0xffd23f)](Object& o, float t) {
        banner(o, t);
        // True at every call from the middle of the state on, not just once, so
        // AnimEventStarBurstParticles has to bear being called repeatedly. The screen is found on
        // the object being animated, which works because this controller sits on the same root.
        if (t >= 0.5f)
            if (auto* s = o.Get<LevelCompleteScreen>()) s->AnimEventStarBurstParticles();
    };
    controller.m_states = {{LevelCompleteScreen::ANIM_LEVEL_COMPLETE_IN, 0.6f, false, "", win},
                           {LevelCompleteScreen::ANIM_LEVEL_FAIL_IN, 0.6f, false, "",
                            banner("LevelCompleteScreen.YouLose", "SO CLOSE!", 0x7fb7e6)}};
    // Winning and losing share one animator on the root. The two states differ in the word, its
    // colour and the stars, which belong to the win alone.
    auto& animator = root.Add<core::UIAnimator>();
    animator.AddState(LevelCompleteScreen::ANIM_LEVEL_COMPLETE_IN);
    animator.AddState(LevelCompleteScreen::ANIM_LEVEL_FAIL_IN);
    screen.m_uiAnimator = animator;
    eng::Text& earned = Title(root, "Earned", "YOU EARNED", Vec2(400, 50), Vec2(0, 110), 34);
    earned.m_color = eng::Color::Hex(0xf2e9dc);
    earned.Owner().Add<analytics::UITextLookup>().m_stringKey = "LevelCompleteScreen.YouEarned";
    screen.m_moneyEarnedText = Title(root, "Amount", "0", Vec2(400, 100), Vec2(0, 40), 84);
    Object& group = eng::Object::Create("Buttons", &root);
    group.Add<eng::RectTransform>().Stretch();
    auto& buttons = group.Add<kit::VideoEarningsButtons>();
    // Each call fills one ButtonConfig with the button, its label and the object to show or hide.
    // The lambda captures by reference, which is sound only because it is used up within this
    // function.
    auto config = [&](kit::VideoEarningsButtons::ButtonConfig& c, const char* name, const char* text, float at,
                      eng::Color colour) {
        eng::Text* label = nullptr;
        // The label comes back through the last argument, so that the earnings component can
        // rewrite the button's text later.
        eng::Button& b = Button(group, name, text, Vec2(360, 96), Vec2(0, at), colour, &label);
        c.m_button = b;
        c.m_text = label;
        c.m_visual = b.Owner();
        // All three start hidden; the component shows the ones that apply through m_visual.
        b.Owner().SetActive(false);
    };
    // Double and triple share one place at -110, so showing both at once would stack one on the
    // other. Collect sits 120 lower, and with buttons 96 high that leaves a gap of 24.
    config(buttons.m_doubleButton, "Double", "x2", -110, kOrange);
    config(buttons.m_tripleButton, "Triple", "x3", -110, kOrange);
    config(buttons.m_collectButton, "Collect", "Collect", -230, kGreen);
    screen.m_videoButton = buttons;
    Object& unlock = eng::Object::Create("WorldUnlock", &root);
    unlock.Add<eng::RectTransform>().Stretch();
    // The new world's badge beside its caption, above the result, so that it hides none of the payout.
    look::Localise(Title(unlock, "Text", "", Vec2(340, 90), Vec2(60, 420), 56).Owner(), "WorldUnlock.NewWorldUnlocked");
    screen.m_worldUnlockIcon = Panel(unlock, "Icon", Vec2(100, 100), Vec2(-180, 420), eng::Color{1, 1, 1, 1}, 50);
    // Hidden by default, since not every win opens a new world; the screen holds the object to
    // switch it on.
    unlock.SetActive(false);
    screen.m_worldUnlockObject = unlock;
    // Between the new world's badge and the result, clear of the banner and its close button: the world's
    // stages up to the one just won.
    WorldProgressBar& progress = home::AddWorldProgress(root, -128);
    // Set here because this bar shows the level as already won.
    progress.m_isLevelComplete = true;
    screen.m_worldProgressBar = progress;
}

void BuildUnitHud(Object& root) {
    root.Add<eng::RectTransform>().Place({0.5f, 0.5f}, Vec2(64, 64));
    auto& hud = root.Add<UnitHUD>();
    Panel(root, "Back", Vec2(64, 64), Vec2(0, 0), eng::Color{0, 0, 0, 0.35f}, 32);
    // Smaller than the dark disc behind it, 52 against 64, which leaves a rim of 6 all round as
    // the gauge empties.
    eng::Image& fill = Panel(root, "Fill", Vec2(52, 52), Vec2(0, 0), eng::Color::Hex(Look::FOAM), 26);
    // A filled image loses its rounded corners: the disc comes from the sprite.
    fill.m_sprite = eng::Sprites::Circle();
    fill.m_type = eng::Image::Type::Filled;
    fill.m_fillMethod = eng::Image::FillMethod::Radial360;
    hud.m_fillCircle = fill;
    // What the gauge measures, drawn over it so that it reads as the foam left even when full.
    Object& drop = look::Box(root, "Icon", {0.5f, 0.5f}, Vec2(44, 44), Vec2(0, 0));
    auto& glyph = drop.Add<eng::Icon>();
    glyph.SetText("bubble_chart");
    glyph.m_fontSize = 36;
    glyph.m_color = eng::Color::Hex(look::kSkyDeep);
    eng::Ref<eng::Image> fillRef = fill;
    auto& controller = root.Add<core::UiAnimationController>();
    auto tint = [fillRef](uint32_t a, uint32_t b) {
        // The mix swings between the two colours in a sine wave. It begins half way, reaches b at
        // t = 0.25 and a at t = 0.75, and is back half way at the end, so the flashing states loop
        // without a jump.
        return [fillRef, a, b](Object&, float t) {
            if (eng::Image* f = fillRef.Get())
                f->m_color =
                    eng::Color::Lerp(eng::Color::Hex(a), eng::Color::Hex(b), 0.5f + 0.5f * std::sin(t * 6.2831f));
        };
    };
    // The default state mixes the foam colour with itself, which gives a steady colour at any t.
    // Playing it is also what puts the gauge back to normal after a flash, as the flashing states
    // overwrite the fill's colour.
    controller.m_states = {{UnitHUD::ANIM_DEFAULT, 0, false, "", tint(Look::FOAM, Look::FOAM)},
                           {UnitHUD::ANIM_GUAGE_FLASH, 0.5f, true, "", tint(Look::FOAM, Look::FINISH)},
                           {UnitHUD::ANIM_GUAGE_FLASH_RED, 0.4f, true, "", tint(Look::FOAM, Look::DANGER)}};
    auto& animator = root.Add<core::UIAnimator>();
    for (auto* n : {UnitHUD::ANIM_DEFAULT, UnitHUD::ANIM_GUAGE_FLASH, UnitHUD::ANIM_GUAGE_FLASH_RED})
        animator.AddState(n);
    hud.m_turboFlash = animator;
}

}  // namespace

// The paths are the only link between these builders and the code that asks for them, so renaming
// one means changing both sides. The game-over and level-select templates have just a stretched
// root and their component, with no widgets of their own.
void RegisterScreens() {
    eng::Templates::Register("Prefabs/Screens/StartScreen", BuildStartScreen);
    eng::Templates::Register("Prefabs/Screens/GameScreen", BuildGameScreen);
    eng::Templates::Register("Prefabs/Screens/LevelCompleteScreen", BuildLevelComplete);
    eng::Templates::Register("Prefabs/Screens/GameOverScreen", [](Object& root) {
        ScreenRoot(root);
        root.Add<GameOverScreen>();
    });
    eng::Templates::Register("Prefabs/Screens/LevelSelectScreen", [](Object& root) {
        ScreenRoot(root);
        root.Add<LevelSelectScreen>();
    });
    eng::Templates::Register("Prefabs/HUD/UnitHUD", BuildUnitHud);
    eng::Templates::Register("Prefabs/HUD/StagePip", [](Object& root) {
        root.Add<eng::RectTransform>().Place({0.5f, 0.5f}, Vec2(40, 40));
        // A corner radius of half the side turns the square into a disc. It is left white so that
        // a tint set later shows as it is.
        Panel(root, "Pip", Vec2(36, 36), Vec2(0, 0), eng::Color::Hex(0xffffff), 18);
        Label(root, "Number", "1", Vec2(36, 36), Vec2(0, 0), 22).m_color = eng::Color::Hex(0x1d2340);
    });
}

}  // namespace content
