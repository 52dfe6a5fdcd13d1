/*
 * Adds two components to the boot object, handing the save-data one to the bootstrap by pointer
 * and giving the server one its upgrade pop-up template.
 */
#include "content/game/GamePlugins.h"

#include "content/core/CoreTemplates.h"
#include "core/boot/Bootstrap.h"
#include "game/hooks/GameServerInterface.h"
#include "game/hooks/ProjectSaveDataInterface.h"
#include "platform/scene/Object.h"

namespace content {

void AddGamePlugins(eng::Object& boot, core::Bootstrap& bootstrap) {
    bootstrap.m_saveDataInterface = &boot.Add<ProjectSaveDataInterface>();
    boot.Add<GameServerInterface>().m_forceUpgradePopUpTemplate = POPUP_FORCE_UPGRADE;
}

}  // namespace content
