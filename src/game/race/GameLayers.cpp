/*
 * Names the game's layers, then switches off the unwanted collision pairs one by one. A pair not
 * mentioned here keeps whatever setting the engine gives it.
 */
#include "game/race/GameLayers.h"

#include "platform/physics/Physics.h"

void GameLayers::Register() {
    static constexpr std::pair<int, const char*> names[] = {
        {GROUND, "Ground"},   {CHARACTER, "Character"}, {KILLBOX, "Killbox"},          {GLOBULE, "Globule"},
        {TRIGGER, "Trigger"}, {RAGDOLL, "Ragdoll"},     {FOAM_TRIGGER, "FoamTrigger"}, {OBSTACLE, "Obstacle"},
    };
    for (auto [layer, name] : names) eng::Layers::SetName(layer, name);
    // Each trigger layer meets exactly one other layer.
    const int all[] = {0, GROUND, CHARACTER, KILLBOX, GLOBULE, TRIGGER, RAGDOLL, FOAM_TRIGGER, OBSTACLE};
    // Layer 0 is in the list too, so a body left on it cannot set off a kill box or a trigger. A
    // new layer must join the list for the same reason.
    for (int a : all) {
        if (a != CHARACTER) {
            eng::Physics::IgnoreLayerCollision(a, KILLBOX);
            eng::Physics::IgnoreLayerCollision(a, TRIGGER);
        }
        if (a != GLOBULE) eng::Physics::IgnoreLayerCollision(a, FOAM_TRIGGER);
    }
    eng::Physics::IgnoreLayerCollision(CHARACTER, CHARACTER);
    eng::Physics::IgnoreLayerCollision(CHARACTER, RAGDOLL);
    eng::Physics::IgnoreLayerCollision(GLOBULE, GLOBULE);
}

eng::LayerMask GameLayers::Solid() {
    return eng::LayerMask::Of(GROUND) | eng::LayerMask::Of(GLOBULE) | eng::LayerMask::Of(OBSTACLE);
}
