/*
 * Builds the controls of the start screen as objects under a given root and wires them to the game
 * components that drive them. The builders follow one pattern: make the cards, labels and images
 * first, then add the component and hand it references to those parts, so a part must exist before
 * the line that assigns it. AddHomePanel runs the builders one after another; they share no state
 * beyond the root they hang from. Motion and Pose supply the animation, with states written as
 * functions of progress instead of keyframes.
 */
#include "content/game/look/Home.h"

#include "content/core/CoreLook.h"
#include "core/screens/PopUpSettings.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/hud/WorldProgressBar.h"
#include "game/race/GameUpgrades.h"
#include "kit/upgrades/UpgradeButton.h"
#include "kit/widgets/CountingWidget.h"
#include "kit/widgets/KitWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutGroup.h"

#include <cmath>

namespace content::home {

using eng::Color;
using eng::Object;
using eng::Vec2;

namespace {

// One full turn in radians: a looped state built on sin(t * kTau) ends where it began, so the loop
// has no visible seam.
constexpr float kTau = 6.2831853f;

/// Named states as scale and tilt over time, each a function of the state's 0..1 progress.
core::UIAnimator& Motion(Object& o, std::vector<core::UiAnimationController::State> states) {
    // The animator gets one entry for each controller state, under the same name. The loop reads
    // the controller's list because `states` has been moved from by then.
    auto& controller = o.Add<core::UiAnimationController>();
    controller.m_states = std::move(states);
    auto& animator = o.Add<core::UIAnimator>();
    for (const auto& s : controller.m_states) animator.AddState(s.name);
    return animator;
}

// Sets scale and tilt outright instead of adding to them, so a state never inherits the pose of
// the one before. Leaving out the tilt also straightens an object that was left turned in the
// middle of a shake.
void Pose(Object& o, float scale, float tilt = 0) {
    o.SetLocalScale(eng::Vec3(scale, scale, 1));
    o.SetLocalRotation(eng::AngleAxis(tilt, {0, 0, 1}));
}

// The object must already carry a Text, as the result of Get is dereferenced directly.
eng::Text& TextOf(Object& o) { return *o.Get<eng::Text>(); }

Object& IconIn(Object& parent, const char* name, Vec2 size, Vec2 at, float fontSize, uint32_t colour) {
    Object& o = look::Box(parent, "Icon", {0.5f, 0.5f}, size, at);
    auto& icon = o.Add<eng::Icon>();
    icon.SetText(name);
    icon.m_fontSize = fontSize;
    icon.m_color = Color::Hex(colour);
    icon.m_outlineColor = Color::Hex(look::kInk);
    // The outline grows with the glyph to keep its look: size 50 gets a width of 3, size 30 one of
    // 1.8.
    icon.m_outlineWidth = fontSize * 0.06f;
    // Icons lie on top of pressable cards, so they must let the press through to the button below.
    icon.m_raycastTarget = false;
    return o;
}

void Coins(Object& root) {
    // Beside the settings, clear of the no-ads offer in the other corner.
    Object& pill = look::Card(root, "Coins", {0, 1}, {168, 64}, {112, -64}, look::kPanel, 30);
    Object& coin = look::Card(pill, "Coin", {0, 0.5f}, {48, 48}, {34, 0}, look::kSun, 24, false);
    IconIn(coin, "paid", {44, 44}, {0, 0}, 40, 0xffffff);
    Object& amount = look::Label(pill, "Amount", "0", {0.5f, 0.5f}, {104, 54}, {24, 1}, 38, true);
    auto& widget = pill.Add<kit::CoinWidget>();
    widget.m_currentMoney = TextOf(amount);
}

void Settings(Object& root) {
    Object& button = look::Card(root, "Settings", {0, 1}, {76, 76}, {24, -58}, look::kPanel, 38);
    IconIn(button, "settings", {64, 64}, {0, 0}, 50, look::kSkyDeep);
    // The component comes before the listener because the button is given its address. Both sit on
    // the same object.
    auto& opener = button.Add<core::SettingsButton>();
    button.Add<eng::Button>().m_onClick.Add(&opener, &core::SettingsButton::OnPress);
}

}  // namespace

WorldProgressBar& AddWorldProgress(Object& root, float fromTop) {
    Object& bar = look::Box(root, "WorldProgress", {0.5f, 1}, {440, 64}, {0, fromTop});
    auto& progress = bar.Add<WorldProgressBar>();
    // A new world: the bar jumps and settles.
    progress.m_animator = Motion(bar, {{WorldProgressBar::ANIM_WORLD_UNLOCKED, 0.6f, false, "", [](Object& o, float t) {
                                            // The fading half sine peaks early, at about 1.09 a
                                            // third of the way through, passes 1.075 at the middle
                                            // and lands on 1, so the bar is left at its normal
                                            // size.
                                            Pose(o, 1 + 0.15f * std::sin(t * 3.1416f) * (1 - t));
                                        }}});
    Object& track = look::Card(bar, "Track", {0.5f, 0.5f}, {300, 26}, {0, 0}, 0xffffff, 13);
    Object& fill = look::Fill(track, "Fill");
    auto& fillImage = fill.Add<eng::Image>();
    fillImage.m_color = Color::Hex(look::kGo);
    // Half the track's height of 26, which gives the bar fully round ends. Change the two
    // together.
    fillImage.m_cornerRadius = 13;
    fillImage.m_type = eng::Image::Type::Filled;
    fillImage.m_fillMethod = eng::Image::FillMethod::Horizontal;
    progress.m_stageProgressImage = fillImage;
    Object& pips = look::Box(bar, "Pips", {0.5f, 0.5f}, {300, 44}, {0, 0});
    auto& row = pips.Add<eng::HorizontalLayoutGroup>();
    row.m_childAlignment = eng::TextAlign::MiddleCenter;
    row.m_spacing = 18;
    // The row is handed over empty. Its layout centres the children it is given, 18 apart, so the
    // number of stages needs no positions worked out here.
    progress.m_stageParent = pips;
    // The sign of x does two jobs: it places the picture left or right of the track, and below it
    // picks the field, negative for the current world and positive for the next.
    for (auto [name, x] : {std::pair{"Current", -184.0f}, {"Next", 184.0f}}) {
        // The centre lands at 178.5 from the middle, so a 60 wide frame starts at 148.5 and just
        // covers the track's end at 150.
        Object& frame = look::Card(bar, name, {0.5f, 0.5f}, {60, 60}, {x * 0.97f, 0}, 0xffffff, 30);
        Object& picture = look::Box(frame, "Picture", {0.5f, 0.5f}, {54, 54}, {0, 0});
        auto& image = picture.Add<eng::Image>();
        image.m_preserveAspect = true;
        (x < 0 ? progress.m_currentWorldSprite : progress.m_nextWorldSprite) = image;
    }
    return progress;
}

namespace {

/// One upgrade as a tall rounded card: its icon and name, the level it has reached and what the next costs.
void Upgrade(Object& row, const char* control, const char* type, const char* icon, uint32_t colour) {
    Object& card = look::Card(row, control, {0.5f, 0.5f}, {136, 140}, {0, 0}, colour, 28);
    auto& button = card.Add<eng::Button>();
    // Unaffordable stays solid and readable, only greyed: a see-through card looks broken over the scenery.
    button.m_disabledTint = {0.7f, 0.7f, 0.74f, 1};
    auto& upgrade = card.Add<kit::UpgradeButton>();
    upgrade.m_type = type;
    upgrade.m_button = button;
    upgrade.m_levelString = "Upgrade.GenericLevel";
    using S = kit::UpgradeButton;
    // The idle state breathes by 3 percent. The disabled and full states have no length and just
    // set a fixed pose. The video state swings once each way by up to 4 degrees, fading to nothing
    // at half its time, then rests upright until the loop restarts.
    upgrade.m_uiAnimator = Motion(
        card, {{S::ANIM_DEFAULT, 1.6f, true, "", [](Object& o, float t) { Pose(o, 1 + 0.03f * std::sin(t * kTau)); }},
               {S::ANIM_DISABLED, 0, false, "", [](Object& o, float) { Pose(o, 1); }},
               {S::ANIM_MAX, 0, false, "", [](Object& o, float) { Pose(o, 0.96f); }},
               {S::ANIM_VIDEOREWARD, 1.2f, true, "",
                [](Object& o, float t) { Pose(o, 1.02f, 4 * std::sin(t * kTau * 2) * std::max(0.0f, 1 - t * 2)); }},
               // A squash and a spring back past full size, as a toy button does.
               {S::ANIM_PRESS, 0.3f, false, "", [](Object& o, float t) {
                    Pose(o,
                         t < 0.3f ? 1 - 0.4f * t : 0.88f + 0.12f * (1 + 0.6f * std::sin((t - 0.3f) / 0.7f * 3.1416f)));
                }}});
    IconIn(card, icon, {52, 52}, {0, 40}, 46, 0xffffff);
    upgrade.m_name = TextOf(look::Label(card, "Name", "", {0.5f, 0.5f}, {128, 26}, {0, 4}, 24));
    upgrade.m_level = TextOf(look::Label(card, "Level", "", {0.5f, 0.5f}, {128, 18}, {0, -18}, 17));
    Object& price = look::Card(card, "Price", {0.5f, 0}, {116, 32}, {0, 8}, look::kPanel, 16, false);
    upgrade.m_cost = TextOf(look::Label(price, "Cost", "", {0.5f, 0.5f}, {108, 28}, {0, 1}, 24, true));
    // The size chosen above becomes the upper limit, so long text shrinks to fit, down to 12, but
    // short text never grows past its design. The loop reads the three fields, so it has to follow
    // their assignment.
    for (eng::Text* t : {upgrade.m_name.Get(), upgrade.m_level.Get(), upgrade.m_cost.Get()}) {
        t->m_autoSize = true;
        t->m_maxSize = t->m_fontSize;
        t->m_minSize = 12;
    }
}

void Upgrades(Object& root) {
    // Placed by their bottom edge, above the banner.
    Object& row = look::Box(root, "Upgrades", {0.5f, 0}, {444, 140}, {0, 180});
    auto& layout = row.Add<eng::HorizontalLayoutGroup>();
    layout.m_childAlignment = eng::TextAlign::MiddleCenter;
    // Three cards of 136 and two gaps of 18 fill the row's 444 exactly. Another card or a wider
    // gap needs a wider row.
    layout.m_spacing = 18;
    Upgrade(row, "UpgradeSpeed", GameUpgrades::SPEED, "directions_run", 0x3f9cf0);
    Upgrade(row, "UpgradeFoam", GameUpgrades::FOAM, "bubble_chart", 0x3fd07a);
    Upgrade(row, "UpgradeOffline", GameUpgrades::OFFLINE_EARNINGS, "savings", 0xffa63c);
}

void CharacterSwap(Object& root) {
    Object& button = look::Card(root, "Cosmetic", {1, 0.5f}, {104, 104}, {-70, 40}, 0xffffff, 52);
    button.Add<eng::Button>();
    Object& picture = look::Box(button, "Picture", {0.5f, 0.5f}, {92, 92}, {0, 0});
    auto& image = picture.Add<eng::Image>();
    image.m_preserveAspect = true;
    // The picture covers most of the button and would otherwise take its presses.
    image.m_raycastTarget = false;
    Object& swap = look::Card(button, "Swap", {1, 0}, {40, 40}, {-10, 10}, look::kSkyDeep, 20, false);
    IconIn(swap, "autorenew", {36, 36}, {0, 0}, 30, 0xffffff);
    auto& cosmetic = button.Add<kit::CosmeticButton>();
    cosmetic.m_cosmeticIcon = image;
    // Bound last, since the listener needs the cosmetic component, which in turn is given the
    // picture made above.
    button.Get<eng::Button>()->m_onClick.Add(&cosmetic, &kit::CosmeticButton::OnCosmticButtonPressed);
}

}  // namespace

// Adds a new set of controls on every call, so call it once for each screen root.
void AddHomePanel(Object& root) {
    Coins(root);
    Settings(root);
    AddWorldProgress(root, -222);
    Upgrades(root);
    CharacterSwap(root);
}

}  // namespace content::home
