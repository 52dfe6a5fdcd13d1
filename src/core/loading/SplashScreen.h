#pragma once

#include "core/popups/PopUpBase.h"
#include "platform/math/Curve.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

namespace core {

/// The splash pop-up: a logo whose opacity follows a curve, then its "Outro".
class SplashScreenUI : public PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Image> m_logo;
    eng::Curve m_curve = eng::Curve::Smooth({{0, 0}, {0.25f, 1}, {0.8f, 1}, {1, 0}});  ///< opacity over 0..1

    /// Fades the logo over `length` seconds, then closes.
    eng::Routine LerpLogoColour(float length);
    void InitSplash(float length) { StartRoutine(LerpLogoColour(length)); }
    void DestroySplash() { eng::Object::Destroy(Owner()); }
};

/// The splash on the boot object: it holds the loading screen, loads the main scene in the background
/// with its activation held, and lets it in once the settings are in (or their wait ran out), the logo has
/// finished and loading has reached 0.9; it hands over when the new scene's canvas takes over.
class SplashScreenInterface : public eng::Component {
public:
    static constexpr float SPLASH_LOAD_VALUE = 0.9f;

    // Authored.
    std::string m_mainSceneName = "MainScene";
    float m_splashLength = 2.0f;  ///< seconds of the logo
    std::string m_splashTemplate;
    bool m_waitForCanvasOverride = true;

    void Initialise();
    void StartSplash();
    void OnGameSettingsReceived();
    /// Starts the main scene's load unless one is under way.
    void LoadScene();
    void LoadMainScene();
    void DisableSplash();
    void OnSceneLoadFinished();
    void SendCompletedEvent();
    const std::string& GetSplashTemplate() const { return m_splashTemplate; }

    bool HasGameSettings() const { return m_hasGameSettings; }
    bool SplashHasFinished() const { return m_splashHasFinished; }
    bool SceneIsLoading() const { return m_sceneIsLoading; }
    const std::shared_ptr<eng::SceneOperation>& SceneLoad() const { return m_load; }

protected:
    void OnDestroy() override;

private:
    eng::Routine WaitForSplashOrGameSettings();

    bool m_hasGameSettings = false;
    bool m_splashHasFinished = false;
    bool m_sceneIsLoading = false;
    bool m_completed = false;
    std::shared_ptr<eng::SceneOperation> m_load;
};

}  // namespace core
