#pragma once

#include "platform/data/Value.h"
#include "platform/math/Math.h"
#include "platform/scene/Clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class FileWriter;
}

namespace desktop {
class GlBackend;
class HostFiles;
class OffscreenGl;
class Window;
}  // namespace desktop

namespace test {

struct GameRigOptions {
    /// Holds config/, data/ and cache/, the XDG folders of this run.
    std::filesystem::path home;
    uint64_t seed = 1;
    int64_t epochMs = 1767225600000;  ///< the wall clock at start
    /// Registers the content and names the first scene; the game's own by default.
    std::function<void()> registerContent;
    std::string firstScene;
    /// How the preferences reach the disk; the real file operations by default.
    std::function<std::unique_ptr<eng::FileWriter>()> preferencesWriter;
    /// Plays in the game's own window with its sound, as a player's copy does, drawing and showing every frame
    /// without the 60-a-second cap: for measuring what a player gets. Needs a display.
    bool window = false;
};

/// Runs the real game on a virtual clock at 60 frames a second on a 540 x 960 screen, without a display,
/// drawing only when a picture is asked for (or in the game's window, see GameRigOptions::window). Before each frame it
/// lets the transfers and workers in flight finish, so that the same seed and the same commands give the same run. The
/// end-to-end tests and the driver play through it.
class GameRig {
public:
    static constexpr float WIDTH = 540, HEIGHT = 960;
    static constexpr double FRAME = 1.0 / 60.0;

    /// Throws desktop::StartError when the game cannot start on these files.
    explicit GameRig(GameRigOptions options);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    void Frame();
    /// Runs frames for this much time (rounded to whole frames).
    void Wait(double seconds);

    // The finger, in pixels from the top left of the screen; applied at the next frame.
    void Press(eng::Vec2 topLeft);
    void Move(eng::Vec2 topLeft);
    void Release();
    /// Presses and releases the topmost control of that name through the ordinary hit test. The reason when it
    /// cannot be pressed (missing, hidden, disabled, covered).
    std::optional<std::string> Tap(const std::string& name);

    /// The pilot races by finger input alone, whenever the game has one (a race is on).
    void SetAutoplay(bool on);
    void SetFocus(bool focused);
    void SetNetwork(bool reachable);
    /// Moves the wall clock by this many milliseconds (negative moves it back); returns the new time.
    int64_t MoveClock(int64_t milliseconds);

    /// Draws the current frame and writes it as a PNG. The reason when it cannot.
    std::optional<std::string> Shot(const std::filesystem::path& file);
    /// The state the driver reports; see the driver's protocol.
    eng::Table State();
    /// Exceptions logged since the start.
    const std::vector<std::string>& Errors() const { return m_errors; }
    /// Warning lines logged since the start.
    const std::vector<std::string>& Warnings() const { return m_warnings; }

    /// As closing the window: pause, focus loss and quit. No frames run afterwards.
    void Quit();
    bool IsRunning() const { return !m_quit; }
    /// Plays in the game's window (GameRigOptions::window).
    bool InWindow() const { return m_window != nullptr; }
    /// How long the last frame took to be shown in the window (the rasteriser finishing it and the copy to the
    /// display), in milliseconds.
    double LastPresentMs() const { return m_lastPresentMs; }

private:
    void FeedPilot();

    GameRigOptions m_options;
    eng::VirtualClock m_clock;
    std::unique_ptr<desktop::HostFiles> m_files;
    std::unique_ptr<desktop::OffscreenGl> m_gl;
    std::unique_ptr<desktop::Window> m_window;
    desktop::GlBackend* m_windowBackend = nullptr;  // owned by the render system
    double m_lastPresentMs = 0;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    bool m_fingerDown = false;
    eng::Vec2 m_finger{0};
    bool m_autoplay = false;
    bool m_quit = false;
};

}  // namespace test
