#pragma once

namespace content {

/// Registers the game's scenes and templates: the main scene, the racers, the foam, the staircase's step,
/// the screens and a scene for every packaged level.
void RegisterGame();

}  // namespace content
