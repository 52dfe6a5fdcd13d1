/*
 * Runs the countdown before a race and then feeds each racer's progress to the progress bar. The
 * first frame and every restart event start the countdown routine, which waits for a level,
 * announces the start and sets the two flags that let the per-frame update through. A restart
 * clears one flag and the minigame clears the other, and the end of the next countdown sets both
 * again.
 */
#include "game/screens/GameScreen.h"
#include "game/race/GameServices.h"

#include "core/facade/Vantrel.h"
#include "core/ui/UIAnimator.h"
#include "game/hud/ProgressBar.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Tuning.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/ui/Text.h"

void GameScreen::OnCreate() {
    Screen::OnCreate();
    m_isActive = false;
    GameplayEvents::RestartedGame.Add(this, &GameScreen::GameplayEvents_RestartedGame);
    GameplayEvents::EnableMinigameEvent.Add(this, &GameScreen::GameplayEvents_EnableMinigameEvent);
    LevelManager::LevelGenerated.Add(this, &GameScreen::LevelManager_LevelGenerated);
}

void GameScreen::OnDestroy() {
    Screen::OnDestroy();
    GameplayEvents::RestartedGame.Remove(this, &GameScreen::GameplayEvents_RestartedGame);
    GameplayEvents::EnableMinigameEvent.Remove(this, &GameScreen::GameplayEvents_EnableMinigameEvent);
    LevelManager::LevelGenerated.Remove(this, &GameScreen::LevelManager_LevelGenerated);
}

void GameScreen::OnFirstFrame() {
    const auto* gameplay = Tuning::Gameplay();
    // Without gameplay tuning the button is shown.
    if (m_restartButton) m_restartButton->SetActive(gameplay ? gameplay->restartButtonOn : true);
    // The stored level counts from zero, so level 0 is displayed as 1.
    if (m_levelText)
        m_levelText->SetText(GameServices::GetLocalisedText(
            "Upgrade.GenericLevel", {std::to_string(kit::GameProgressManager::CurrentLevel() + 1)}));
    PlayCountdownState("Idle");
    TryPlayCountDown();
}

void GameScreen::PlayCountdownState(const char* state) {
    if (m_countdownAnimtor) m_countdownAnimtor->PlayAnimation(state);
}

void GameScreen::TryPlayCountDown() {
    // A restart during a countdown drops the running one; otherwise both would reach the end and
    // send the finished event twice.
    if (m_countdownRoutine) StopRoutine(m_countdownRoutine);
    m_countdownRoutine = StartRoutine(Countdown());
}

eng::Routine GameScreen::Countdown() {
    const GameManager* game = GameManager::Existing();
    if (m_progressBar) m_progressBar->ConfigProgressBar(game && game->FTUEActive());
    // The racers are made by the level: a countdown that ended before there is one would release nobody.
    while (!Level::Instance()) co_await eng::NextFrame();
    co_await eng::Seconds(COUNTDOWN_STEP);
    PlayCountdownState("Countdown_Ready");
    co_await eng::Seconds(COUNTDOWN_STEP);
    GameplayEvents::SendCountdownFinishedEvent();
    m_isActive = true;
    m_trackPlayers = true;
    PlayCountdownState("Countdown_Go");
    // The routine forgets its own handle as it ends, so the next start has no finished routine to
    // stop.
    m_countdownRoutine = {};
}

void GameScreen::OnFrame() {
    // Positions move only between the end of the countdown and the start of the minigame.
    if (!m_isActive || !m_trackPlayers || !m_progressBar) return;
    const Level* level = Level::Instance();
    if (!level) return;
    for (int n = 0; n < level->CharacterCount(); ++n) m_progressBar->SetPlayerPosition(n, level->CharacterProgress(n));
}

void GameScreen::Restart() {
    if (GameManager* game = GameManager::Existing()) game->ResetLevel(true);
    if (m_restartButton) m_restartButton->SetActive(false);
    // The button stays hidden for half a second, which keeps quick repeated taps from resetting
    // the level again and again.
    StartRoutine(ShowRestartAgain());
}

eng::Routine GameScreen::ShowRestartAgain() {
    co_await eng::Seconds(0.5);
    if (m_restartButton) m_restartButton->SetActive(true);
}

void GameScreen::GameplayEvents_RestartedGame() {
    PlayCountdownState("Idle");
    TryPlayCountDown();
    // Freezes the bar until the new countdown ends.
    m_isActive = false;
}

void GameScreen::GameplayEvents_EnableMinigameEvent() {
    m_trackPlayers = false;
    if (m_restartButton) m_restartButton->SetActive(false);
}

// Puts every racer's marker back at the start as soon as a level is generated, because the
// per-frame update doesn't touch the bar during the countdown.
void GameScreen::LevelManager_LevelGenerated() {
    const Level* level = Level::Instance();
    if (!level || !m_progressBar) return;
    for (int n = 0; n < level->CharacterCount(); ++n) m_progressBar->SetPlayerPosition(n, 0);
}
