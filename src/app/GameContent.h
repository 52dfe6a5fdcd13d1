#pragma once

namespace app {

/// Registers everything the game's content builds (scenes and templates) with the running engine, and names
/// the scene the game starts in. The window's program, the test rig and the driver start the game alike.
void RegisterGameContent();
const char* FirstScene();

}  // namespace app
