#include "content/game/Look.h"
#include "content/game/Racers.h"
#include "content/game/Screens.h"
#include "content/game/look/Worlds.h"
#include "core/ui/VantrelCanvas.h"
#include "game/camera/CameraController.h"
#include "game/camera/DepthTexture.h"
#include "game/hooks/LoadingScreenHolders.h"
#include "game/hooks/PushNotificationManager.h"
#include "game/level/ClientGameSettings.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldManager.h"
#include "game/race/GameLayers.h"
#include "game/race/GameManager.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/runner/ProjectCosmeticData.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/scenes/SceneHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {

using eng::Object;

void AddDaylight() {
    eng::RenderSettings& look = eng::RenderSettings::Current();
    look.sky.top = eng::Color::Hex(0x59b7ff);
    look.sky.horizon = eng::Color::Hex(0xd6f0ff);
    look.sky.bottom = eng::Color::Hex(0x9fd6f0);
    look.fog.enabled = true;
    look.fog.color = eng::Color::Hex(0xd6f0ff);
    look.fog.start = 40;
    look.fog.end = 160;
    Object& sun = Object::Create("Sun");
    sun.SetEuler({50, -30, 0});
    sun.Add<eng::Light>();
}

namespace {

void BuildMain(eng::Scene&) {
    GameLayers::Register();
    AddDaylight();

    Object& cameraObject = Object::Create("RaceCamera");
    auto& camera = cameraObject.Add<eng::Camera>();
    camera.m_fieldOfView = 50;
    auto& controller = cameraObject.Add<CameraController>();
    controller.m_camera = &camera;
    // The start screen's pose: the chosen character stands in the clear middle of the screen, between the level
    // caption with the world's progress above and the tap-to-race with the upgrade cards below. The camera aims
    // at the runner's body rather than at its focus point two metres ahead.
    controller.m_startLookOffset = {0, -0.02f, -0.22f};
    cameraObject.Add<DepthTexture>();

    Object& canvasObject = Object::Create("GameCanvas");
    canvasObject.Add<eng::RectTransform>();
    auto& canvas = canvasObject.Add<eng::Canvas>();
    // Taking over from the boot canvas is what ends the splash.
    auto& vantrel = canvasObject.Add<core::VantrelCanvas>();
    vantrel.m_canvas = &canvas;
    vantrel.m_overrideCanvas = true;
    Object& huds = Object::Create("UnitHUDs", &canvasObject);
    huds.Add<eng::RectTransform>().Stretch();

    Object& managers = Object::Create("Managers");
    auto& game = managers.Add<GameManager>();
    game.m_canvas = canvas;
    game.m_unitHUDsParent = huds;
    managers.Add<LevelManager>();
    auto& worlds = managers.Add<WorldManager>();
    worlds.m_worldDatas = GameWorlds();
    AddWorldLook(managers);
    managers.Add<DynamicDifficultyHandler>();
    // At every pause: a reminder for when the offline earnings will have reached their cap.
    managers.Add<PushNotificationManager>();
    auto minigame = std::make_shared<ClientMinigameSettings>();
    minigame->m_colors = {eng::Color::Hex(0x7fb7e6), eng::Color::Hex(0x5ad39a), eng::Color::Hex(0xffd23f),
                          eng::Color::Hex(0xff9f43), eng::Color::Hex(0xff4b5c), eng::Color::Hex(0xb388ff)};
    managers.Add<ClientGameSettings>().minigameSettings = minigame;
    managers.Add<kit::SceneHandler>();
    auto& cosmetics = managers.Add<kit::CosmeticManager>();
    cosmetics.m_cosmetics = GameCosmetics();
    cosmetics.m_defaultCosmetic = cosmetics.m_cosmetics.front();
    // The loading screen stays up until the first level stands.
    Object::Create("FakeSplashScreen").Add<FakeSplashScreen>();
    auto& ghosts = managers.Add<kit::GhostManager>();
    ghosts.m_useRubberBandingOnPlay = true;
}

}  // namespace

void RegisterMainScene() { eng::Scenes::Register(MAIN_SCENE, BuildMain); }

}  // namespace content
