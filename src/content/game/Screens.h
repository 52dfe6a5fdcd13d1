#pragma once

namespace content {

/// The game's five screens, its head-up display pieces and the main scene.
void RegisterScreens();
void RegisterMainScene();
/// The sky, the fog and the sun of a level's day, before any world recolours them.
void AddDaylight();
constexpr const char* MAIN_SCENE = "MainScene";  ///< the scene the splash hands over to

}  // namespace content
