#pragma once

#include "platform/physics/Layers.h"

/// The game's physics layers and which of them touch. Triggers that decide a race (finish, checkpoints, pads,
/// falling floors, kill boxes, steps) see only racers; foam triggers see only foam; so sprayed foam, ragdoll
/// bones and the loose gun can never spend a finish line or fire a pad.
struct GameLayers {
    static constexpr int GROUND = 8;         ///< "Ground": floors and walls, climbable
    static constexpr int CHARACTER = 9;      ///< "Character": the racers
    static constexpr int KILLBOX = 10;       ///< "Killbox"
    static constexpr int GLOBULE = 11;       ///< "Globule": sprayed foam
    static constexpr int TRIGGER = 12;       ///< "Trigger": triggers that only racers reach
    static constexpr int RAGDOLL = 13;       ///< "Ragdoll": bones and the loose gun
    static constexpr int FOAM_TRIGGER = 14;  ///< "FoamTrigger": triggers that only foam reaches
    static constexpr int OBSTACLE = 15;      ///< "Obstacle": moving and loose bodies, climbable

    /// Names the layers and sets which pairs touch. Layer names reset with the engine, so every start calls it.
    static void Register();
    /// What the runner stands on and climbs: ground, foam and obstacles, never a trigger.
    static eng::LayerMask Solid();
};
