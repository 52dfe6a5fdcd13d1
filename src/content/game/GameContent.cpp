#include "content/game/GameContent.h"

#include "content/game/Levels.h"
#include "content/game/Racers.h"
#include "content/game/Screens.h"

namespace content {

void RegisterGame() {
    RegisterRacers();
    RegisterLevels();
    RegisterScreens();
    RegisterMainScene();
}

}  // namespace content
