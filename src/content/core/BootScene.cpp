/*
 * Builds the first scene in code: a core canvas under its own parent, then one boot object
 * carrying the core plug-in components, each handed to the bootstrap or given its template paths
 * as it is added. Registering only stores the builder, and the objects are made when it runs. The
 * caller's plug-ins go on last, so they meet a boot object that is already wired.
 */
#include "content/core/BootScene.h"

#include "content/core/CoreAudio.h"
#include "content/core/CoreTemplates.h"
#include "core/audio/AudioManager.h"
#include "core/boot/Bootstrap.h"
#include "core/input/VxInputController.h"
#include "core/loading/SplashScreen.h"
#include "core/loading/VxLoadManager.h"
#include "core/save/SaveDataInterface.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/VantrelCanvas.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

// Above every screen: the boot canvas carries the loading screen and the pop-ups of a cold start.
constexpr int kCoreCanvasOrder = 100;

void BuildBoot(const BootPlugins& plugins) {
    eng::Object& canvasParent = eng::Object::Create("CoreCanvasParent");
    eng::Object& canvasObject = eng::Object::Create("CoreCanvas", &canvasParent);
    canvasObject.Add<eng::RectTransform>();
    auto& canvas = canvasObject.Add<eng::Canvas>();
    canvas.m_sortingOrder = kCoreCanvasOrder;
    canvasObject.Add<core::VantrelCanvas>().m_canvas = &canvas;

    eng::Object& boot = eng::Object::Create("Bootstrap");
    auto& bootstrap = boot.Add<core::Bootstrap>();
    auto& coreUI = boot.Add<core::CoreUIInterface>();
    coreUI.m_infoPopUp = POPUP_INFO;
    coreUI.m_forceConnectionPopUp = POPUP_FORCE_CONNECTION;
    coreUI.m_canvas = &canvas;
    bootstrap.m_coreUIInterface = &coreUI;
    bootstrap.m_inputInterface = &boot.Add<core::CoreInputInterface>();
    bootstrap.m_saveDataInterface = &boot.Add<core::SaveDataInterface>();
    auto& audio = boot.Add<core::AudioInterface>();
    BuildCoreAudio(audio);
    bootstrap.m_audioInterface = &audio;
    auto& gameCore = boot.Add<core::GameCoreInterface>();
    gameCore.m_loadingScreen = LOADING_SCREEN;
    bootstrap.m_gameCoreInterface = &gameCore;
    boot.Add<core::SplashScreenInterface>().m_splashTemplate = SPLASH_SCREEN;
    // An empty std::function, as the default argument gives, has to be skipped, since calling one
    // throws std::bad_function_call.
    if (plugins) plugins(boot, bootstrap);
}

}  // namespace

void RegisterCoreContent(BootPlugins plugins) {
    RegisterCoreTemplates();
    // Captured by copy: the parameter ends with this call, while the builder is kept and runs
    // later.
    eng::Scenes::Register(BOOT_SCENE, [plugins](eng::Scene&) { BuildBoot(plugins); });
}

}  // namespace content
