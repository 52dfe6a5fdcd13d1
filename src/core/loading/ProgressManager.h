#pragma once

#include <cstdint>

namespace core {

/// The SDK's saved level and stage, reported to analytics and on the game-core hub as stages start and
/// levels complete.
class ProgressManager {
public:
    enum class ProgressState { START = 0, COMPLETE = 1, FAIL = 2 };

    /// Reads the saved level and stage.
    ProgressManager();

    int32_t CurrentLevel() const { return m_currentLevel; }
    int32_t CurrentStage() const { return m_currentStage; }
    /// A stage below 0 reports the current one.
    void StartStage(int32_t stage = -1);
    /// Moves to the next stage; at `levelSize` stages (1 or more) the level is completed: true.
    bool CompleteStage(int32_t levelSize, int32_t score, int32_t stage = -1);
    void FailStage(int32_t score, int32_t stage = -1);
    void OverrideLevel(int32_t level);
    void OverrideStage(int32_t stage);
    void SendLevelProgressEvent(int32_t level, int32_t stage, ProgressState state, int32_t score);

private:
    int32_t m_currentLevel = 0;
    int32_t m_currentStage = 0;
};

}  // namespace core
