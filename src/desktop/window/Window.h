#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"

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
    /// Present waits for each frame's turn, 60 a second; off only to measure what a frame costs.
    bool frameCap = true;
};

/// The game's portrait window with its OpenGL ES 3 context. The game's view is the largest rectangle of its
/// aspect centred in the window, with bars around it, so that the game always sees its own shape. The mouse
/// (or a touch) is the finger, reported in the view's pixels.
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

    /// The picture the desktop shows for the window, rows from the top.
    void SetIcon(const eng::ImageData& icon);

    /// Shows the frame drawn into the window's framebuffer and waits for its turn, 60 frames a second (at once
    /// without the frame cap).
    void Present();

    /// The window's framebuffer in pixels, and the view inside it (origin bottom left).
    eng::Vec2 DrawableSize() const;
    eng::Rect View() const { return m_view; }

private:
    void Layout();
    eng::Vec2 ToView(int x, int y) const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    WindowOptions m_options;
    eng::Rect m_view;
    bool m_fingerDown = false;
    double m_nextFrame = 0;
};

}  // namespace desktop
