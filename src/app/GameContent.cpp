#include "app/GameContent.h"

#include "app/TrialScene.h"
#include "content/core/BootScene.h"
#include "content/game/GameContent.h"
#include "content/game/GamePlugins.h"
#include "content/kit/KitTemplates.h"

namespace app {

void RegisterGameContent() {
    RegisterTrialScene();
    content::RegisterCoreContent(content::AddGamePlugins);
    content::RegisterKitTemplates();
    content::RegisterGame();
}
const char* FirstScene() { return content::BOOT_SCENE; }

}  // namespace app
