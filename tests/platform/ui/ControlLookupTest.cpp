/*
 * Checks how the UI system finds a button by name and what state it reports: pressable, disabled,
 * covered, hidden or missing. Canvases are built in code and changed, a frame is run, and the
 * result is compared, including the point offered for pressing. The last test checks the lists of
 * pressable controls and visible texts, and that the driver's fields hold the same.
 */
#include "platform/app/DriverProbe.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace eng;
using State = UiSystem::ControlState;

class ControlLookup : public test::UiFixture {};

TEST_F(ControlLookup, PressableOnlyWhenShownEnabledAndUncovered) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; they work on what
        // they are passed and on helpers that need no fixture object.
        void (*change)(Object& canvas, Button& button);
        State state;
    };
    const Case cases[] = {
        {"plain", [](Object&, Button&) {}, State::Pressable},
        {"inactive", [](Object&, Button& b) { b.Owner().SetActive(false); }, State::Hidden},
        {"hidden canvas", [](Object& c, Button&) { c.Get<Canvas>()->m_hidden = true; }, State::Hidden},
        {"disabled", [](Object&, Button& b) { b.m_interactable = false; }, State::Disabled},
        {"group disabled", [](Object& c, Button&) { c.Add<CanvasGroup>().m_interactable = false; }, State::Disabled},
        {"covered by a pop-up",
         [](Object&, Button&) {
             Object& popup = MakeCanvas("popup", 10);
             // The button stays enabled and drawn, but a box the size of the screen on a higher
             // canvas takes its touches.
             MakeBox(popup, "blocker", {540, 960});
         },
         State::Covered},
        {"faded out", [](Object& c, Button&) { c.Add<CanvasGroup>().m_alpha = 0; }, State::Hidden},
        {"off the screen", [](Object&, Button& b) { b.Get<RectTransform>()->SetAnchoredPosition({0, 900}); },
         State::Hidden},
        {"partly covered", [](Object& c, Button&) { MakeBox(c, "corner", {60, 60}, {20, 20}); }, State::Pressable},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, so that canvases and pop-ups of the previous one cannot
        // cover or share a name with this button.
        Engine::Shutdown();
        Engine::Start(m_options);
        Object& canvas = MakeCanvas("canvas");
        Button& button = MakeButton(canvas, "StartRace", {100, 100});
        c.change(canvas, button);
        Frame();
        auto found = UiSystem::Get().FindControl("StartRace");
        EXPECT_EQ(found.state, c.state) << c.what;
        if (found.state == State::Pressable) {
            EXPECT_EQ(found.control, &button);
            // Tests the offered point the way a touch would, so a pressable result has to be
            // reachable in practice.
            EXPECT_EQ(EventSystem::HitTest(found.point)->Name(), "StartRace") << c.what;
        }
    }
    EXPECT_EQ(UiSystem::Get().FindControl("Nothing").state, State::Missing);
}

TEST_F(ControlLookup, TopmostOfTwoWithOneName) {
    Object& under = MakeCanvas("screen", 0);
    Object& over = MakeCanvas("popup", 5);
    // The two buttons sit at different heights and do not overlap, so the choice rests on canvas
    // order and not on one covering the other.
    MakeButton(under, "Dismiss", {100, 100}, {0, 200});
    Button& top = MakeButton(over, "Dismiss", {100, 100}, {0, -200});
    Frame();
    EXPECT_EQ(UiSystem::Get().FindControl("Dismiss").control, &top);
    over.Get<Canvas>()->m_hidden = true;
    Frame();
    EXPECT_NE(UiSystem::Get().FindControl("Dismiss").control, &top);
    // The check above would also pass with no control found; the state shows that the lower button
    // took over.
    EXPECT_EQ(UiSystem::Get().FindControl("Dismiss").state, State::Pressable);
}

TEST_F(ControlLookup, ListsPressableControlsAndVisibleTexts) {
    Object& canvas = MakeCanvas("canvas");
    MakeButton(canvas, "Settings", {80, 80}, {-200, 400});
    Button& b = MakeButton(canvas, "NoAds", {80, 80}, {200, 400});
    b.m_interactable = false;
    Object& caption = Object::Create("caption", &canvas);
    caption.Add<RectTransform>().Place({0.5f, 0.5f}, {300, 60});
    // The markup is expected to be gone from the listed text, which reads "Level 3".
    caption.Add<Text>().m_text = "<b>Level</b> 3";
    Object& faded = Object::Create("faded", &canvas);
    faded.Add<RectTransform>();
    faded.Add<Text>().m_text = "gone";
    faded.Add<CanvasGroup>().m_alpha = 0;
    Frame();
    EXPECT_EQ(UiSystem::Get().PressableControls(), std::vector<std::string>{"Settings"});
    EXPECT_EQ(UiSystem::Get().VisibleTexts(), std::vector<std::string>{"Level 3"});
    // The same lists as the driver's state reads them.
    Table fields = DriverProbe::ReadFields();
    EXPECT_EQ(fields["controls"], Value(List{Value("Settings")}));
    EXPECT_EQ(fields["texts"], Value(List{Value("Level 3")}));
}

}  // namespace
