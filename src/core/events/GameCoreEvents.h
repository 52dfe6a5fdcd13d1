#pragma once

#include "platform/scene/Event.h"

namespace core {

/// Stage starts and level completions of the core's progress record.
class GameCoreEvents {
public:
    static inline eng::Event<> GameStageStarted;
    static inline eng::Event<> LevelCompleted;

    static void SendGameStageStartedEvent() { GameStageStarted.Raise(); }
    static void SendLevelCompletedEvent() { LevelCompleted.Raise(); }
};

}  // namespace core
