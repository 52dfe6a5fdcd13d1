/*
 * Carries a race from a generated level to its result. A generated level clears the per-race
 * state, the started event stamps the clock, each finishing racer passes through RunnerFinished,
 * and RaceCompleted reports the outcome that call settled. The result is also saved, because the
 * rival reads it when it picks its next recording. Time scale is global, so both closing a race
 * and reloading a level put it back to normal.
 */
#include "game/race/GameManager.h"

#include "core/facade/Vantrel.h"
#include "core/screens/ScreenManager.h"
#include "core/utils/TimeUtils.h"
#include "game/hooks/BucketGameplay.h"
#include "game/hooks/DriverFields.h"
#include "game/hud/ProjectAnalyticsHandler.h"
#include "game/level/LevelManager.h"
#include "game/race/GameUpgrades.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Tuning.h"
#include "game/screens/GameScreenManager.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/scene/Time.h"

GameManager* GameManager::Existing() { return Exist() ? Instance() : nullptr; }

void GameManager::Init() {
    core::ScreenManager::Instance()->SetRootCanvas(m_canvas.Get());
    LevelManager::LevelGenerated.Add(this, &GameManager::LevelManager_LevelGenerated);
    GameplayEvents::EnableMinigameEvent.Add(this, &GameManager::GameplayEvents_EnableMinigameEvent);
    GameplayEvents::GameStarted.Add(this, &GameManager::GameplayEvents_GameStarted);
    RegisterUpgrades();
    RegisterDriverFields();
}

void GameManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    LevelManager::LevelGenerated.Remove(this, &GameManager::LevelManager_LevelGenerated);
    GameplayEvents::EnableMinigameEvent.Remove(this, &GameManager::GameplayEvents_EnableMinigameEvent);
    GameplayEvents::GameStarted.Remove(this, &GameManager::GameplayEvents_GameStarted);
}

// Without a settings document or an economy nothing is registered and Configure is not called.
// Configure comes last, after the upgrades it is to work on have been registered.
void GameManager::RegisterUpgrades() {
    const auto* upgrades = Tuning::Upgrades();
    kit::UpgradeManager* economy = kit::UpgradeManager::Instance();
    if (!upgrades || !economy) return;
    // An upgrade the document leaves out is not registered: its value reads as the economy's default.
    if (upgrades->foamUpgradeSettings) economy->Register(GameUpgrades::FOAM, *upgrades->foamUpgradeSettings, 0);
    if (upgrades->speedUpgradeSettings) economy->Register(GameUpgrades::SPEED, *upgrades->speedUpgradeSettings, 0);
    if (upgrades->offlineUpgradeSettings)
        economy->RegisterOfflineEarnings(GameUpgrades::OFFLINE_EARNINGS, *upgrades->offlineUpgradeSettings,
                                         Tuning::OfflineVideoRewardButton(), 0);
    economy->Configure(true);
}

void GameManager::OnFirstFrame() {
    // On level 0 the race starts by itself once the level is generated, so the start screen is
    // passed over and the game screen opens directly.
    GameScreenManager::PushScreen(kit::GameProgressManager::CurrentLevel() == 0 ? GameScreenManager::GAME_SCREEN
                                                                                : GameScreenManager::START_SCREEN,
                                  false);
    ResetTempData();
}

void GameManager::ResetTempData() { Vantrel::SetBool(BucketGameplay::TURBO_ACTIVE, false); }

void GameManager::StartGame() {
    kit::GameProgressManager::Instance()->StartStage();
    GameplayEvents::SendGameStartedEvent();
}

// The count goes up before the comparison. Player first: the count is 1, 1 < 2, a win. Ghost
// first: the count is 1 but no win is set; the player then makes it 2, and 2 < 2 fails. A win
// stays set, so a ghost arriving later gets true as well: the result tells whether the player has
// won, not whether this racer has.
bool GameManager::RunnerFinished(bool wasGhost) {
    ++m_runnersFinished;
    if (m_playerHasWon) return true;
    m_playerHasWon = !wasGhost && m_runnersFinished < NUM_RACERS;
    return m_playerHasWon;
}

// Expects the player's finish to have gone through RunnerFinished already, since m_playerHasWon
// decides here between completing and failing the stage.
void GameManager::RaceCompleted() {
    ProjectAnalyticsHandler::SendLevelTimeEvent();
    GameplayEvents::SendRaceCompleteEvent();
    ProjectAnalyticsHandler::SendLevelCompleteEvent(m_playerHasWon);
    if (m_playerHasWon)
        kit::GameProgressManager::Instance()->CompleteStage(1, -1);
    else
        kit::GameProgressManager::Instance()->FailStage(-1);
    GameScreenManager::ReplaceScreen(GameScreenManager::LEVEL_COMPLETE, false);
    SetTimeScaleNormal();
    Vantrel::SetBool(BucketGameplay::PLAYER_WON_PREVIOUS, m_playerHasWon);
}

float GameManager::GetSlowTimeScale() {
    const auto* player = Tuning::Player();
    return player ? player->slowMotionSpeed : 0.15f;
}

void GameManager::SetTimeScaleNormal() {
    eng::Time::SetScale(1);
    eng::Time::SetFixedDelta(DEFAULT_FIXED_DELTA_TIME);
}

// The physics step shrinks with the time scale, so the number of steps per real second stays the
// same. At 0.15 the step is 0.02 * 0.15 = 0.003 s, still 50 steps a second; with the full step,
// motion would update only 7 or 8 times a second.
void GameManager::SetTimeScaleSlow() {
    const float scale = GetSlowTimeScale();
    eng::Time::SetScale(scale);
    eng::Time::SetFixedDelta(DEFAULT_FIXED_DELTA_TIME * scale);
}

void GameManager::ResetLevel(bool fromResetButton) {
    SetTimeScaleNormal();
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel(levels->LastLoadedLevel());
    // The reset button restarts the race without going through StartGame, so the clock and the
    // level-started report are renewed here. The way back through the start screen leaves both to
    // the started event.
    if (fromResetButton) {
        GameplayEvents::SendRestartGameEvent();
        m_levelStartTime = core::TimeUtils::GetEpochTimeMills();
        ProjectAnalyticsHandler::SendLevelStarted();
        ProjectAnalyticsHandler::IncreasNumTimesRestarted();
    }
}

void GameManager::RestartLevelFromStart() {
    GameScreenManager::ReplaceScreen(GameScreenManager::START_SCREEN, false);
    ResetLevel(false);
}

int64_t GameManager::GetStageTime() const { return core::TimeUtils::GetEpochTimeMills() - m_levelStartTime; }

void GameManager::LevelManager_LevelGenerated() {
    m_playerHasWon = false;
    m_runnersFinished = 0;
    m_minigameActive = false;
    Vantrel::SetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f);
    Vantrel::Save();
    if (LevelManager* levels = LevelManager::Instance())
        kit::GhostManager::Instance()->BuildFileNamesForLevel(levels->GetCurrentLevelClientId(),
                                                              kit::GhostManager::CompareType::TIME);
    // The turbo flag is a saved value that outlives a level load, so each new level has to
    // announce it again to its listeners.
    if (Vantrel::GetBool(BucketGameplay::TURBO_ACTIVE, false)) GameplayEvents::SendTurboActivatedEvent();
    if (kit::GameProgressManager::CurrentLevel() == 0) StartRoutine(StartTutorialNextFrame());
}

// The one-frame wait keeps the race from starting inside the level-generated callback itself.
eng::Routine GameManager::StartTutorialNextFrame() {
    co_await eng::NextFrame();
    StartGame();
}

void GameManager::GameplayEvents_GameStarted() {
    m_levelStartTime = core::TimeUtils::GetEpochTimeMills();
    ProjectAnalyticsHandler::SendLevelStarted();
}
