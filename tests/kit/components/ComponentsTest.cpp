#include "kit/components/KitComponents.h"
#include "kit/components/TouchArea.h"

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using namespace kit;
using namespace eng;

class Components : public test::EngineFixture {};

TEST_F(Components, ACountdownShowsItsSecondsPlusOneAndEndsInItsLastFrame) {
    TimerWidget* timer = nullptr;
    Text* display = nullptr;
    std::vector<int> actions;
    {
        Construction construction;
        Object& o = Object::Create("timer");
        timer = &o.Add<TimerWidget>();
        display = &o.Add<Text>();
        timer->m_display = display;
        timer->m_displayFormat = TimerWidget::Format::SECONDS_PLUS_1;
        timer->m_timeActions = {{1, [&] { actions.push_back(1); }}, {2, [&] { actions.push_back(2); }}};
    }
    int finished = 0;
    timer->StartCountDown(2.5f, [&] { ++finished; });
    std::vector<std::string> shown;
    for (int i = 0; i < 60 && timer->IsRunning(); ++i) {
        Frame(0.1);
        if (shown.empty() || shown.back() != display->GetText()) shown.push_back(display->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(actions, (std::vector<int>{2, 1}));
}

TEST_F(Components, MinutesAndSecondsHaveTwoDigitsEach) {
    TimerWidget* timer = nullptr;
    Text* display = nullptr;
    {
        Construction construction;
        Object& o = Object::Create("timer");
        timer = &o.Add<TimerWidget>();
        display = &o.Add<Text>();
        timer->m_display = display;
        timer->m_displayFormat = TimerWidget::Format::MINUTES_SECONDS;
    }
    timer->StartTimer();
    timer->AddTime(125.7f);
    Frame();
    EXPECT_EQ(display->GetText(), "02:05");
}

TEST_F(Components, TheWriterShowsAOneLetterTagWholeAndNeverReadsPastTheEnd) {
    TextWriter* writer = nullptr;
    Text* text = nullptr;
    {
        Construction construction;
        Object& o = Object::Create("writer");
        text = &o.Add<Text>();
        writer = &o.Add<TextWriter>();
    }
    int done = 0;
    writer->SetText("<b>Hi</b>!", 0.01f, [&] { ++done; });
    EXPECT_EQ(text->GetText(), "<b>Hi</b>");
    Frame(0.02);
    EXPECT_EQ(text->GetText(), "<b>Hi</b>!");
    Frame(0.02);
    EXPECT_EQ(done, 1);
    for (const char* edge : {"a<", "a<b", "<b>", "<b>x</b", "x<y>z"}) {
        writer->SetText(edge, 0.01f);
        for (int i = 0; i < 10; ++i) Frame(0.02);
        EXPECT_EQ(writer->Shown(), edge);
    }
}

TEST_F(Components, AReleaseDuringAScreenChangeIsRecoveredOnce) {
    TouchArea* area = nullptr;
    {
        Construction construction;
        area = &Object::Create("touch").Add<TouchArea>();
        area->m_workInScreenTransition = true;
    }
    std::vector<TouchArea::PressType> presses;
    TouchArea::Input.Add(this, [&](TouchArea::PressType p) { presses.push_back(p); });
    for (int round = 0; round < 2; ++round) {
        area->OnPointerDown({});
        Input::HostPointer(true, Vec2(10));
        Input::BeginFrame();  // as the UI does at the start of each frame's input
        Frame();
        Input::HostPointer(false, Vec2(10));
        Input::BeginFrame();
        Frame();
    }
    EXPECT_EQ(presses, (std::vector<TouchArea::PressType>{TouchArea::PressType::DOWN, TouchArea::PressType::UP,
                                                          TouchArea::PressType::DOWN}));
}

TEST_F(Components, PalettesRepeatInOrder) {
    auto& m = *SimplePaletteManager::Instance();
    EXPECT_EQ(m.GetPaletteForLevel(3), nullptr);
    for (int i = 0; i < 6; ++i) m.m_palettes.push_back(std::make_shared<SimplePaletteScriptable>());
    EXPECT_EQ(m.GetPaletteForLevel(13), m.m_palettes[1]);
}

TEST_F(Components, ThePortraitShapeIsLetterboxed) {
    Input::HostScreen(Vec2(1080, 1920), 160, {0, 0, 1080, 1920});
    Camera* camera = nullptr;
    {
        Construction construction;
        Object& o = Object::Create("camera");
        camera = &o.Add<Camera>();
        o.Add<CameraAutoFit>();
    }
    Frame();
    EXPECT_NEAR(camera->m_viewport.width, 0.9973f, 1e-3);
    EXPECT_FLOAT_EQ(camera->m_viewport.height, 1);
    EXPECT_FALSE(CameraUtils::PlayingOnLargeDevice());
}

}  // namespace
