/*
 * Runs the game's registration functions one after another, racers and scenery first, then levels,
 * screens, main scene and demo.
 */
#include "content/game/GameContent.h"

#include "content/game/Levels.h"
#include "content/game/Racers.h"
#include "content/game/Screens.h"
#include "content/game/demo/DemoScene.h"
#include "content/game/look/Scenery.h"

namespace content {

void RegisterGame() {
    RegisterRacers();
    scenery::Register();
    RegisterLevels();
    RegisterScreens();
    RegisterMainScene();
    RegisterDemo();
}

}  // namespace content
