#pragma once

#include "game/level/LevelFile.h"

#include <string>
#include <vector>

namespace content {

/// The level files packaged under "levels/", read and checked. A file with a mistake is left out and logged
/// with its name and the field.
std::vector<LevelFile> ReadLevelFiles(std::vector<std::string>* errors = nullptr);
/// Registers a scene and a track template for each level file: the scene is named by the level's id.
void RegisterLevels();
/// Registers the scene and track template of one level.
void RegisterLevel(const LevelFile& level);
/// The template path of a level's track.
std::string TrackTemplate(const std::string& levelId);

}  // namespace content
