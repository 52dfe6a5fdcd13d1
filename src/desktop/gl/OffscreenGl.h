#pragma once

#include "desktop/gl/GlBackend.h"

#include <memory>
#include <string>

namespace desktop {

/// An OpenGL ES 3 context without a window (EGL on Mesa, which needs no display) with a framebuffer of a fixed
/// size, for tests, the driver's pictures and benchmarks.
class OffscreenGl {
public:
    /// Throws std::runtime_error with one line when no OpenGL ES 3 context can be made.
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void MakeCurrent();
    /// The framebuffer object that frames are drawn into.
    unsigned Framebuffer() const;
    /// A backend that draws into this framebuffer; hand it to the RenderSystem. Destroy it before this.
    std::unique_ptr<GlBackend> CreateBackend();
    /// Draws a frame of the running engine now through its render system.
    void DrawFrame();
    /// Waits until the GPU (or the software rasteriser) has finished every frame drawn so far.
    void Finish();
    /// The framebuffer's pixels, rows from the top.
    eng::ImageData ReadPixels();
    /// The framebuffer as a PNG; false when the file cannot be written.
    bool SavePng(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    int m_width, m_height;
};

}  // namespace desktop
