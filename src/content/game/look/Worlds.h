#pragma once

#include "game/level/WorldManager.h"
#include "game/world/ProjectPalette.h"

#include <memory>
#include <vector>

namespace eng {
class Object;
}

namespace content {

/// The four worlds, in the ids the settings' world order uses: harbour, canyon, glacier, rooftops.
std::vector<WorldData> GameWorlds();
/// The five palettes that follow the level index: morning, noon, afternoon, sunset and dusk.
std::vector<std::shared_ptr<ProjectPalette>> GamePalettes();
/// Puts the world and palette managers and the pipeline choice on the main scene's manager object.
void AddWorldLook(eng::Object& managers);
/// Gives a level scene its world's scenery and the palette's sky.
void DressLevel(eng::Object& sceneRoot);

}  // namespace content
