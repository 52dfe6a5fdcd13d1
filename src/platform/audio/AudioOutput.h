#pragma once

#include <functional>

namespace eng {

/// A sound device: it calls the renderer from its own thread for interleaved stereo float frames.
class AudioOutput {
public:
    using Renderer = std::function<void(float* stereo, int frames)>;
    virtual ~AudioOutput() = default;
    virtual int SampleRate() const = 0;
    /// Starts pulling frames; the renderer stays valid until the output is destroyed.
    virtual void Start(Renderer render) = 0;
};

}  // namespace eng
