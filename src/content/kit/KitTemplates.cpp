/*
 * Builds the object trees of the kit's pop-ups and of the prize box's chests and keys, and
 * registers each builder under a template path. A pop-up builder lays out a panel on the root it
 * is given, adds the pop-up's component to that root, stores the widgets in the component's fields
 * and binds the buttons to its methods. What happens after a press is up to those components. The
 * prize box differs in that it leaves its two grids empty and names the templates of their cells
 * by path.
 */
#include "content/kit/KitTemplates.h"

#include "content/core/CoreLook.h"
#include "content/kit/KitUi.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/hud/TurboButton.h"
#include "kit/ads/InterstitialManager.h"
#include "kit/cosmetics/PopUpCosmeticUnlock.h"
#include "kit/prizes/PrizeBox.h"
#include "kit/rewards/PopUpProgressReward.h"
#include "kit/rewards/VideoEarningsButtons.h"
#include "kit/upgrades/OfflineEarningsPopUp.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutGroup.h"

#include <cmath>
#include <functional>

namespace content {

using eng::Vec2;
using namespace kitui;

namespace {

// The pop-ups spring in and fade out as the core's do.
void Animate(eng::Object& root, eng::Object& panel) { look::PopUpAnimation(root, *panel.Parent()); }

// Shows the text of a key of the language files on a label or on a button's label.
template <class T>
T& Say(T& shown, const char* key) {
    // The text goes by way of the object that owns the component, so one template serves labels
    // and buttons. Returning the same reference lets a caller go on to set a colour or bind a
    // click in the same statement.
    look::Localise(shown.Owner(), key);
    return shown;
}

constexpr float kPi = 3.14159265f;

/// Named states of a part, each a pose over its 0..1 progress. None loops, so each one ends and calls back.
core::UIAnimator& Motion(eng::Object& o, std::initializer_list<std::pair<const char*, float>> states,
                         std::function<void(eng::Object&, const std::string&, float)> pose) {
    // Controller and animator sit on the same object and must know the same state names: the
    // controller holds each state's length and pose, the animator gets only the name.
    auto& controller = o.Add<core::UiAnimationController>();
    auto& animator = o.Add<core::UIAnimator>();
    for (auto [name, length] : states) {
        std::string state = name;
        // The callback outlives this call, so it captures its own copies of the pose and of the
        // state's name. The name tells the one shared pose function which state is playing.
        controller.m_states.push_back(
            {state, length, false, "", [pose, state](eng::Object& obj, float t) { pose(obj, state, t); }});
        animator.AddState(name);
    }
    return animator;
}

void Scale(eng::Object& o, float k, float tilt = 0) {
    // Both scale and rotation are overwritten rather than added to, so a pose that leaves out the
    // tilt also stands the object upright again after a shake.
    o.SetLocalScale(eng::Vec3(k, k, 1));
    o.SetLocalRotation(eng::AngleAxis(tilt, {0, 0, 1}));
}

/// A pop of the size that overshoots and settles, and a shake from side to side that dies away.
float Pop(float t, float amount) { return 1 + amount * std::sin(t * kPi) * (1 - t * 0.5f); }
// Three full swings, since the sine runs through 6 pi. With 8 degrees, t = 0.25 gives 8 * -1 *
// 0.75 = -6, and both ends come out at about 0, so the part finishes upright.
float Shake(float t, float degrees) { return degrees * std::sin(t * kPi * 6) * (1 - t); }

// Collect under the offers: the double and the triple share one place, only one is ever shown.
kit::VideoEarningsButtons& EarningsButtons(eng::Object& panel, float y) {
    // The group carries just the component. The buttons are children of the panel, so their
    // positions count from the panel's centre, and hiding the group would not hide them.
    eng::Object& group = eng::Object::Create("EarningsButtons", &panel);
    auto& buttons = group.Add<kit::VideoEarningsButtons>();
    auto config = [&](kit::VideoEarningsButtons::ButtonConfig& c, const char* name, const char* text, float at,
                      eng::Color colour) {
        eng::Text* label = nullptr;
        // Button() hands the caption back through the last argument, because the label is a child
        // object and not part of the button component.
        eng::Button& b = Button(panel, name, text, Vec2(360, 96), Vec2(0, at), colour, &label);
        c.m_button = b;
        c.m_text = label;
        c.m_visual = b.Owner();
        // Every button starts hidden; none of the three appears until something switches its
        // object on.
        b.Owner().SetActive(false);
    };
    config(buttons.m_doubleButton, "Double", "x2", y, kOrange);
    config(buttons.m_tripleButton, "Triple", "x3", y, kOrange);
    // With y = -20 the offer covers 28 down to -68 and Collect, centred at -140, covers -92 to
    // -188, which leaves a gap of 24.
    config(buttons.m_collectButton, "Collect", "Collect", y - 120, kGreen);
    return buttons;
}

void OfflineEarnings(eng::Object& root) {
    eng::Object& panel = Root(root, Vec2(460, 620));
    // The panel must come from Root(): the animation is put on the panel's parent, the card, and
    // not on the panel itself.
    Animate(root, panel);
    auto& popup = root.Add<kit::OfflineEarningsPopUp>();
    Say(Label(panel, "Title", "", Vec2(400, 60), Vec2(0, 240), 40), "OfflineEarnings.WelcomeBack");
    Say(Label(panel, "Subtitle", "", Vec2(400, 40), Vec2(0, 190), 28), "OfflineEarnings.WhileYouWereAway").m_color =
        kGrey;
    // 72 is the largest type size, not a fixed one: Label() turns on auto-sizing, so a long amount
    // shrinks to fit the 400 by 90 box.
    popup.m_amountUI = Label(panel, "Amount", "0", Vec2(400, 90), Vec2(0, 100), 72);
    popup.m_earningsButtons = EarningsButtons(panel, -20);
    // The way out that watches nothing: it collects the coins as they are.
    eng::Button& dismiss = Button(panel, "Dismiss", "", Vec2(180, 56), Vec2(0, -250), kGrey);  // under Collect
    Say(dismiss, "OfflineEarnings.Close");
    dismiss.m_onClick.Add(&popup, &kit::OfflineEarningsPopUp::OnContinueButtonPressed);
}

void ProgressReward(eng::Object& root) {
    eng::Object& panel = Root(root, Vec2(460, 660));
    Animate(root, panel);
    auto& popup = root.Add<kit::PopUpProgressReward>();
    Say(Label(panel, "Title", "", Vec2(400, 60), Vec2(0, 270), 44), "ProgressReward.NewCharacter");

    // The cosmetic's picture, revealed from the bottom as the bar fills.
    eng::Object& card = Panel(panel, "Card", Vec2(220, 220), Vec2(0, 80), eng::Color{1, 1, 1, 0.12f}).Owner();
    auto& item = card.Add<kit::ProgressRewardItem>();
    auto& picture = Panel(card, "Picture", Vec2(200, 200), Vec2(0), eng::Color{1, 1, 1, 1}, 16);
    picture.m_preserveAspect = true;
    item.m_displayImage = picture;
    // At 0.85 opacity the cover leaves a faint silhouette of the picture. It is anchored at the
    // top, so a fill of 0.25 hides just the upper 50 of 200 units and leaves the lower 150 open.
    auto& cover = Panel(card, "Cover", Vec2(200, 200), Vec2(0), eng::Color{0.08f, 0.09f, 0.16f, 0.85f}, 16);
    cover.m_type = eng::Image::Type::Filled;
    cover.m_fillMethod = eng::Image::FillMethod::Vertical;
    cover.m_fillOrigin = eng::Image::FillOrigin::Top;
    item.m_fillImageDisplay = cover;
    // The foam that comes with it, in the card's corner.
    Panel(card, "FoamBack", Vec2(84, 84), Vec2(92, -92), eng::Color::Hex(0x2a3045), 42);
    // The radius is half the size, which makes a disc, and the backing disc of 84 shows as a ring
    // 6 wide around it.
    auto& foam = Panel(card, "Foam", Vec2(72, 72), Vec2(92, -92), eng::Color{1, 1, 1, 1}, 36);
    foam.m_preserveAspect = true;
    card.Add<ProgressItemFoamDisplayer>().m_foamImage = foam;
    Panel(panel, "Track", Vec2(360, 28), Vec2(0, -70), eng::Color{0, 0, 0, 0.35f}, 14);
    // Same size and place as the track and created after it, so the bar covers the track as it
    // grows. Its fill method and origin stay at the image's defaults, unlike the cover's.
    auto& bar = Panel(panel, "Bar", Vec2(360, 28), Vec2(0, -70), kGreen, 14);
    bar.m_type = eng::Image::Type::Filled;
    item.m_fillImageBar = bar;
    item.m_progressDisplayText = Label(panel, "Percent", "0%", Vec2(300, 50), Vec2(0, -120), 40);
    popup.m_progressRewardItem = item;
    // The item and the pop-up share this one image, so a change made through either shows in both.
    popup.m_iconImage = picture;

    eng::Button& claim = Say(Button(panel, "Claim", "", Vec2(320, 90), Vec2(0, -200), kOrange), "ProgressReward.Claim");
    claim.m_onClick.Add(&popup, &kit::PopUpProgressReward::OnRewardVideoClicked);
    // The pop-up gets the button's whole object, so switching it off takes the rim, face and
    // caption along.
    popup.m_rewardedVideoButton = claim.Owner();
    eng::Button& dismiss =
        Say(Button(panel, "Dismiss", "", Vec2(220, 56), Vec2(0, -285), kGrey), "ProgressReward.MissOut");
    dismiss.m_onClick.Add(&popup, &kit::PopUpProgressReward::OnNoThanksPressed);
    popup.m_noThanksButton = dismiss.Owner();
}

void CosmeticUnlock(eng::Object& root) {
    eng::Object& panel = Root(root, Vec2(440, 520));
    Animate(root, panel);
    auto& popup = root.Add<kit::PopUpCosmeticUnlock>();
    Say(Label(panel, "Title", "", Vec2(400, 60), Vec2(0, 200), 48), "Cosmetic.Unlocked");
    auto& picture = Panel(panel, "Picture", Vec2(240, 240), Vec2(0, 30), eng::Color{1, 1, 1, 1}, 16);
    // Art that is not square keeps its shape inside the box: a picture twice as wide as high shows
    // at 240 by 120.
    picture.m_preserveAspect = true;
    popup.m_displayImage = picture;
    popup.m_displayName = Label(panel, "Name", "", Vec2(400, 50), Vec2(0, -130), 36);
    // The way out is called "Dismiss" in all five pop-ups here. The name is what the driver taps,
    // so renaming the object breaks that.
    eng::Button& dismiss = Say(Button(panel, "Dismiss", "", Vec2(240, 80), Vec2(0, -205), kGreen), "Cosmetic.Great");
    dismiss.m_onClick.Add(&popup, &kit::PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void ClearInterstitial(eng::Object& root) {
    // This pop-up alone skips Animate(), so it gets no spring or fade from here.
    eng::Object& panel = Root(root, Vec2(400, 260));
    auto& popup = root.Add<kit::PopupClearInterstitial>();
    Say(Label(panel, "Title", "", Vec2(360, 60), Vec2(0, 60), 32), "PopupClearInterstitial.Title");
    eng::Button& dismiss = Say(Button(panel, "Dismiss", "", Vec2(240, 80), Vec2(0, -50), kGreen), "Ads.ClearContinue");
    dismiss.m_onClick.Add(&popup, &kit::PopupClearInterstitial::OnClosePressed);
}

// These two paths are used twice, for registering the builders and for telling the prize box what
// to create, and both uses must agree.
constexpr const char* kCellTemplate = "Prefabs/Popups/PrizeBoxCell";
constexpr const char* kKeyTemplate = "Prefabs/Popups/PrizeBoxKeyCell";

void PrizeCell(eng::Object& root) {
    root.Add<eng::RectTransform>().Place(Vec2(0.5f), Vec2(100, 100));
    auto& chest = root.Add<eng::Image>();
    chest.m_color = eng::Color::Hex(0x8d5a2b);
    chest.m_cornerRadius = 18;
    auto& cell = root.Add<kit::PrizeBoxCell>();
    // The state names are plain strings repeated in the pose below. A name that matches no branch
    // there ends in the last one, the resting pose, which is also how the default state is drawn.
    cell.m_anim = Motion(root,
                         {{"PrizeChestCell-Default", 0},
                          {"PrizeChestCell-IdleShake", 0.6f},
                          {"PrizeChestCell-ChestOpen", 0.4f},
                          {"PrizeChestCell-TopPrizeOpen", 0.8f}},
                         [](eng::Object& o, const std::string& state, float t) {
                             // Halfway through, an ordinary chest reaches 1 + 0.2 * 0.75 = 1.15
                             // times its size and a top prize about 1.26, with a shake on top.
                             // Both are back at 1 when the state ends.
                             if (state == "PrizeChestCell-IdleShake")
                                 Scale(o, 1, Shake(t, 8));
                             else if (state == "PrizeChestCell-ChestOpen")
                                 Scale(o, Pop(t, 0.2f));
                             else if (state == "PrizeChestCell-TopPrizeOpen")
                                 Scale(o, Pop(t, 0.35f), Shake(t, 5));
                             else
                                 Scale(o, 1);
                         });
    eng::Text& amount = Label(root, "Amount", "", Vec2(92, 44), Vec2(0), 30);
    // The amount and the prize picture lie over the chest in the same spot, so both start hidden
    // and the closed chest shows.
    amount.Owner().SetActive(false);
    cell.m_prizeAmount = amount;
    eng::Image& picture = Panel(root, "Prize", Vec2(84, 84), Vec2(0), eng::Color{1, 1, 1, 1}, 12);
    picture.Owner().SetActive(false);
    cell.m_prizeImage = picture;
    root.Add<eng::Button>().m_onClick.Add(&cell, &kit::PrizeBoxCell::OnPress);
}

void PrizeKey(eng::Object& root) {
    root.Add<eng::RectTransform>().Place(Vec2(0.5f), Vec2(52, 52));
    auto& icon = root.Add<eng::Image>();
    icon.m_color = eng::Color::Hex(0xf7d046);
    icon.m_cornerRadius = 26;
    // There is no resting state here, unlike the chest. The last branch of the pose handles the
    // unlocking and any name not tested before it.
    root.Add<kit::PrizeBoxKeyCell>().m_anim = Motion(
        root, {{"PrizeChest-KeyAwarded", 0.5f}, {"PrizeChest-KeyLocked", 0.3f}, {"PrizeChest-KeyUnlocked", 0.3f}},
        [](eng::Object& o, const std::string& state, float t) {
            if (state == "PrizeChest-KeyAwarded")
                Scale(o, Pop(t, 0.5f));
            else if (state == "PrizeChest-KeyLocked")
                Scale(o, 1, Shake(t, 10));
            else
                Scale(o, Pop(t, 0.2f));
        });
}

void PrizeBox(eng::Object& root) {
    // Raised a little and short enough to stay clear of the banner below.
    eng::Object& panel = Root(root, Vec2(500, 780), Vec2(0, 20));
    Animate(root, panel);
    auto& box = root.Add<kit::PopUpPrizeBox>();
    box.m_cellTemplate = kCellTemplate;
    box.m_keyTemplate = kKeyTemplate;
    Say(Label(panel, "Title", "", Vec2(440, 60), Vec2(0, 340), 48), "PrizeBox.Title");
    // The picture and the fallback text share the centre (0, 245), so with both visible the word
    // would lie over the picture.
    auto& best = Panel(panel, "BestPrize", Vec2(120, 120), Vec2(0, 245), eng::Color{1, 1, 1, 1}, 16);
    box.m_bestUnlock = best;
    box.m_bestFallback =
        Say(Label(panel, "BestFallback", "", Vec2(200, 60), Vec2(0, 245), 36), "PrizeBox.Coins").Owner();

    eng::Object& grid = eng::Object::Create("Chests", &panel);
    // 332 is three cells of 100 plus two gaps of 16, so three columns and three rows fit exactly.
    // A change to the cell size, the spacing or the size in PrizeCell() means working this out
    // again.
    grid.Add<eng::RectTransform>().Place(Vec2(0.5f), Vec2(332, 332), Vec2(0, -20));
    auto& layout = grid.Add<eng::GridLayoutGroup>();
    layout.m_cellSize = Vec2(100, 100);
    layout.m_spacing = Vec2(16, 16);
    box.m_cellGrid = grid;
    eng::Object& keys = eng::Object::Create("Keys", &panel);
    // Three keys of 52 with gaps of 16 take 188 of the 240 units; a fourth would need 256 and no
    // longer fit.
    keys.Add<eng::RectTransform>().Place(Vec2(0.5f), Vec2(240, 60), Vec2(0, -220));
    auto& row = keys.Add<eng::HorizontalLayoutGroup>();
    row.m_spacing = 16;
    box.m_keyGrid = keys;

    eng::Button& more = Say(Button(panel, "Buy", "", Vec2(320, 76), Vec2(0, -290), kOrange), "PrizeBox.MoreKeys");
    more.m_onClick.Add(&box, &kit::PopUpPrizeBox::OnMoreKeysPressed);
    box.m_moreKeys = more.Owner();
    eng::Button& close = Say(Button(panel, "Dismiss", "", Vec2(200, 50), Vec2(0, -352), kGrey), "PrizeBox.Collect");
    close.m_onClick.Add(&box, &kit::PopUpPrizeBox::OnClosePrizePopUpPressed);
    box.m_closeButton = close.Owner();
}

}  // namespace

void RegisterKitTemplates() {
    // The pop-ups below take their paths from their own classes, so a path is changed there and
    // not here.
    eng::Templates::Register(kCellTemplate, PrizeCell);
    eng::Templates::Register(kKeyTemplate, PrizeKey);
    eng::Templates::Register(kit::PopUpPrizeBox::TEMPLATE_PATH, PrizeBox);
    eng::Templates::Register(kit::PopUpCosmeticUnlock::TEMPLATE_PATH, CosmeticUnlock);
    eng::Templates::Register(kit::PopupClearInterstitial::TEMPLATE_PATH, ClearInterstitial);
    eng::Templates::Register(kit::OfflineEarningsPopUp::TEMPLATE_PATH, OfflineEarnings);
    eng::Templates::Register(kit::PopUpProgressReward::TEMPLATE_PATH, ProgressReward);
}

}  // namespace content
