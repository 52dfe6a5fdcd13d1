/*
 * Instantiates the world's scenery under this object on the first frame, and adds nothing when the
 * world, its model name or the instance is missing.
 */
#include "game/world/EnvironmentPicker.h"

#include "game/level/WorldManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

void EnvironmentPicker::OnFirstFrame() {
    const WorldManager* worlds = WorldManager::Existing();
    const WorldData* world = worlds ? worlds->GetWorldDataForCurrentLevel() : nullptr;
    if (!world || world->environmentModel.empty()) return;
    if (eng::Object* scenery = eng::Templates::Instantiate(world->environmentModel, &Owner()))
        scenery->SetLocalPosition(eng::Vec3(0));
}
