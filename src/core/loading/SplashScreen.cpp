/*
 * Shows the logo while the main scene loads in the background, then hands over to that scene.
 * Initialise subscribes to the settings events and starts the logo; the first settings event
 * starts the load, and a routine then polls until settings, logo and load are ready.
 * SendCompletedEvent releases the hold that StartSplash placed on the loading screen.
 */
#include "core/loading/SplashScreen.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/loading/GameCoreAccess.h"
#include "core/loading/VxLoadManager.h"
#include "platform/scene/Time.h"
#include "settings/GameSettingsEvents.h"

#include <algorithm>

namespace core {

eng::Routine SplashScreenUI::LerpLogoColour(float length) {
    eng::Color colour = m_logo ? m_logo->m_color : eng::Color{1, 1, 1, 1};
    float t = 0;
    // With a length of 2, t = 0.5 evaluates the curve at 0.25, where the default curve gives full
    // opacity. A length of 0 evaluates at 1, avoiding the division.
    while (t <= length) {
        // The logo is fetched again each frame because it may be destroyed while the routine
        // waits.
        if (eng::Image* logo = m_logo.Get()) {
            eng::Color c = colour;
            c.a = std::clamp(m_curve.Evaluate(length > 0 ? t / length : 1), 0.0f, 1.0f);
            logo->m_color = c;
        }
        co_await eng::NextFrame();
        t += eng::Time::Delta();
    }
    Close(true);
}

void SplashScreenInterface::Initialise() {
    if (auto* core = Zudorova::Core()) core->SetCanvasDontDestroy();
    // Both events share one handler, so start-up goes on whether the settings arrive or their wait
    // runs out.
    VxLoadGameSettings::OnTimerRunOut.Add(this, &SplashScreenInterface::OnGameSettingsReceived);
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &SplashScreenInterface::OnGameSettingsReceived);
    StartSplash();
}

void SplashScreenInterface::StartSplash() {
    if (auto* splash = PopUpBase::ShowPopup<SplashScreenUI>(m_splashTemplate, [this] { DisableSplash(); }))
        splash->InitSplash(m_splashLength);
    else
        m_splashHasFinished = true;  // nothing to watch: the logo counts as done
    if (auto* gameCore = Zudorova::GameCore()) gameCore->RegisterObject(this);
}

// May run more than once; m_sceneIsLoading lets only the first call start a load. The settings
// flag is set even when LoadScene has already begun, because the waiting routine needs it.
void SplashScreenInterface::OnGameSettingsReceived() {
    if (!m_sceneIsLoading) {
        m_sceneIsLoading = true;
        LoadMainScene();
    }
    m_hasGameSettings = true;
}

void SplashScreenInterface::LoadScene() {
    if (m_sceneIsLoading) return;
    m_sceneIsLoading = true;
    LoadMainScene();
}

void SplashScreenInterface::LoadMainScene() {
    // Subscribed before the load starts, so the new scene's canvas change cannot be missed.
    if (m_waitForCanvasOverride) CoreEvents::OnCanvasChanged.Add(this, &SplashScreenInterface::SendCompletedEvent);
    m_load = eng::Scenes::LoadAsync(m_mainSceneName, eng::LoadMode::Single);
    // Keeps the loaded scene from taking over before the routine below allows it.
    if (m_load) m_load->allowActivation = false;
    StartRoutine(WaitForSplashOrGameSettings());
}

void SplashScreenInterface::DisableSplash() {
    m_splashHasFinished = true;
    if (m_hasGameSettings && !m_sceneIsLoading) LoadScene();
}

eng::Routine SplashScreenInterface::WaitForSplashOrGameSettings() {
    // The slowest condition decides: with settings at 0.5 s, loading at 0.9 after 1.2 s and a
    // two-second logo, the scene is let in once the logo has closed.
    while (!(m_hasGameSettings && m_splashHasFinished && m_load && m_load->Progress() >= SPLASH_LOAD_VALUE))
        co_await eng::NextFrame();
    OnSceneLoadFinished();
}

void SplashScreenInterface::OnSceneLoadFinished() {
    if (m_load) m_load->allowActivation = true;
    if (!m_waitForCanvasOverride) SendCompletedEvent();
}

void SplashScreenInterface::SendCompletedEvent() {
    // Completion is announced once; the flag is set before the calls below, so an event raised
    // from within them returns here.
    if (m_completed) return;
    m_completed = true;
    if (auto* gameCore = Zudorova::GameCore()) gameCore->UnregisterObject(this);
    CoreEvents::SendOnSplashScreenCompleted(true);
    if (m_waitForCanvasOverride) CoreEvents::OnCanvasChanged.Remove(this, &SplashScreenInterface::SendCompletedEvent);
}

void SplashScreenInterface::OnDestroy() {
    VxLoadGameSettings::OnTimerRunOut.Remove(this, &SplashScreenInterface::OnGameSettingsReceived);
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &SplashScreenInterface::OnGameSettingsReceived);
    // Removed whatever the state, since the splash can be destroyed before the canvas change
    // arrives.
    CoreEvents::OnCanvasChanged.Remove(this, &SplashScreenInterface::SendCompletedEvent);
}

}  // namespace core
