// The game on the desktop: its files, its window, the engine and the first scene, then the frame loop until
// the window closes.

#include "app/GameContent.h"
#include "app/TrialScene.h"
#include "desktop/audio/SdlAudioOutput.h"
#include "desktop/device/XdgOpen.h"
#include "desktop/storage/HostFiles.h"
#include "desktop/storage/XdgFolders.h"
#include "desktop/window/EngineSystems.h"
#include "desktop/window/Window.h"
#include "platform/app/Application.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

#include <cstdio>
#include <memory>

namespace {

void RunFrames(desktop::Window& window) {
    eng::Engine& engine = eng::Engine::Get();
    while (!engine.IsQuitting()) {
        if (!window.PumpEvents() || eng::Application::IsQuitRequested()) {
            engine.Quit();
            break;
        }
        if (window.IsMinimised()) {
            window.WaitForEvents(100);
            continue;
        }
        window.SetClearColor(app::TrialColor());
        window.BeginFrame();
        engine.Frame();
        window.EndFrame();
    }
}

}  // namespace

int main() {
    try {
        desktop::HostFiles files({.folders = desktop::XdgFolders()});
        desktop::Window window;
        eng::Engine::Start();
        eng::Application::SetBackend(std::make_unique<desktop::XdgOpen>());
        desktop::AddEngineSystems(std::make_unique<eng::NullBackend>(), desktop::OpenSdlAudio());
        app::RegisterGameContent();
        eng::Scenes::Load(app::FirstScene(), eng::LoadMode::Single);
        RunFrames(window);
        eng::Engine::Shutdown();
        return 0;
    } catch (const desktop::StartError& e) {
        std::fprintf(stderr, "pellomar: %s\n", e.what());
        return e.Status();
    } catch (const desktop::WindowError& e) {
        std::fprintf(stderr, "pellomar: %s\n", e.what());
        return 1;
    }
}
