#pragma once

#include "core/screens/ScreenManager.h"

class ProgressBar;
class FTUE;
namespace core {
class UIAnimator;
}
namespace eng {
class Text;
}

/// The race's screen: the countdown, the race progress bar, the restart and turbo buttons, and the
/// tutorial's overlay. It lives through restarts while the level reloads beneath it.
class GameScreen : public core::Screen {
public:
    static constexpr float COUNTDOWN_STEP = 1.25f;  ///< seconds of each half of the countdown

    // Authored.
    eng::Ref<core::UIAnimator> m_countdownAnimtor;
    eng::Ref<ProgressBar> m_progressBar;
    eng::Ref<eng::Text> m_levelText;
    eng::Ref<FTUE> m_ftue;
    eng::Ref<eng::Object> m_restartButton;

    void TryPlayCountDown();
    /// Bound to the restart button.
    void Restart();
    bool IsActive() const { return m_isActive; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    eng::Routine Countdown();
    eng::Routine ShowRestartAgain();
    void PlayCountdownState(const char* state);
    void GameplayEvents_RestartedGame();
    void GameplayEvents_EnableMinigameEvent();
    void LevelManager_LevelGenerated();

    bool m_isActive = false;
    bool m_trackPlayers = false;
    eng::RoutineHandle m_countdownRoutine;
};
