/*
 * Holds the builders of the core's screens and pop-ups and registers each under its template path.
 * A builder receives an empty root, lays out its tree with the shared look, adds the component
 * that runs the screen, then gives that component pointers to the parts it drives and binds the
 * buttons to its methods. Two small components serve the templates themselves: one turns the
 * spinner, the other keeps the settings card as tall as its visible rows. Layout order matters,
 * because later children lie over earlier ones and child names are used for lookups.
 */
#include "content/core/CoreTemplates.h"

#include "analytics/localisation/UITextLookup.h"
#include "backend/ui/PopupForceUpgrade.h"
#include "content/core/CoreLook.h"
#include "core/loading/SplashScreen.h"
#include "core/loading/VxLoadManager.h"
#include "core/screens/PopUpSettings.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/SmallWidgets.h"
#include "core/ui/UIAnimator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutGroup.h"

#include <cmath>
#include <tuple>

namespace content {
namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;
using namespace look;

/// Turns its object steadily (the spinner's dots), on real time.
class Spin : public eng::Component {
public:
    // One full turn takes 1.5 seconds; the negative sign turns it clockwise.
    float m_degreesPerSecond = -240;

protected:
    void OnFrame() override {
        // Unscaled time keeps the spinner moving while the game's time is slowed or stopped.
        m_angle += m_degreesPerSecond * eng::Time::UnscaledDelta();
        Owner().SetLocalEuler({0, 0, m_angle});
    }

private:
    float m_angle = 0;
};

void Dots(Object& parent, Vec2 at, float radius) {
    Object& ring = Box(parent, "Spinner", {0.5f, 0.5f}, {radius * 2, radius * 2}, at);
    ring.Add<Spin>();
    const uint32_t colours[] = {0xffffff, kSun, 0xffffff, kGo, 0xffffff, kStop, 0xffffff, kSun};
    // The dots stand 45 degrees apart and grow from 14 to 31.5 across, so the turning is visible.
    // Dot 2, for example, sits at the top and is 19 across. The colour table needs one entry per
    // dot.
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 6.2831853f / 8;
        float size = 14 + 2.5f * float(i);
        Object& dot = Box(ring, "Dot", {0.5f, 0.5f}, {size, size}, {std::cos(a) * radius, std::sin(a) * radius});
        auto& image = dot.Add<eng::Image>();
        image.m_color = Color::Hex(colours[i]);
        image.m_cornerRadius = size / 2;
    }
}

void BuildLoadingScreen(Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    Object& sky = Fill(root, "Sky");
    sky.Add<eng::Image>().m_color = Color::Hex(kSky);
    // Two soft domes of hill across the bottom.
    for (auto [x, size, colour] : {std::tuple{-260.0f, 1300.0f, 0x7fd6f7u}, {300.0f, 1500.0f, kSkyDeep}}) {
        // Half the size as corner radius turns each square into a circle. Most of it lies below
        // the screen's bottom edge, so only the cap shows as a hill.
        Object& dome = Box(root, "Hill", {0.5f, 0}, {size, size}, {x, -size + 330});
        auto& hill = dome.Add<eng::Image>();
        hill.m_color = Color::Hex(colour);
        hill.m_cornerRadius = size / 2;
    }
    Object& title = Card(root, "Logo", {0.5f, 0.62f}, {420, 150}, {0, 0}, kSun, 60);
    Label(title, "Title", "PELLOMAR", {0.5f, 0.5f}, {400, 130}, {0, 4}, 78);
    Dots(root, {0, -90}, 46);
    // Empty until the loading screen's first frame puts the player's own word there: the screen is made before
    // the texts are read, and no frame shows another language's.
    Object& text = Label(root, "LoadingText", "", {0.5f, 0.3f}, {460, 80}, {0, 0}, 44);
    root.Add<core::VxLoadScreen>().m_loadingText = text.Get<eng::Text>();
}

void BuildSplash(Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    Object& sky = Fill(root, "Sky");
    sky.Add<eng::Image>().m_color = Color::Hex(kSky);
    Object& logo = Card(root, "Logo", {0.5f, 0.55f}, {460, 460}, {0, 0}, kFoam, 120);
    struct Bubble {
        Vec2 at;
        float size;
        uint32_t colour;
    };
    for (Bubble bubble : {Bubble{{-70, 60}, 150, kGo},
                          {{70, 80}, 120, kSun},
                          {{10, -20}, 170, kSkyDeep},
                          {{-100, -60}, 70, kStop},
                          {{115, -40}, 80, kGo}}) {
        // Bubbles and their shines are all circles, with a radius of half their width. The shine
        // scales with its bubble: one of 150 gets a glint 33 across.
        Object& b = Box(logo, "Bubble", {0.5f, 0.62f}, {bubble.size, bubble.size}, bubble.at);
        auto& image = b.Add<eng::Image>();
        image.m_color = Color::Hex(bubble.colour);
        image.m_cornerRadius = bubble.size / 2;
        Object& shine = Box(b, "Shine", {0.3f, 0.72f}, {bubble.size * 0.22f, bubble.size * 0.22f}, {0, 0});
        auto& glint = shine.Add<eng::Image>();
        glint.m_color = eng::Color{1, 1, 1, 0.75f};
        glint.m_cornerRadius = bubble.size * 0.11f;
    }
    Label(logo, "Name", "PELLOMAR", {0.5f, 0}, {420, 110}, {0, 30}, 70);
    auto& splash = root.Add<core::SplashScreenUI>();
    // "Face" is the image Card makes inside the logo. The bubbles are its siblings, not its
    // children, so a change to this image alone does not reach them.
    splash.m_logo = logo.Find("Face")->Get<eng::Image>();
    // The logo takes the card's part in the pop-up animation: it springs in and shrinks away while
    // the whole root, sky included, fades.
    PopUpAnimation(root, logo);
}

void BuildInfo(Object& root) {
    // The title starts empty and Localise places the key on the card's "Header/Title". The body
    // label is named "Body", not "Label", so the card's title stays what Localise finds.
    Object& card = Localise(PopUpCard(root, "", {460, 420}), "PopupNoConnection.Title");
    // The text that callers pass replaces the body; without one it says what is most often wrong.
    Object& body = Localise(Label(card, "Body", "", {0.5f, 0.55f}, {400, 170}, {0, 0}, 36, true),
                            "PopupNoConnection.NoConnection");
    Object& ok = Localise(Button(card, "Dismiss", "", {0.5f, 0}, {220, 96}, {0, 36}, kGo), "PopupNoConnection.Okay");
    auto& info = root.Add<core::PopUpInfo>();
    info.m_bodyText = body.Get<eng::Text>();
    // The button and the component that handles its click belong to the same tree under the root.
    ok.Get<eng::Button>()->m_onClick.Add(&info, &core::PopUpInfo::OnClosedPopUpPressed);
}

void BuildForceConnection(Object& root) {
    Object& card = Localise(PopUpCard(root, "", {460, 440}), "PopUpForceConnection.Title");
    Localise(Label(card, "Body", "", {0.5f, 0.58f}, {400, 150}, {0, 0}, 36, true), "PopUpForceConnection.Body");
    Dots(card, {0, -40}, 26);
    Object& later =
        Localise(Button(card, "Dismiss", "", {0.5f, 0}, {220, 90}, {0, 36}, kStop), "PopUpForceConnection.Later");
    auto& popup = root.Add<core::PopUpForceConnection>();
    later.Get<eng::Button>()->m_onClick.Add(&popup, &core::PopUpForceConnection::OnClosedPopUpPressed);
}

// No way out: the backend takes this version no more, and the one button leads to the store.
void BuildForceUpgrade(Object& root) {
    // The lookups are attached by hand here, to the same objects that Localise would find. The
    // title and button already hold a text, while the body is blank until its lookup fills it.
    Object& card = PopUpCard(root, "UPDATE NEEDED", {460, 440});
    card.Find("Header")->Find("Title")->Add<analytics::UITextLookup>().m_stringKey = "ForceUpgrade.Title";
    Label(card, "Body", "", {0.5f, 0.52f}, {400, 190}, {0, 0}, 34, true).Add<analytics::UITextLookup>().m_stringKey =
        "ForceUpgrade.Body";
    Object& update = Button(card, "Update", "UPDATE", {0.5f, 0}, {260, 96}, {0, 36}, kGo);
    update.Find("Label")->Add<analytics::UITextLookup>().m_stringKey = "ForceUpgrade.Button";
    auto& popup = root.Add<backend::PopupForceUpgrade>();
    update.Get<eng::Button>()->m_onClick.Add(&popup, &backend::PopupForceUpgrade::OnUpgradePressed);
}

void BuildSpinner(Object& root) {
    root.Add<eng::RectTransform>().Place({0.5f, 0.5f}, {120, 120});
    // The ring's radius of 40 plus half the largest dot, 15.75, stays within the 60 from the
    // middle of the root's box to its edge.
    Dots(root, {0, 0}, 40);
    root.Add<core::LoadingSpinnerWidget>();
}

/// Sizes a card to the rows that are shown, so hidden rows (no haptics, no store) leave no gap.
class FitCardToRows : public eng::Component {
public:
    eng::Ref<Object> m_card, m_rows;
    // These repeat numbers of BuildSettings and must change with them: the top is the rows' offset
    // below the card's upper edge, the spacing is that of the layout group. The bottom is the free
    // space under the last row.
    float m_top = 160, m_bottom = 44, m_spacing = 18;

protected:
    // Measured anew each frame, so a row hidden or shown while the pop-up is open is followed
    // without anyone reporting it.
    void OnLateFrame() override {
        Object* card = m_card.Get();
        Object* rows = m_rows.Get();
        if (!card || !rows) return;
        float height = 0;
        int shown = 0;
        // A row's own active flag decides, not that of its parents, so the result is the same
        // while the pop-up as a whole is inactive.
        for (Object* row : rows->Children())
            if (row->ActiveSelf())
                if (auto* rect = row->Get<eng::RectTransform>()) {
                    height += rect->m_sizeDelta.y;
                    ++shown;
                }
        // Gaps lie only between rows. Six rows of 84 give 504 + 5 * 18 = 594, and a card of 160 +
        // 594 + 44 = 798; with two of them hidden the rows take 390 and the card 594. The max
        // keeps the gap total at 0, not -18, when no row is shown.
        height += m_spacing * float(std::max(0, shown - 1));
        rows->Get<eng::RectTransform>()->m_sizeDelta.y = height;
        float total = m_top + height + m_bottom;
        card->Get<eng::RectTransform>()->m_sizeDelta.y = total;
        // The same 12 that Card adds for its outline. A card made without one has no "Edge" and is
        // left at that.
        if (Object* edge = card->Find("Edge")) edge->Get<eng::RectTransform>()->m_sizeDelta.y = total + 12;
    }
};

// A pill switch: its knob slides right when on. States "On"/"Off" snap, "SlideOn"/"SlideOff" move.
core::UIAnimator& Toggle(Object& parent, std::string name, Vec2 at) {
    Object& track = Card(parent, std::move(name), {0.5f, 0.5f}, {130, 64}, at, 0xc9d3df, 32);
    track.Add<eng::Button>();
    // The knob rests 33 left or right of the middle. With its half width of 26 it reaches 59 of
    // the track's 65, leaving the same margin of 6 as above and below it.
    Object& knob = Card(track, "Knob", {0.5f, 0.5f}, {52, 52}, {-33, 0}, 0xffffff, 26, false);
    eng::Ref<Object> knobRef(knob);
    eng::Ref<eng::Image> faceRef(track.Find("Face")->Get<eng::Image>());
    // All four states go through this one pose, where 0 is off and 1 is on, so knob and colour
    // cannot disagree. At 0.5 the knob is in the middle and the colour halfway between grey and
    // green. At 0 it matches the track as built.
    auto pose = [knobRef, faceRef](float on) {
        if (auto* k = knobRef.Get()) k->SetLocalPosition({-33 + 66 * on, 0, 0});
        if (auto* f = faceRef.Get()) f->m_color = Color::Lerp(Color::Hex(0xc9d3df), Color::Hex(kGo), on);
    };
    auto& controller = track.Add<core::UiAnimationController>();
    controller.m_states = {
        {"Off", 0, false, "", [pose](Object&, float) { pose(0); }},
        {"On", 0, false, "", [pose](Object&, float) { pose(1); }},
        {"SlideOn", 0.18f, false, "", [pose](Object&, float t) { pose(t); }},
        {"SlideOff", 0.18f, false, "", [pose](Object&, float t) { pose(1 - t); }},
    };
    auto& animator = track.Add<core::UIAnimator>();
    animator.m_animStates = {{"Off"}, {"On"}, {"SlideOn"}, {"SlideOff"}};
    // The animator shares the track's object with the button, so a caller that keeps only the
    // animator can still reach the click event through it.
    return animator;
}

Object& Row(Object& rows, const char* name, const char* key) {
    // The height of 84 is what FitCardToRows adds up, and the buttons among the rows use it as
    // well. A toggle placed at 130 spans 65 to 195 right of the middle, inside the row's half
    // width of 200.
    Object& row = Box(rows, name, {0.5f, 1}, {400, 84}, {0, 0});
    Object& label = Localise(Label(row, "Label", "", {0, 0.5f}, {240, 70}, {16, 0}, 42, true), key);
    label.Get<eng::Text>()->m_alignment = eng::TextAlign::MiddleLeft;
    return row;
}

void BuildSettings(Object& root) {
    // The card's height here and the rows' height below are only starting values; FitCardToRows
    // replaces both from the rows that are active.
    Object& card = Localise(PopUpCard(root, "", {480, 640}), "PopUpSettings.Title");
    auto& popup = root.Add<core::PopUpSettings>();
    Object& rows = Box(card, "Rows", {0.5f, 1}, {420, 480}, {0, -160});
    auto& layout = rows.Add<eng::VerticalLayoutGroup>();
    layout.m_spacing = 18;
    layout.m_childAlignment = eng::TextAlign::UpperCenter;
    Object& sound = Row(rows, "SoundRow", "PopUpSettings.Sound");
    popup.m_soundToggle = &Toggle(sound, "Sound", {130, 0});
    Object& haptics = Row(rows, "HapticsRow", "PopUpSettings.Haptics");
    // The group is the whole row, so switching it off removes the label together with the toggle
    // and lets the card close the gap.
    popup.m_hapticToggleGroup = &haptics;
    popup.m_hapticToggle = &Toggle(haptics, "Haptics", {130, 0});
    Object& restore =
        Localise(Button(rows, "Restore", "", {0.5f, 1}, {320, 84}, {0, 0}, kSun), "Settings.RestorePurchases");
    Object& support =
        Localise(Button(rows, "Support", "", {0.5f, 1}, {320, 84}, {0, 0}, kSkyDeep), "GDPROneTap.SupportButton");
    Object& privacy =
        Localise(Button(rows, "Privacy", "", {0.5f, 1}, {320, 84}, {0, 0}, kSkyDeep), "PopUpSettings.PrivacyPolicy");
    Object& subscription = Localise(Button(rows, "Subscription", "", {0.5f, 1}, {320, 84}, {0, 0}, kSkyDeep),
                                    "PopUpSettings.Subscription");
    // A child of the card, not of the rows: it is neither laid out nor counted as a row, and being
    // anchored to the upper right corner it follows when the card's height changes.
    Object& close = Button(card, "Dismiss", "X", {1, 1}, {84, 84}, {14, 14}, kStop);
    // A language's longer words shrink to fit a button rather than break across its edge.
    for (Object* button : {&restore, &support, &privacy, &subscription}) {
        eng::Text& label = *button->Find("Label")->Get<eng::Text>();
        label.m_autoSize = true;
        // The size Button chose, 84 * 0.45 = 37.8, becomes the upper limit, so short words look
        // the same as on other buttons and only long ones shrink, down to 18.
        label.m_maxSize = label.m_fontSize;
        label.m_minSize = 18;
    }
    auto& fit = root.Add<FitCardToRows>();
    fit.m_card = &card;
    fit.m_rows = &rows;
    popup.m_restorePurchasesButton = &restore;
    popup.m_feedbackButton = &support;
    popup.m_privacyPolicyButton = &privacy;
    popup.m_subscriptionLink = &subscription;
    using P = core::PopUpSettings;
    // The pop-up holds the toggles as animators, so the button is fetched from the object they
    // share.
    popup.m_soundToggle->Get<eng::Button>()->m_onClick.Add(&popup, &P::OnSoundTogglePressed);
    popup.m_hapticToggle->Get<eng::Button>()->m_onClick.Add(&popup, &P::OnHapticTogglePressed);
    restore.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnRestorePurchases);
    support.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnEmailPressed);
    privacy.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnPrivacyPolicyPressed);
    subscription.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnSubscriptionLinkPressed);
    close.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnClosePressed);
}

}  // namespace

// Each builder adds the RectTransform to its root, directly or through PopUpCard, so a root must
// not bring its own. These calls only store the builders; no screen is made yet.
void RegisterCoreTemplates() {
    eng::Templates::Register(LOADING_SCREEN, BuildLoadingScreen);
    eng::Templates::Register(SPLASH_SCREEN, BuildSplash);
    eng::Templates::Register(POPUP_INFO, BuildInfo);
    eng::Templates::Register(POPUP_FORCE_CONNECTION, BuildForceConnection);
    eng::Templates::Register(POPUP_FORCE_UPGRADE, BuildForceUpgrade);
    eng::Templates::Register(LOADING_SPINNER, BuildSpinner);
    // The path comes from the pop-up's class, so the class and its template share a single
    // definition of it.
    eng::Templates::Register(core::PopUpSettings::PATH, BuildSettings);
}

}  // namespace content
