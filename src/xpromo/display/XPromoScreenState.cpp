/*
 * Builds the screen that picture and video stages share, and takes it down again. OnStart lays out
 * the root, the black background, the derived class's content and then the controls, whose presses
 * come back through events and button handlers. The heat map's text is copied to m_appAdData
 * before the base class reports a click or an end, because the delegate is handed that string.
 * While the application is paused the countdowns stand still.
 */
#include "xpromo/display/XPromoScreenState.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/SmallWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "xpromo/XPromoDisplayDriverEvents.h"
#include "xpromo/display/StageButtons.h"
#include "xpromo/display/StageTimers.h"
#include "xpromo/display/TouchCounterRecorder.h"

#include <algorithm>

namespace xpromo {

namespace {

constexpr int UI_LAYER = 5;
constexpr int SORTING_ORDER = 10800;

// A control's template laid over the whole stage, its controls placed inside it.
eng::Object* AddControl(const char* path, eng::Object& root) {
    eng::Object* control = eng::Templates::Instantiate(path, &root);
    // A template that cannot be made gives null, and the callers then go on without that control.
    if (!control) return nullptr;
    if (auto* rect = control->Get<eng::RectTransform>()) {
        rect->SetOffsetMin(eng::Vec2(0));
        rect->SetOffsetMax(eng::Vec2(0));
    }
    return control;
}

}  // namespace

// Does its work for a stage dropped before its end. EndScreen clears the flag and the reference,
// so after a normal end there is nothing left to undo here.
XPromoScreenState::~XPromoScreenState() {
    if (m_subscribed) {
        XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Remove(this, &XPromoScreenState::OnSkipPressed);
        XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Remove(this, &XPromoScreenState::OnExitPressed);
        core::CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoScreenState::OnScreenPause);
    }
    if (m_videoStateGB) eng::Object::Destroy(*m_videoStateGB);
}

void XPromoScreenState::OnStart() {
    XPromoState::OnStart();
    auto* core = core::Zudorova::Core();
    eng::Canvas* canvas = core ? core->GetCanvas() : nullptr;
    m_vantrelCanvas = canvas ? &canvas->Owner() : nullptr;

    eng::Object& root = eng::Object::Create(RootName(), m_vantrelCanvas.Get());
    m_videoStateGB = &root;
    root.Add<eng::RectTransform>().Stretch();
    auto& layer = root.Add<eng::Canvas>();
    // Gives the root its own sorting order even when it sits under the game's canvas.
    layer.m_overrideSorting = true;
    layer.m_sortingOrder = SORTING_ORDER;
    m_touchCounterRecorder = &root.Add<TouchCounterRecorder>();
    m_touchCounterRecorder->StartHeatMap(false);

    // Black beyond the screen's top and bottom edges too, and the game stands still while it is there.
    eng::Object& background = eng::Object::Create("Background", &root);
    auto& backgroundRect = background.Add<eng::RectTransform>();
    backgroundRect.Stretch();
    backgroundRect.SetOffsetMin(eng::Vec2(0, -1000));
    backgroundRect.SetOffsetMax(eng::Vec2(0, 1000));
    background.Add<eng::Image>().m_color = eng::Color{0, 0, 0, 1};
    background.Add<core::PauseTimeScale>();

    CreateContent(root);

    if (!m_hasCTA)
        if (eng::Object* cta = AddControl(TEMPLATE_CTA, root))
            if (auto* button = cta->GetInChildren<eng::Button>())
                button->m_onClick.Add(this, &XPromoScreenState::OnCtaPressed);
    if (m_skipButtonTimer > 0)
        if (eng::Object* skip = AddControl(TEMPLATE_SKIP, root))
            if ((m_skipCounterController = skip->GetInChildren<SkipCounterController>())) {
                m_skipCounterController->SetTotalTime(m_skipButtonTimer);
                m_skipCounterController->StartTimer();
            }
    // A creative that gives the stage no timer at all still lets the player go: its close button is there at
    // once.
    bool noWayOut = m_skipButtonTimer <= 0 && m_closeButtonTimer <= 0 && m_duration <= 0;
    if (m_closeButtonTimer > 0 || noWayOut)
        if (eng::Object* close = AddControl(TEMPLATE_CLOSE, root))
            if ((m_closeCounterController = close->GetInChildren<CloseCounterController>())) {
                // A creative with no timers gets a close button with a total of 0 s. One with a
                // duration of 15 s alone gets neither skip nor close, and the end of the duration
                // skips the stage.
                m_closeCounterController->SetTotalTime(std::max(m_closeButtonTimer, 0));
                m_closeCounterController->StartTimer();
            }
    XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Add(this, &XPromoScreenState::OnSkipPressed);
    XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Add(this, &XPromoScreenState::OnExitPressed);
    CreateDurationCounter();
    AddControl(TEMPLATE_AUDIO, root);
    if (eng::Object* info = AddControl(TEMPLATE_INFO, root))
        if (auto* controller = info->GetInChildren<InfoButtonController>())
            if (eng::Button* policy = controller->GetPolicyClickButton())
                policy->m_onClick.Add(this, &XPromoScreenState::OnPolicyPressed);
    core::CoreEvents::highPriorityOnApplicationPause.Add(this, &XPromoScreenState::OnScreenPause);
    m_subscribed = true;
    // Comes last so that the layer also reaches the content and the controls added above.
    root.SetLayerRecursively(UI_LAYER);
}

void XPromoScreenState::OnUrlOpened(const std::string& url, bool isInfo) {
    // The text has to be taken before the base call, which passes m_appAdData to the delegate.
    // Counting then stays off until the player returns and OnScreenPause resets the map.
    if (m_touchCounterRecorder) {
        m_appAdData = m_touchCounterRecorder->GetBase64();
        m_touchCounterRecorder->StopHeatMap();
    }
    XPromoState::OnUrlOpened(url, isInfo);
}

void XPromoScreenState::OnScreenPause(bool paused) {
    for (BaseTimerCount* countdown : {static_cast<BaseTimerCount*>(m_skipCounterController.Get()),
                                      static_cast<BaseTimerCount*>(m_closeCounterController.Get())})
        if (countdown) countdown->EnableTimer(!paused);
    // Leaving keeps the counts. Coming back zeroes them and turns counting on again, so presses
    // made before the pause are not in the next report.
    if (paused) {
        StopDurationTimer();
        return;
    }
    if (m_touchCounterRecorder) m_touchCounterRecorder->ResetHeatMap();
    ResumeDurationTimer();
}

void XPromoScreenState::EndScreen() {
    // The base class marks the stage as ended after this has run, so a second exit or skip returns
    // here and cannot touch the report.
    if (HasEnded()) return;
    if (m_subscribed) {
        XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Remove(this, &XPromoScreenState::OnSkipPressed);
        XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Remove(this, &XPromoScreenState::OnExitPressed);
        core::CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoScreenState::OnScreenPause);
        m_subscribed = false;
    }
    // The derived class lets go of its content while the screen still exists. The recorder is read
    // next, since it sits on the root and goes with it.
    Unsubscribe();
    if (m_touchCounterRecorder) m_appAdData = m_touchCounterRecorder->GetBase64();
    m_touchCounterRecorder.Reset();
    m_skipCounterController.Reset();
    m_closeCounterController.Reset();
    // Destroying the screen also lifts the game's pause.
    if (m_videoStateGB) eng::Object::Destroy(*m_videoStateGB);
    m_videoStateGB.Reset();
}

// EndScreen goes first: it fills m_appAdData, which the base class reports and then clears.
void XPromoScreenState::OnExit() {
    EndScreen();
    XPromoState::OnExit();
}

void XPromoScreenState::OnSkipped() {
    EndScreen();
    XPromoState::OnSkipped();
}

}  // namespace xpromo
