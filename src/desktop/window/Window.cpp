/*
 * Opens an SDL window with an OpenGL ES 3 context, keeps a centred view of fixed aspect inside it
 * and turns left-button mouse events into pointer reports for Input. Layout works out the view
 * from the drawable size; ToView and PumpEvents then use that rectangle to place and limit the
 * pointer, so Layout must run again whenever the size changes. Present swaps the buffers and, with
 * the frame cap on, sleeps until the next frame is due.
 */
#include "desktop/window/Window.h"

#include "desktop/gl/SoftwareRasteriser.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace desktop {

// The density stays at 96 dots per inch unless the display reports a positive one.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    float dpi = 96;
};

namespace {

// Joins the text to SDL's last error, or gives the text alone when SDL has none.
[[noreturn]] void Fail(const std::string& what) {
    std::string reason = SDL_GetError();
    throw WindowError(reason.empty() ? what : what + ": " + reason);
}

}  // namespace

// A constructor that throws never reaches the destructor, so each failure below has to release by
// hand what was opened before it.
Window::Window(WindowOptions options) : m_impl(std::make_unique<Impl>()), m_options(options) {
    // EGL, so that the context is the same kind as the one GL ES code links against.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL holds the screensaver off while video runs unless this hint is set first.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) throw WindowError("no display (set DISPLAY or WAYLAND_DISPLAY)");
    PrepareSoftwareRasteriser();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    // Without a display SDL falls back to drawing nowhere; a game nobody can see must say so.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no display (set DISPLAY or WAYLAND_DISPLAY)");
    }

    // Filled with the wanted size first, so a failed query still leaves usable numbers for the
    // scale.
    SDL_Rect usable{0, 0, options.width, options.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A small screen gets a smaller window of the same shape, with room for the title bar.
    float scale =
        std::min({1.0f, float(usable.w) / float(options.width), float(usable.h) * 0.92f / float(options.height)});
    // For example, 540x960 with a usable height of 768 gives a scale of 768 * 0.92 / 960 = 0.736,
    // so a window of 397x707.
    int w = std::max(1, int(std::lround(options.width * scale)));
    int h = std::max(1, int(std::lround(options.height * scale)));

    // These must be set before the window is created, because SDL picks the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_impl->window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_impl->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open a window");
    }
    m_impl->context = SDL_GL_CreateContext(m_impl->window);
    // The version can be read only because creating the context also makes it current. Matching
    // the first 11 characters lets 3.1 and 3.2 pass too.
    const char* version = m_impl->context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        // Copied before the context is deleted, as the driver owns the version text.
        std::string got = version ? std::string(": the driver offers ") + version : std::string();
        if (m_impl->context) SDL_GL_DeleteContext(m_impl->context);
        SDL_DestroyWindow(m_impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL ES 3" + (got.empty() ? std::string(": ") + SDL_GetError() : got));
    }
    SDL_GL_SetSwapInterval(options.frameCap ? 1 : 0);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) m_impl->dpi = ddpi;
    eng::Log::Info("window {}x{} on {}, {}", w, h, driver, version);
    // Comes after the density is known, since Layout passes it on to Input.
    Layout();
}

Window::~Window() {
    SDL_GL_DeleteContext(m_impl->context);
    SDL_DestroyWindow(m_impl->window);
    // The window goes last of what SDL runs; quitting SDL whole also closes its session-bus connection.
    SDL_Quit();
}

// Sizes are held to at least 1, so a collapsed window never yields an empty view.
void Window::Layout() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(m_impl->window, &dw, &dh);
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    // The largest rectangle of the content's aspect, centred.
    float w = float(dw), h = float(dw) / m_options.aspect;
    // Full width is tried first. A 1920x1080 drawable at 9:16 would need a height of 3413, so the
    // height becomes 1080 and the width 607, with the view starting at x = 656.
    if (h > float(dh)) {
        h = float(dh);
        w = h * m_options.aspect;
    }
    int vw = std::max(1, int(w)), vh = std::max(1, int(h));
    // Integer halving keeps the view's origin on whole pixels; an odd remainder goes to the right
    // or top bar.
    m_view = {float((dw - vw) / 2), float((dh - vh) / 2), float(vw), float(vh)};

    // The display's density is per window point; a high-density screen has several pixels to a point.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_impl->window, &ww, &wh);
    float pixelsPerPoint = ww > 0 ? float(dw) / float(ww) : 1.0f;
    eng::Input::HostScreen({float(vw), float(vh)}, m_impl->dpi * pixelsPerPoint, {0, 0, float(vw), float(vh)});
}

// Mouse positions come in window points and are scaled to pixels first. With a 540x960 window, a
// 1080x1920 drawable and no bars, (100, 200) becomes (200, 1520). Over the bars the result lies
// outside the view, so callers test or clamp it.
eng::Vec2 Window::ToView(int x, int y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_impl->window, &ww, &wh);
    SDL_GL_GetDrawableSize(m_impl->window, &dw, &dh);
    float px = ww > 0 ? float(x) * float(dw) / float(ww) : float(x);
    float py = wh > 0 ? float(y) * float(dh) / float(wh) : float(y);
    // Window rows run down, the view's up from its bottom edge.
    float fromBottom = float(dh) - py;
    return {px - m_view.x, fromBottom - m_view.y};
}

bool Window::PumpEvents() {
    bool open = true;
    SDL_Event e;
    // The queue is drained even after a close request, and nothing sets the result back to true.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    eng::Engine::Get().SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) eng::Engine::Get().SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Layout();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // A press on the bars is dropped and leaves m_fingerDown false, so its release is
                // ignored as well.
                if (eng::Vec2 p = ToView(e.button.x, e.button.y);
                    eng::Rect{0, 0, m_view.width, m_view.height}.Contains(p)) {
                    m_fingerDown = true;
                    eng::Input::HostPointer(true, p);
                }
                break;
            case SDL_MOUSEMOTION: {
                eng::Vec2 p = ToView(e.motion.x, e.motion.y);
                // A held finger dragged past the edge stays on the edge.
                if (m_fingerDown) p = glm::clamp(p, eng::Vec2(0), eng::Vec2(m_view.width - 1, m_view.height - 1));
                eng::Input::HostPointer(m_fingerDown, p);
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !m_fingerDown) break;
                m_fingerDown = false;
                // A lift outside the view is still reported, at the nearest edge pixel; otherwise
                // Input would keep the finger down.
                eng::Input::HostPointer(false, glm::clamp(ToView(e.button.x, e.button.y), eng::Vec2(0),
                                                          eng::Vec2(m_view.width - 1, m_view.height - 1)));
                break;
            default:
                break;
        }
    }
    return open;
}

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(m_impl->window) & SDL_WINDOW_MINIMIZED) != 0; }

// Passing null leaves the event in the queue for PumpEvents to handle.
void Window::WaitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

eng::Vec2 Window::DrawableSize() const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(m_impl->window, &dw, &dh);
    return {float(dw), float(dh)};
}

void Window::SetIcon(const eng::ImageData& icon) {
    // A buffer shorter than four bytes per pixel would be read past its end; widening before the
    // multiplication avoids int overflow.
    if (icon.width <= 0 || icon.height <= 0 || icon.rgba.size() < size_t(icon.width) * size_t(icon.height) * 4) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // The surface only borrows the icon's pixels. SDL keeps its own copy for the window, so the
    // surface can be freed right after.
    SDL_SetWindowIcon(m_impl->window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_impl->window);
    if (!m_options.frameCap) return;

    // Swapping waits for the display where there is one; a virtual display returns at once.
    constexpr double period = 1.0 / 60.0;
    double now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    // The first frame, or one more than a period late, restarts the schedule from now rather than
    // rushing frames to catch up. Otherwise the due time moves by exactly one period, so small
    // delays don't add up: due at 1.000 s and now 1.004 s, the next is due at 1.0167 s and the
    // delay is 12 ms.
    if (m_nextFrame == 0 || now - m_nextFrame > period) m_nextFrame = now;
    m_nextFrame += period;
    if (double wait = m_nextFrame - now; wait > 0.001) SDL_Delay(Uint32(wait * 1000.0));
}

}  // namespace desktop
