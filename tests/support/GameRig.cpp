/*
 * Runs the whole game under a test's control, either in a real window or without one, drawing
 * offscreen where the machine can. The constructor installs the clock, log observer, files, device
 * data and random seeds before it starts the engine and loads the first scene. After that nothing
 * moves until Frame is called. Input comes from the finger methods or from the autoplay pilot, and
 * both share one finger state. Once the rig has quit, Frame does nothing.
 */
#include "support/GameRig.h"

#include "app/GameContent.h"
#include "desktop/audio/SdlAudioOutput.h"
#include "desktop/gl/GlBackend.h"
#include "desktop/gl/OffscreenGl.h"
#include "desktop/gl/Png.h"
#include "desktop/storage/HostFiles.h"
#include "desktop/window/EngineSystems.h"
#include "desktop/window/Window.h"
#include "platform/app/DriverProbe.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/net/Http.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiSystem.h"

#include <fmt/format.h>

#include <chrono>
#include <random>

namespace test {
namespace {

// The outside checks expect device.json where the XDG rules put it; an older layout kept it directly in config/.
std::filesystem::path DeviceFile(const std::filesystem::path& home) {
    std::filesystem::path xdg = home / "config" / "pellomar" / "device.json";
    // The error_code overloads report an unreadable path as missing instead of throwing. If
    // neither file exists, the result is the newer location.
    std::error_code ec;
    if (!std::filesystem::exists(xdg, ec) && std::filesystem::exists(home / "config" / "device.json", ec))
        return home / "config" / "device.json";
    return xdg;
}

// Stands for the advertising service: the same seed gives the same id, so runs repeat.
std::string SeededAdvertisingId(uint64_t seed) {
    // The standard fixes this generator's output, so a seed gives the same id on any machine. The
    // id has the version 4 UUID layout: a fixed 4 opens the third group, and the fourth keeps 14
    // random bits under 0x8000, so 0xFFFF becomes 0xBFFF.
    std::mt19937_64 random(seed);
    uint64_t high = random(), low = random();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFFFFFFFFFFull);
}

}  // namespace

// The clock reads m_options, not the parameter that was just moved from, so m_options has to be
// declared before m_clock.
GameRig::GameRig(GameRigOptions options) : m_options(std::move(options)), m_clock(m_options.epochMs) {
    eng::Clock::Set(&m_clock);
    eng::Log::SetObserver([this](eng::Log::Level level, std::string_view line) {
        // Only errors that begin with this prefix are kept, and State reports them. Other error
        // lines are passed over.
        if (level == eng::Log::Level::Error && line.starts_with("exception in ")) m_errors.emplace_back(line);
        if (level == eng::Log::Level::Warning) m_warnings.emplace_back(line);
    });
    eng::Log::ResetExceptionCount();
    const auto& home = m_options.home;
    desktop::HostFileOptions files;
    files.folders = {home / "data" / "pellomar", home / "cache" / "pellomar", home / "config" / "pellomar"};
    files.deviceConfigFile = DeviceFile(home);
    files.useKeyring = false;
    files.preferencesWriter = m_options.preferencesWriter;
    try {
        m_files = std::make_unique<desktop::HostFiles>(files);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the globals that point
        // into this rig are cleared by hand on each failing path.
        eng::Log::SetObserver(nullptr);
        eng::Clock::Set(nullptr);
        throw;
    }
    // Starts from the current device data and replaces two fields, so the rest keeps its values.
    eng::DeviceInfo info = eng::DeviceInfo::Current();
    info.advertisingId = SeededAdvertisingId(m_options.seed);
    info.screenSize = {WIDTH, HEIGHT};
    eng::DeviceInfo::Set(info);

    eng::Random::SetDefaultSeed(m_options.seed);
    eng::Random::Shared().Seed(m_options.seed);
    std::unique_ptr<eng::RenderBackend> backend;
    if (m_options.window) {
        // As the game's main() does: the window first, then its context's backend.
        try {
            m_window = std::make_unique<desktop::Window>(desktop::WindowOptions{.frameCap = false});
            auto gl = std::make_unique<desktop::GlBackend>();
            // A plain pointer for Frame and Shot; the ownership moves on with backend, so it must
            // not be used once the engine is shut down.
            m_windowBackend = gl.get();
            backend = std::move(gl);
        } catch (...) {
            m_window.reset();
            eng::Log::SetObserver(nullptr);
            eng::Clock::Set(nullptr);
            throw;
        }
    } else {
        // Pictures come from an offscreen context; a machine that cannot make one still plays, without them.
        try {
            m_gl = std::make_unique<desktop::OffscreenGl>(int(WIDTH), int(HEIGHT));
            backend = m_gl->CreateBackend();
        } catch (const std::exception& e) {
            // Logged through the observer above, so the test also finds this line among the
            // warnings.
            eng::Log::Warning("the rig draws no pictures: {}", e.what());
            m_gl.reset();
            backend = std::make_unique<eng::NullBackend>();
        }
    }
    eng::Engine::Start();
    // With no window to describe the screen, the rig does it, before the engine systems are added.
    if (!m_window) eng::Input::HostScreen({WIDTH, HEIGHT}, 160, {0, 0, WIDTH, HEIGHT});
    desktop::AddEngineSystems(std::move(backend), m_window ? desktop::OpenSdlAudio() : nullptr);
    // A window is drawn at every frame. Offscreen, drawing waits until Shot asks for a picture.
    if (auto* render = eng::RenderSystem::Get()) render->SetDrawEveryFrame(m_window != nullptr);
    if (m_options.registerContent) {
        m_options.registerContent();
    } else {
        app::RegisterGameContent();
        // The default scene applies only with the game's own content. A caller that registers its
        // own has to name the first scene as well, or the check below rejects the empty name.
        if (m_options.firstScene.empty()) m_options.firstScene = app::FirstScene();
    }
    if (!eng::Scenes::CanLoad(m_options.firstScene)) {
        eng::Engine::Shutdown();
        eng::Log::SetObserver(nullptr);
        eng::Clock::Set(nullptr);
        throw desktop::StartError("no packaged scene is named \"" + m_options.firstScene + "\"", 2);
    }
    eng::Scenes::Load(m_options.firstScene, eng::LoadMode::Single);
}

GameRig::~GameRig() {
    Quit();
    eng::Engine::Shutdown();
    // The graphics contexts outlive the engine, whose render backend was made for them.
    m_gl.reset();
    m_window.reset();
    m_files.reset();
    eng::Log::SetObserver(nullptr);
    eng::Clock::Set(nullptr);
}

void GameRig::Frame() {
    if (m_quit) return;
    eng::Engine& engine = eng::Engine::Get();
    // Workers and transfers finish before the clock moves, so the real speed of the machine does
    // not decide in which frame a result arrives.
    engine.Routines().FinishWorkers();
    eng::Http::FinishInFlight();
    // Fed before the engine's frame, so the pilot's finger already counts in this one.
    if (m_autoplay) FeedPilot();
    m_clock.Advance(FRAME);
    if (m_window) {
        // Only the window's own events: the finger stays the rig's.
        if (!m_window->PumpEvents()) engine.Quit();
        // Set again at each frame, so a changed window size takes effect at once.
        m_windowBackend->SetTarget(0, m_window->DrawableSize(), m_window->View());
    }
    engine.Frame();
    if (m_window) {
        // Measured on the real clock, since the virtual one stands still during Present.
        const auto start = std::chrono::steady_clock::now();
        m_window->Present();
        m_lastPresentMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // A quit asked for during this frame, by the window or by the game, still lets the frame
    // finish and stops the ones after it.
    if (engine.IsQuitting()) m_quit = true;
}

void GameRig::Wait(double seconds) {
    // Rounds to whole frames, so less than half a frame runs none, and it ends early when the game
    // quits.
    for (long frames = std::lround(seconds / FRAME); frames > 0 && !m_quit; --frames) Frame();
}

void GameRig::Press(eng::Vec2 topLeft) {
    m_fingerDown = true;
    // Callers measure y down from the top and Input measures it up from the bottom: a y of 100
    // becomes HEIGHT - 100.
    m_finger = {topLeft.x, HEIGHT - topLeft.y};
    eng::Input::HostPointer(true, m_finger);
}

void GameRig::Move(eng::Vec2 topLeft) {
    m_finger = {topLeft.x, HEIGHT - topLeft.y};
    eng::Input::HostPointer(m_fingerDown, m_finger);
}

void GameRig::Release() {
    m_fingerDown = false;
    eng::Input::HostPointer(false, m_finger);
}

// Returns nothing on success and otherwise the reason the control cannot be pressed, in which case
// no input is sent.
std::optional<std::string> GameRig::Tap(const std::string& name) {
    using State = eng::UiSystem::ControlState;
    eng::UiSystem::ControlLookup found = eng::UiSystem::Get().FindControl(name);
    switch (found.state) {
        case State::Pressable:
            break;
        case State::Missing:
            return "no control named \"" + name + "\" on screen";
        case State::Hidden:
            return "\"" + name + "\" is hidden";
        case State::Disabled:
            return "\"" + name + "\" is disabled";
        case State::Covered:
            return "\"" + name + "\" is covered";
    }
    // The control's point already counts y from the bottom. Flipping it here cancels the flip in
    // Press.
    Press({found.point.x, HEIGHT - found.point.y});
    // Press and release each get a frame of their own; within a single frame the game would see
    // only the release.
    Frame();
    Release();
    Frame();
    return std::nullopt;
}

void GameRig::FeedPilot() {
    const auto& pilot = eng::DriverProbe::GetPilot();
    if (!pilot) return;
    std::optional<eng::Vec2> finger = pilot();
    if (finger) {
        // The pilot's point goes to Input as it is, without the flip that Press makes.
        m_finger = *finger;
        m_fingerDown = true;
        eng::Input::HostPointer(true, m_finger);
    } else if (m_fingerDown) {
        // Lifts the finger once, at the first frame without a pilot point. This also ends a touch
        // begun through Press, as the state is shared.
        m_fingerDown = false;
        eng::Input::HostPointer(false, m_finger);
    }
}

void GameRig::SetAutoplay(bool on) {
    // With autoplay off the pilot is no longer asked, so a finger it still held would stay down.
    if (!on && m_autoplay && m_fingerDown) Release();
    m_autoplay = on;
}

void GameRig::SetFocus(bool focused) { eng::Engine::Get().SetFocus(focused); }

void GameRig::SetNetwork(bool reachable) { eng::Http::SetReachable(reachable); }

int64_t GameRig::MoveClock(int64_t milliseconds) {
    // A negative amount sets the clock back. The new time is returned.
    m_clock.SetEpochMs(m_clock.EpochMs() + milliseconds);
    return m_clock.EpochMs();
}

std::optional<std::string> GameRig::Shot(const std::filesystem::path& file) {
    if (m_window) {
        // A buffer's contents are undefined once it has been presented, so the scene is drawn
        // again before its pixels are read.
        eng::RenderSystem::Get()->DrawNow();
        eng::ImageData image;
        if (!m_windowBackend->ReadPixels(image)) return "cannot read the window's pixels";
        if (!desktop::WritePng(file.string(), image)) return "cannot write " + file.string();
        return std::nullopt;
    }
    if (!m_gl) return "this machine cannot draw offscreen";
    m_gl->DrawFrame();
    if (!m_gl->SavePng(file.string())) return "cannot write " + file.string();
    return std::nullopt;
}

eng::Table GameRig::State() {
    eng::List errors;
    // The errors are copied and not cleared, so each call reports all of them since the rig was
    // made.
    for (const auto& e : m_errors) errors.emplace_back(e);
    // Every field of the protocol, with what it reads as before its subsystem fills it in.
    eng::Table state{{"screen", ""},         {"popups", eng::List{}},      {"advert", false},
                     {"texts", eng::List{}}, {"controls", eng::List{}},    {"level", nullptr},
                     {"levelId", nullptr},   {"coins", nullptr},           {"timeScale", eng::Time::Scale()},
                     {"foam", nullptr},      {"globules", nullptr},        {"runner", nullptr},
                     {"rival", nullptr},     {"errors", std::move(errors)}};
    for (auto& [name, value] : eng::DriverProbe::ReadFields()) state.Set(name, value);
    return state;
}

void GameRig::Quit() {
    if (m_quit || !eng::Engine::Exists()) return;
    eng::Engine::Get().Quit();
    // Set here because Frame returns early from now on and would not get to note it.
    m_quit = true;
}

}  // namespace test
