#pragma once

#include "platform/render/RenderBackend.h"

#include <memory>

namespace desktop {

/// Draws frames with OpenGL ES 3 into the context that is current when it is made and used: the window's or
/// an offscreen one. The game's picture fills a rectangle of the framebuffer (letterboxed); the rest is black.
/// The High pipeline adds a shadow map and 4x multisampling.
class GlBackend final : public eng::RenderBackend {
public:
    /// Needs a current OpenGL ES 3 context; throws std::runtime_error with one line when there is none.
    GlBackend();
    ~GlBackend() override;

    /// Where frames go: a framebuffer object (0 for the window), its size in pixels, and the rectangle inside
    /// it, origin bottom left, that the game's picture fills.
    void SetTarget(unsigned framebuffer, eng::Vec2 framebufferSize, eng::Rect viewport);

    void Render(const eng::RenderFrame& frame) override;
    /// The game's rectangle of the last frame.
    bool ReadPixels(eng::ImageData& out) override;

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    const Stats& LastStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace desktop
