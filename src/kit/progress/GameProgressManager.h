#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"

namespace kit {

/// The player's progress as a level number and the stages completed within it, both saved. A level is
/// complete when its stage count reaches the level's size.
class GameProgressManager : public core::MonoSingleton<GameProgressManager> {
public:
    using BasicDelegate = void (*)();

    static inline eng::Event<> LevelCompleted;

    static int CurrentLevel();  ///< 0 for the first level
    static int CurrentStage();
    /// One more stage; completes the level (and answers true) when levelSize is above 0 and reached.
    bool CompleteStage(int levelSize, int score);
    void StartStage() {}
    void FailStage(int score) {}
    void OverrideLevel(int level);
    void OverrideStage(int stage);
    static void SendLevelCompletedEvent() { LevelCompleted.Raise(); }

protected:
    void Init() override;

private:
    void LevelCompletedInternal();

    int m_currentLevel = 0;
    int m_currentStage = 0;
};

}  // namespace kit
