// The game on the desktop: its files, its window, the engine and the first scene, then the frame loop until
// the window closes.

#include "app/GameContent.h"
#include "content/game/look/AppIcon.h"
#include "desktop/audio/SdlAudioOutput.h"
#include "desktop/device/XdgOpen.h"
#include "desktop/gl/GlBackend.h"
#include "desktop/storage/HostFiles.h"
#include "desktop/storage/XdgFolders.h"
#include "desktop/window/EngineSystems.h"
#include "desktop/window/Window.h"
#include "platform/app/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <cstdio>
#include <memory>

namespace {

// Runs until the engine is quitting, the window reports its end or the application asks to quit.
// The last two tell the engine first and leave without drawing another frame.
void RunFrames(desktop::Window& window, desktop::GlBackend& backend) {
    eng::Engine& engine = eng::Engine::Get();
    while (!engine.IsQuitting()) {
        if (!window.PumpEvents() || eng::Application::IsQuitRequested()) {
            engine.Quit();
            break;
        }
        // A minimised window gets no frame; waiting for events keeps the loop from spinning at
        // full speed meanwhile.
        if (window.IsMinimised()) {
            window.WaitForEvents(100);
            continue;
        }
        // Set anew before each frame, so that a changed window size takes effect in the next one.
        backend.SetTarget(0, window.DrawableSize(), window.View());
        engine.Frame();
        window.Present();
    }
}

// Returns the status it was given, so a handler in main can print and return in one statement.
int Fail(const char* line, int status) {
    std::fprintf(stderr, "pellomar: %s\n", line);
    return status;
}

}  // namespace

int main() {
    try {
        desktop::HostFiles files({.folders = desktop::XdgFolders()});
        desktop::Window window;
        window.SetIcon(content::AppIcon());
        eng::DeviceInfo info = eng::DeviceInfo::Current();
        info.screenSize = eng::Input::ScreenSize();
        info.screenDpi = eng::Input::Dpi();
        eng::DeviceInfo::Set(info);

        // Each launch plays differently; the rig and the tools pass a seed instead.
        eng::Random::SetDefaultSeed(uint64_t(eng::Clock::Current().EpochMs()));
        auto backend = std::make_unique<desktop::GlBackend>();
        // Taken before the unique_ptr is moved away. The move leaves the backend at its address,
        // so the reference holds for as long as the new owner keeps the object.
        desktop::GlBackend& gl = *backend;
        eng::Engine::Start();
        eng::Application::SetBackend(std::make_unique<desktop::XdgOpen>());
        desktop::AddEngineSystems(std::move(backend), desktop::OpenSdlAudio());
        app::RegisterGameContent();
        // Needs the registration above, which makes the scene's name known.
        eng::Scenes::Load(app::FirstScene(), eng::LoadMode::Single);
        RunFrames(window, gl);
        // Called while the window and the files, both locals of this block, still exist.
        eng::Engine::Shutdown();
        return 0;
    } catch (const desktop::StartError& e) {
        // This error brings its own exit status; the two handlers below use 1.
        return Fail(e.what(), e.Status());
    } catch (const desktop::WindowError& e) {
        return Fail(e.what(), 1);
    } catch (const std::runtime_error& e) {
        return Fail(e.what(), 1);
    }
}
