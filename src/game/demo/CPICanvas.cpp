/*
 * Hides the level-complete screen at creation, shows it when the completion event is raised, and
 * reloads the active scene when continue is pressed.
 */
#include "game/demo/CPICanvas.h"

#include "game/demo/CPICompletedEvent.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

void CPICanvas::OnCreate() {
    if (eng::Object* screen = m_levelCompleteScreen.Get()) screen->SetActive(false);
    CPICompletedEvent::CPILevelComplete.Add(this, &CPICanvas::CPICompletedEvent_CPILevelComplete);
}

void CPICanvas::OnDestroy() {
    CPICompletedEvent::CPILevelComplete.Remove(this, &CPICanvas::CPICompletedEvent_CPILevelComplete);
}

void CPICanvas::CPICompletedEvent_CPILevelComplete() {
    // The reference may be empty; the event then has no effect here.
    if (eng::Object* screen = m_levelCompleteScreen.Get()) screen->SetActive(true);
}

void CPILevelCompleteScreen::PressedContinue() {
    // Without an active scene the press does nothing.
    if (const eng::Scene* active = eng::Scenes::Active())
        eng::Scenes::Load(std::string(active->Name()), eng::LoadMode::Single);
}
