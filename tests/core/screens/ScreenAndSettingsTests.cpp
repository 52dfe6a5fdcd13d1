/*
 * Tests the screen stack, the support email text and the settings pop-up. The stack tests build
 * bare screens from templates and check which of them live, which are active and how deep the
 * stack is after each step. The pop-up tests boot the real scene, press its settings button and
 * follow a switch through to the audio or haptics service behind it.
 */
#include "content/core/BootScene.h"
#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/screens/PopUpSettings.h"
#include "core/screens/ScreenManager.h"
#include "desktop/services/DesktopServices.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace core;

class ScreenStackTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"A", "B", "C", "D"})
            eng::Templates::Register(std::string("Screens/") + name, [](eng::Object& r) { r.Add<Screen>(); });
        eng::Object& canvas = eng::Object::Create("Root");
        ScreenManager::Instance()->SetRootCanvas(&canvas.Add<eng::Canvas>());
    }
    ScreenManager& Stack() { return *ScreenManager::Instance(); }
    // Destruction is only marked at first, and the tests ask before running another frame, while
    // the pointer can still be read. A null pointer counts as not alive.
    static bool Alive(Screen* s) { return s && !s->Owner().IsDestroying(); }
};

TEST_F(ScreenStackTest, PushReplaceAndPop) {
    Screen* a = Stack().PushScreen("Screens/A");
    Screen* b = Stack().PushScreen("Screens/B");
    EXPECT_FALSE(a->Owner().ActiveSelf());
    Stack().PopScreen();
    EXPECT_FALSE(Alive(b));
    EXPECT_FALSE(a->Owner().ActiveSelf());  // the uncovered screen keeps its state
    // The stack goes from [A] to [C]: the replaced screen is destroyed and the depth stays 1. The
    // unknown template pushed afterwards returns null and leaves the stack as it was.
    Screen* c = Stack().ReplaceScreen("Screens/C", true);
    EXPECT_FALSE(Alive(a));
    EXPECT_EQ(c->Owner().SiblingIndex(), 0u);
    EXPECT_EQ(Stack().GetCurrentScreen(), c);
    EXPECT_EQ(Stack().PushScreen("Screens/Missing"), nullptr);
    EXPECT_EQ(Stack().GetScreenStackCount(), 1);
}

TEST_F(ScreenStackTest, ReplaceAtAStackLevel) {
    Screen* a = Stack().PushScreen("Screens/A");
    Screen* b = Stack().PushScreen("Screens/B");
    Screen* c = Stack().PushScreen("Screens/C");
    // Levels count from 0 at the bottom, so level 1 of [A, B, C] destroys B and everything above
    // it and leaves [A, D]. A stays hidden, as it is still covered.
    Screen* d = Stack().ReplaceScreenAtStackLevel("Screens/D", 1);
    EXPECT_FALSE(Alive(b));
    EXPECT_FALSE(Alive(c));
    EXPECT_TRUE(Alive(a));
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(Stack().GetScreenStackCount(), 2);
    EXPECT_EQ(Stack().GetCurrentScreen(), d);
    // A level above the top acts as a push: nothing is destroyed, D is hidden and the stack
    // becomes [A, D, B].
    Stack().ReplaceScreenAtStackLevel("Screens/B", 5);
    EXPECT_EQ(Stack().GetScreenStackCount(), 3);
    EXPECT_FALSE(d->Owner().ActiveSelf());
}

TEST(SupportEmail, SpacesAreEscapedAsPercentTwenty) {
    // A mail link takes "+" literally, so a space has to become %20, and a real plus sign becomes
    // %2B to stay distinct.
    EXPECT_EQ(PopUpSettings::MyEscapeURL("Pellomar help + more"), "Pellomar%20help%20%2B%20more");
    EXPECT_EQ(PopUpSettings::CreateEmail().rfind("mailto:", 0), 0u);
}

class SettingsPopUpTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Folders::Set({m_temp / "data", m_temp / "cache", m_temp / "config"});
        desktop::InstallServices();
        eng::Scenes::Register("MainScene", [](eng::Scene&) {});
        content::RegisterCoreContent();
        eng::Scenes::Load(content::BOOT_SCENE, eng::LoadMode::Single);
        Frames(2);
        SettingsButton().OnPress();
        Frames(2);
        std::vector<PopUpSettings*> popups;
        eng::Engine::Get().FindAll(popups);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use m_popup without a null check.
        ASSERT_EQ(popups.size(), 1u);
        m_popup = popups[0];
    }
    test::TempFolder m_temp;
    PopUpSettings* m_popup = nullptr;
};

TEST_F(SettingsPopUpTest, TheSoundSwitchTurnsSoundsOffAndIsSaved) {
    auto* audio = Zudorova::Audio();
    ASSERT_TRUE(audio && audio->SFXEnabled());
    EXPECT_EQ(m_popup->m_soundToggle->GetCurrentAnim(), "On");
    m_popup->m_soundToggle->Get<eng::Button>()->Press();
    RunFor(0.3);
    EXPECT_FALSE(audio->SFXEnabled());
    EXPECT_EQ(m_popup->m_soundToggle->GetCurrentAnim(), "SlideOff");
    // The default passed is true, so reading false proves that the switch stored a value.
    EXPECT_FALSE(Zudorova::Core()->GetBool("SFX_ENABLED", true));
    EXPECT_EQ(audio->Manager()->SwitchSnapshot()->Name(), "Music");
    m_popup->m_soundToggle->Get<eng::Button>()->Press();
    EXPECT_TRUE(audio->SFXEnabled());
    EXPECT_EQ(audio->Manager()->SwitchSnapshot()->Name(), "All");
}

TEST_F(SettingsPopUpTest, TheHapticsSwitchFollowsTheHapticsPart) {
    auto* haptics = Zudorova::Haptics();
    ASSERT_TRUE(haptics);
    // Support depends on the device, so the test compares with what the service reports and
    // toggles twice relative to the starting state instead of expecting fixed values.
    EXPECT_EQ(m_popup->m_hapticToggleGroup->ActiveSelf(), haptics->GetSupported());
    bool before = haptics->GetEnabled();
    m_popup->OnHapticTogglePressed();
    EXPECT_EQ(haptics->GetEnabled(), !before);
    m_popup->OnHapticTogglePressed();
    EXPECT_EQ(haptics->GetEnabled(), before);
}

TEST_F(SettingsPopUpTest, CloseTakesThePopUpAway) {
    m_popup->OnClosePressed();
    // Time has to pass for the closing to finish, and m_popup must not be used after it.
    RunFor(0.5);
    std::vector<PopUpSettings*> popups;
    eng::Engine::Get().FindAll(popups);
    EXPECT_TRUE(popups.empty());
}
