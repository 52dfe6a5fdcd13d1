/*
 * Keeps the current level and stage in memory, copies each change to the save values and reports
 * progress. The constructor loads both numbers once, after which the members are what the methods
 * read. Changes pass through OverrideLevel and OverrideStage, so memory and save values move
 * together.
 */
#include "core/loading/ProgressManager.h"

#include "core/events/GameCoreEvents.h"
#include "core/facade/AnalyticsEvents.h"
#include "core/facade/CoreAccess.h"

namespace core {

ProgressManager::ProgressManager() {
    if (auto* core = Zudorova::Core()) {
        m_currentLevel = core->GetInt("progress_manager_level_index", 0);
        m_currentStage = core->GetInt("progress_manager_stage_index", 0);
    }
}

void ProgressManager::StartStage(int32_t stage) {
    SendLevelProgressEvent(m_currentLevel, stage >= 0 ? stage : m_currentStage, ProgressState::START, 0);
    GameCoreEvents::SendGameStageStartedEvent();
}

// Advances first, but reports the level and stage that were played, taken before the change. At
// level 4, stage 2 with a levelSize of 3, the stage becomes 3, so it wraps to 0 and the level
// becomes 5; analytics still gets level 4, stage 2. A levelSize below 1 never completes a level.
bool ProgressManager::CompleteStage(int32_t levelSize, int32_t score, int32_t stage) {
    int32_t level = m_currentLevel;
    int32_t previousStage = m_currentStage;
    int32_t reported = stage >= 0 ? stage : previousStage;
    OverrideStage(previousStage + 1);
    bool completed = false;
    if (levelSize >= 1 && m_currentStage >= levelSize) {
        OverrideStage(0);
        OverrideLevel(m_currentLevel + 1);
        // Sent after both overrides, so listeners that read the progress find the new level at
        // stage 0.
        GameCoreEvents::SendLevelCompletedEvent();
        completed = true;
    }
    SendLevelProgressEvent(level, reported, ProgressState::COMPLETE, score);
    return completed;
}

// Only reports: level and stage stay as they are, so the same stage can be tried again.
void ProgressManager::FailStage(int32_t score, int32_t stage) {
    SendLevelProgressEvent(m_currentLevel, stage >= 0 ? stage : m_currentStage, ProgressState::FAIL, score);
}

void ProgressManager::OverrideLevel(int32_t level) {
    m_currentLevel = level;
    if (auto* core = Zudorova::Core()) core->SetInt("progress_manager_level_index", level);
}

void ProgressManager::OverrideStage(int32_t stage) {
    m_currentStage = stage;
    if (auto* core = Zudorova::Core()) core->SetInt("progress_manager_stage_index", stage);
}

void ProgressManager::SendLevelProgressEvent(int32_t level, int32_t stage, ProgressState state, int32_t) {
    AnalyticsEvents::SendGameLevelProgress(level, stage, int32_t(state));
}

}  // namespace core
