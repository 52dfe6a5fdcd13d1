#pragma once

namespace content {

/// The game's five screens, its head-up display pieces and the main scene.
void RegisterScreens();
void RegisterMainScene();
constexpr const char* MAIN_SCENE = "MainScene";  ///< the scene the splash hands over to

}  // namespace content
