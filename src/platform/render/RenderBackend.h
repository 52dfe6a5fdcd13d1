#pragma once

#include "platform/render/DrawList2D.h"
#include "platform/render/RenderFrame.h"

namespace eng {

/// What draws frames: the GL backend on the desktop, NullBackend in tests and tools that need no pictures.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    /// The last frame's pixels, rows from the top; false when the backend keeps none.
    virtual bool ReadPixels(ImageData& out) { return false; }
};

/// Draws nothing and remembers how many frames it was given.
class NullBackend final : public RenderBackend {
public:
    void Render(const RenderFrame&) override { ++m_frames; }
    int Frames() const { return m_frames; }

private:
    int m_frames = 0;
};

}  // namespace eng
