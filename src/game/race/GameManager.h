#pragma once

#include "core/singletons/MonoSingleton.h"

#include <cstdint>

namespace eng {
class Object;
class Canvas;
}  // namespace eng

/// The race's conductor: opens the first screen, registers the three upgrades, prepares each level when its
/// scene has been generated, starts the race, decides the winner from the order in which the racers finish,
/// closes the race, switches between normal time and slow motion, and reloads a level on a restart.
class GameManager : public core::MonoSingleton<GameManager> {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;  ///< seconds of a physics step at time scale 1
    static constexpr int NUM_RACERS = 2;

    // Authored.
    eng::Ref<eng::Canvas> m_canvas;
    eng::Ref<eng::Object> m_unitHUDsParent;
    float m_characterScale = 1;

    void StartGame();
    /// Counts a finished racer; true when the player has won (first of the two over the line).
    bool RunnerFinished(bool wasGhost);
    void RaceCompleted();
    static void SetTimeScaleNormal();
    static void SetTimeScaleSlow();
    static float GetSlowTimeScale();
    void ResetLevel(bool fromResetButton);
    void RestartLevelFromStart();
    void ResetTempData();
    void Die() {}

    bool PlayerHasWon() const { return m_playerHasWon; }
    bool FTUEActive() const { return m_ftueActive; }
    bool MinigameActive() const { return m_minigameActive; }
    float CharacterScale() const { return m_characterScale; }
    eng::Object* GetHudParent() const { return m_unitHUDsParent.Get(); }
    void SetFtueActive(bool active) { m_ftueActive = active; }
    /// Milliseconds since the race started.
    int64_t GetStageTime() const;
    int64_t LevelStartTime() const { return m_levelStartTime; }

    /// The instance when one exists, without making one (for components that may outlive the main scene).
    static GameManager* Existing();

protected:
    void Init() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void RegisterUpgrades();
    eng::Routine StartTutorialNextFrame();

    void LevelManager_LevelGenerated();
    void GameplayEvents_EnableMinigameEvent() { m_minigameActive = true; }
    void GameplayEvents_GameStarted();

    bool m_playerHasWon = false;
    int m_runnersFinished = 0;
    bool m_ftueActive = false;
    bool m_minigameActive = false;
    int64_t m_levelStartTime = 0;
};
