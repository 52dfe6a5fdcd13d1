/*
 * Counts completed stages up into levels and writes each counter change straight to the save. When
 * the stage count reaches the level size, the stage returns to 0, the level rises, and only then
 * is LevelCompleted raised, so its listeners already read the new numbers.
 */
#include "kit/progress/GameProgressManager.h"

#include "core/facade/Vantrel.h"
#include "kit/save/BucketGameplaySubmodule.h"

namespace kit {

using Keys = BucketGameplaySubmodule;

void GameProgressManager::Init() {
    m_currentLevel = Vantrel::GetInt(Keys::PROGRESS_MANAGER_LEVEL, 0);
    m_currentStage = Vantrel::GetInt(Keys::PROGRESS_MANAGER_STAGE, 0);
}

int GameProgressManager::CurrentLevel() {
    GameProgressManager* instance = Instance();
    return instance ? instance->m_currentLevel : 0;
}

int GameProgressManager::CurrentStage() {
    GameProgressManager* instance = Instance();
    return instance ? instance->m_currentStage : 0;
}

// With levelSize 3 and stage 2, stage 3 is stored first, then reset to 0 as the level rises. With
// levelSize 0 the stage just keeps counting.
bool GameProgressManager::CompleteStage(int levelSize, int score) {
    OverrideStage(m_currentStage + 1);
    if (levelSize > 0 && m_currentStage >= levelSize) {
        LevelCompletedInternal();
        return true;
    }
    return false;
}

void GameProgressManager::LevelCompletedInternal() {
    OverrideStage(0);
    OverrideLevel(m_currentLevel + 1);
    SendLevelCompletedEvent();
}

void GameProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Vantrel::SetInt(Keys::PROGRESS_MANAGER_LEVEL, level);
}

void GameProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Vantrel::SetInt(Keys::PROGRESS_MANAGER_STAGE, stage);
}

}  // namespace kit
