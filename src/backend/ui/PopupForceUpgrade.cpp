/*
 * Opens the store page named by the current settings, and does nothing while the settings or their
 * links are absent.
 */
#include "backend/ui/PopupForceUpgrade.h"

#include "core/facade/GameSettingsAccess.h"
#include "platform/app/Application.h"
#include "settings/document/GameSettingsRecord.h"

namespace backend {

void PopupForceUpgrade::OnUpgradePressed() {
    auto document = core::CurrentGameSettings();
    if (document && document->links) eng::Application::OpenURL(document->links->appstoreAndroidURL);
}

}  // namespace backend
