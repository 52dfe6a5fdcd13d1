#include "app/GameContent.h"

#include "app/TrialScene.h"

namespace app {

void RegisterGameContent() { RegisterTrialScene(); }
const char* FirstScene() { return TRIAL_SCENE; }

}  // namespace app
