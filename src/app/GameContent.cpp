/*
 * Hands the game's content to the engine: first a callback that puts the plug-ins on the boot
 * object, then the templates, then the game itself. Registration has to come before loading the
 * scene that FirstScene names.
 */
#include "app/GameContent.h"

#include "content/ads/AdsTemplates.h"
#include "content/analytics/ServiceTemplates.h"
#include "content/core/BootScene.h"
#include "content/game/GameContent.h"
#include "content/game/GamePlugins.h"
#include "content/kit/KitTemplates.h"
#include "content/market/MarketTemplates.h"
#include "content/xpromo/locations/PromotionTemplates.h"
#include "content/xpromo/stages/StageTemplates.h"

namespace app {

void RegisterGameContent() {
    // The lambda captures nothing and works on its two arguments alone, so it may be kept after
    // this function has returned.
    content::RegisterCoreContent([](eng::Object& boot, core::Bootstrap& bootstrap) {
        content::AddServicePlugins(boot, bootstrap);
        content::AddAdsPlugin(boot, bootstrap);
        content::AddMarketPlugin(boot, bootstrap);
        content::AddGamePlugins(boot, bootstrap);
        content::AddPromotionPlugin(boot, bootstrap);
    });
    content::RegisterServiceTemplates();
    content::RegisterAdsTemplates();
    content::RegisterMarketTemplates();
    content::RegisterKitTemplates();
    content::RegisterPromotionTemplates();
    content::RegisterXPromoStageTemplates();
    content::RegisterGame();
}
const char* FirstScene() { return content::BOOT_SCENE; }

}  // namespace app
