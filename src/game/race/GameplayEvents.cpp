/*
 * Gives each static event of the hub its single definition, so all listeners and raisers across
 * the program share the same objects. An event added to the header needs a line here too, or the
 * program fails to link once the event is used.
 */
#include "game/race/GameplayEvents.h"

GameplayEvents::BasicDelegate GameplayEvents::DummyEvent;
GameplayEvents::BasicDelegate GameplayEvents::FinishLineEvent;
GameplayEvents::BasicDelegate GameplayEvents::CountdownFinishedEvent;
GameplayEvents::BoolDelegate GameplayEvents::RacerDiedEvent;
GameplayEvents::BasicDelegate GameplayEvents::EnableMinigameEvent;
GameplayEvents::BasicDelegate GameplayEvents::TurboActivated;
GameplayEvents::BasicDelegate GameplayEvents::ActivateFTUE;
GameplayEvents::BasicDelegate GameplayEvents::DeactivateFTUE;
GameplayEvents::BasicDelegate GameplayEvents::RaceComplete;
GameplayEvents::BasicDelegate GameplayEvents::ShrinkFoam;
GameplayEvents::BasicDelegate GameplayEvents::LevelComplete;
GameplayEvents::BasicDelegate GameplayEvents::StageComplete;
GameplayEvents::BasicDelegate GameplayEvents::GameOver;
GameplayEvents::BasicDelegate GameplayEvents::RestartedGame;
GameplayEvents::BasicDelegate GameplayEvents::GameStarted;
