#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

/// The window cannot be had (no display, no OpenGL ES 3): one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int width = 540;  ///< pixels wanted; smaller when the screen is
    int height = 960;
    const char* title = "Pellomar";
    /// Width over height of the game's view; the rest of the window is letterboxed.
    float aspect = 9.0f / 16.0f;
};

/// The game's portrait window with its OpenGL ES 3 context. The game draws into a framebuffer of the view's
/// size, which is shown centred in the window with bars around it, so that the game always sees its own
/// aspect. The mouse (or a touch) is the finger, reported in the view's pixels.
class Window {
public:
    /// Throws WindowError when there is no display or no OpenGL ES 3.
    explicit Window(WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the pending events: the finger goes to Input, focus changes to the engine. False once the
    /// window was closed or the process was asked to end (SIGTERM, SIGINT).
    bool PumpEvents();
    /// Minimised windows draw nothing: wait for an event instead of a frame.
    bool IsMinimised() const;
    void WaitForEvents(int milliseconds);

    /// Makes the view's framebuffer current and tells Input the view's size. Before the engine's frame.
    void BeginFrame();
    /// Shows the frame and waits for its turn, 60 frames a second.
    void EndFrame();

    /// The colour of frames before anything is drawn (until a renderer draws the scene).
    void SetClearColor(eng::Color color) { m_clear = color; }
    /// The view inside the window's drawable, pixels, origin bottom left.
    eng::Rect View() const { return m_view; }

private:
    void Layout();
    eng::Vec2 ToView(int x, int y) const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    WindowOptions m_options;
    eng::Rect m_view;
    eng::Color m_clear{0.08f, 0.1f, 0.16f, 1};
    bool m_fingerDown = false;
    double m_nextFrame = 0;
};

}  // namespace desktop
