#include "content/core/CoreTemplates.h"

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

#include <cmath>

namespace content {
namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;
using namespace look;

/// Turns its object steadily (the spinner's dots), on real time.
class Spin : public eng::Component {
public:
    float m_degreesPerSecond = -240;

protected:
    void OnFrame() override {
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
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 6.2831853f / 8;
        float size = 14 + 2.5f * float(i);
        Object& dot = Box(ring, "Dot", {0.5f, 0.5f}, {size, size}, {std::cos(a) * radius, std::sin(a) * radius});
        auto& image = dot.Add<eng::Image>();
        image.m_color = Color::Hex(colours[i]);
        image.m_cornerRadius = size / 2;
    }
}

// A full-screen veil that takes the touches below a pop-up.
void Veil(Object& root, float alpha) {
    Object& veil = Fill(root, "Veil");
    auto& image = veil.Add<eng::Image>();
    image.m_color = Color::Hex(kInk);
    image.m_color.a = alpha;
}

void BuildLoadingScreen(Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    Object& sky = Fill(root, "Sky");
    sky.Add<eng::Image>().m_color = Color::Hex(kSky);
    Object& band = Box(root, "Band", {0.5f, 0}, {1400, 900}, {0, 120});
    auto& hill = band.Add<eng::Image>();
    hill.m_color = Color::Hex(kSkyDeep);
    hill.m_cornerRadius = 450;
    Object& title = Card(root, "Logo", {0.5f, 0.62f}, {420, 150}, {0, 0}, kSun, 60);
    Label(title, "Title", "PELLOMAR", {0.5f, 0.5f}, {400, 130}, {0, 4}, 78);
    Dots(root, {0, -90}, 46);
    Object& text = Label(root, "LoadingText", "Loading...", {0.5f, 0.3f}, {460, 80}, {0, 0}, 44);
    root.Add<core::VxLoadScreen>().m_loadingText = text.Get<eng::Text>();
}

void BuildSplash(Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    Object& sky = Fill(root, "Sky");
    sky.Add<eng::Image>().m_color = Color::Hex(kSky);
    Object& logo = Card(root, "Logo", {0.5f, 0.55f}, {460, 460}, {0, 0}, kFoam, 120);
    Object& bubble = Box(logo, "Bubble", {0.5f, 0.6f}, {220, 220}, {0, 0});
    auto& b = bubble.Add<eng::Image>();
    b.m_color = Color::Hex(kGo);
    b.m_cornerRadius = 110;
    Label(logo, "Name", "PELLOMAR", {0.5f, 0.2f}, {420, 110}, {0, 0}, 70);
    auto& splash = root.Add<core::SplashScreenUI>();
    splash.m_logo = logo.Find("Face")->Get<eng::Image>();
    PopUpAnimation(root, logo);
}

Object& PopUpCard(Object& root, const char* title, Vec2 size) {
    root.Add<eng::RectTransform>().Stretch();
    Veil(root, 0.55f);
    Object& card = Card(root, "Card", {0.5f, 0.5f}, size, {0, 0}, kPanel, 48);
    Object& header = Card(card, "Header", {0.5f, 1}, {size.x - 80, 110}, {0, 0}, kSkyDeep, 40);
    Label(header, "Title", title, {0.5f, 0.5f}, {size.x - 120, 96}, {0, 2}, 58);
    PopUpAnimation(root, card);
    return card;
}

void BuildInfo(Object& root) {
    Object& card = PopUpCard(root, "OOPS!", {460, 420});
    Object& body = Label(card, "Body", "No internet connection.\nPlease try again later.", {0.5f, 0.55f}, {400, 170},
                         {0, 0}, 36, true);
    Object& ok = Button(card, "Dismiss", "OK", {0.5f, 0}, {220, 96}, {0, 80}, kGo);
    auto& info = root.Add<core::PopUpInfo>();
    info.m_bodyText = body.Get<eng::Text>();
    ok.Get<eng::Button>()->m_onClick.Add(&info, &core::PopUpInfo::OnClosedPopUpPressed);
}

void BuildForceConnection(Object& root) {
    Object& card = PopUpCard(root, "OFFLINE", {460, 440});
    Label(card, "Body", "Connect to the internet\nto keep playing.", {0.5f, 0.58f}, {400, 150}, {0, 0}, 36, true);
    Dots(card, {0, -40}, 26);
    Object& later = Button(card, "Dismiss", "LATER", {0.5f, 0}, {220, 90}, {0, 70}, kStop);
    auto& popup = root.Add<core::PopUpForceConnection>();
    later.Get<eng::Button>()->m_onClick.Add(&popup, &core::PopUpForceConnection::OnClosedPopUpPressed);
}

void BuildSpinner(Object& root) {
    root.Add<eng::RectTransform>().Place({0.5f, 0.5f}, {120, 120});
    Dots(root, {0, 0}, 40);
    root.Add<core::LoadingSpinnerWidget>();
}

// A pill switch: its knob slides right when on. States "On"/"Off" snap, "SlideOn"/"SlideOff" move.
core::UIAnimator& Toggle(Object& parent, std::string name, Vec2 at) {
    Object& track = Card(parent, std::move(name), {0.5f, 0.5f}, {130, 64}, at, 0xc9d3df, 32);
    track.Add<eng::Button>();
    Object& knob = Card(track, "Knob", {0.5f, 0.5f}, {52, 52}, {-33, 0}, 0xffffff, 26, false);
    eng::Ref<Object> knobRef(knob);
    eng::Ref<eng::Image> faceRef(track.Find("Face")->Get<eng::Image>());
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
    return animator;
}

Object& Row(Object& card, const char* name, const char* text, float y) {
    Object& row = Box(card, name, {0.5f, 1}, {400, 80}, {0, y});
    Label(row, "Label", text, {0, 0.5f}, {220, 70}, {120, 0}, 40, true);
    return row;
}

void BuildSettings(Object& root) {
    Object& card = PopUpCard(root, "SETTINGS", {480, 700});
    auto& popup = root.Add<core::PopUpSettings>();
    Object& sound = Row(card, "SoundRow", "Sound", -170);
    popup.m_soundToggle = &Toggle(sound, "Sound", {120, 0});
    Object& haptics = Row(card, "HapticsRow", "Haptics", -260);
    popup.m_hapticToggleGroup = &haptics;
    popup.m_hapticToggle = &Toggle(haptics, "Haptics", {120, 0});
    Object& restore = Button(card, "Restore", "RESTORE", {0.5f, 1}, {300, 80}, {0, -370}, kSun);
    Object& support = Button(card, "Support", "SUPPORT", {0.5f, 1}, {300, 80}, {0, -465}, kSkyDeep);
    Object& privacy = Button(card, "Privacy", "PRIVACY", {0.5f, 1}, {300, 80}, {0, -560}, kSkyDeep);
    Object& close = Button(card, "Dismiss", "X", {1, 1}, {84, 84}, {-10, 10}, kStop);
    popup.m_restorePurchasesButton = &restore;
    popup.m_feedbackButton = &support;
    popup.m_privacyPolicyButton = &privacy;
    using P = core::PopUpSettings;
    popup.m_soundToggle->Get<eng::Button>()->m_onClick.Add(&popup, &P::OnSoundTogglePressed);
    popup.m_hapticToggle->Get<eng::Button>()->m_onClick.Add(&popup, &P::OnHapticTogglePressed);
    restore.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnRestorePurchases);
    support.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnEmailPressed);
    privacy.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnPrivacyPolicyPressed);
    close.Get<eng::Button>()->m_onClick.Add(&popup, &P::OnClosePressed);
}

}  // namespace

void RegisterCoreTemplates() {
    eng::Templates::Register(LOADING_SCREEN, BuildLoadingScreen);
    eng::Templates::Register(SPLASH_SCREEN, BuildSplash);
    eng::Templates::Register(POPUP_INFO, BuildInfo);
    eng::Templates::Register(POPUP_FORCE_CONNECTION, BuildForceConnection);
    eng::Templates::Register(LOADING_SPINNER, BuildSpinner);
    eng::Templates::Register(core::PopUpSettings::PATH, BuildSettings);
}

}  // namespace content
