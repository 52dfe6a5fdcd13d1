#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A sound held as 32-bit float samples in memory, interleaved by channel. Made from samples the game
/// synthesises or decoded from a packaged WAV (8, 16 or 32-bit PCM, or float) or OGG Vorbis file. Clips are
/// shared and never change once made.
class AudioClip {
public:
    using Ref = std::shared_ptr<const AudioClip>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

    /// Decodes a packaged resource; null, with an error line naming it, when it is missing or not a sound.
    static Ref Load(std::string_view resourceName);
    /// Decodes WAV or OGG bytes; null when they are neither (the reason in `error`).
    static Ref Decode(std::string name, const std::vector<uint8_t>& bytes, std::string& error);
    /// A mono clip of this many seconds whose sample at time t (seconds) is wave(t), in -1..1.
    static Ref Synthesize(std::string name, float seconds, const std::function<float(float)>& wave,
                          int sampleRate = 44100);

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    /// Frames: one sample of every channel.
    int64_t Frames() const { return int64_t(m_samples.size()) / m_channels; }
    float Length() const { return float(double(Frames()) / m_sampleRate); }  ///< seconds
    /// Sample of a channel at a frame; channels beyond the clip's repeat its last one (mono plays on both).
    float Sample(int64_t frame, int channel) const {
        return m_samples[size_t(frame * m_channels + (channel < m_channels ? channel : m_channels - 1))];
    }

private:
    std::string m_name;
    std::vector<float> m_samples;
    int m_sampleRate;
    int m_channels;
};

}  // namespace eng
