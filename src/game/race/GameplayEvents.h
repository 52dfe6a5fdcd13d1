#pragma once

#include "platform/scene/Event.h"

/// The race's event hub: the race flow, the racers, the level objects, the tutorial, the screens and the
/// head-up display tell each other what happened without holding references to each other. Each event has
/// one raising method; listeners subscribe when created and unsubscribe, with the same handler, when
/// destroyed. A raise calls the listeners at once, in subscription order, and lets their exceptions through.
class GameplayEvents {
public:
    GameplayEvents() = delete;

    using BasicDelegate = eng::Event<>;
    using BoolDelegate = eng::Event<bool>;
    using IntDelegate = eng::Event<int>;
    using StringDelegate = eng::Event<std::string>;
    using FloatDelegate = eng::Event<float>;
    using LongDelegate = eng::Event<int64_t>;

    static BasicDelegate DummyEvent;
    static BasicDelegate FinishLineEvent;         ///< the player's runner crossed its finish line
    static BasicDelegate CountdownFinishedEvent;  ///< the race begins
    static BoolDelegate RacerDiedEvent;           ///< a racer came back after a death; true for the player
    static BasicDelegate EnableMinigameEvent;     ///< the multiplier staircase opens
    static BasicDelegate TurboActivated;
    static BasicDelegate ActivateFTUE;
    static BasicDelegate DeactivateFTUE;
    static BasicDelegate RaceComplete;  ///< decided, and the player's runner has finished
    static BasicDelegate ShrinkFoam;    ///< the player's runner is stuck
    static BasicDelegate LevelComplete;
    static BasicDelegate StageComplete;
    static BasicDelegate GameOver;
    static BasicDelegate RestartedGame;
    static BasicDelegate GameStarted;

    static void SendDummyEvent() { DummyEvent.Raise(); }
    static void SendFinishLineEvent() { FinishLineEvent.Raise(); }
    static void SendCountdownFinishedEvent() { CountdownFinishedEvent.Raise(); }
    static void SendRacerDiedEvent(bool isPlayer) { RacerDiedEvent.Raise(isPlayer); }
    static void SendEnableMinigameEvent() { EnableMinigameEvent.Raise(); }
    static void SendTurboActivatedEvent() { TurboActivated.Raise(); }
    static void SendActivateFTUEEvent() { ActivateFTUE.Raise(); }
    static void SendDeactivateFTUEEvent() { DeactivateFTUE.Raise(); }
    static void SendRaceCompleteEvent() { RaceComplete.Raise(); }
    static void SendShrinkFoamEvent() { ShrinkFoam.Raise(); }
    static void SendLevelCompleteEvent() { LevelComplete.Raise(); }
    static void SendStageCompleteEvent() { StageComplete.Raise(); }
    static void SendGameOverEvent() { GameOver.Raise(); }
    static void SendRestartGameEvent() { RestartedGame.Raise(); }
    static void SendGameStartedEvent() { GameStarted.Raise(); }
};
