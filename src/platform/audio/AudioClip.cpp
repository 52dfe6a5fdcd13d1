/*
 * Turns the bytes of a packaged sound, or a function of time, into a clip of interleaved float
 * samples. Load fetches the resource and logs a failure, Decode picks a parser from the leading
 * bytes, and both parsers hand their samples to the constructor. A failed decode comes back as a
 * null clip with the reason in `error`.
 */
#include "platform/audio/AudioClip.h"

#include "platform/scene/Log.h"
#include "platform/storage/Resources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// Assembles the value byte by byte, so neither the host's byte order nor the alignment of `p`
// matters. The caller must have checked that four bytes are there.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

AudioClip::Ref DecodeWav(std::string name, const std::vector<uint8_t>& b, std::string& error) {
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Chunks after the RIFF header, each padded to an even size.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le32(&b[at + 4]);
        const uint8_t* body = &b[at + 8];
        // The chunk's size comes from the file and may claim more than is left, so reads are
        // checked against this as well.
        size_t available = b.size() - at - 8;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && available >= 16) {
            format = Le16(body);
            channels = Le16(body + 2);
            rate = int(Le32(body + 4));
            bits = Le16(body + 14);
            // The extensible form keeps the real encoding in the first two bytes of its
            // sub-format, at offset 24, hence the need for 26 bytes.
            if (format == 0xFFFE && size >= 26 && available >= 26) format = Le16(body + 24);  // extensible
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            data = body;
            dataSize = std::min<size_t>(size, available);  // a cut-off file keeps what arrived
        }
        // The pad byte is not counted in the size: a chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size_t(size) + (size & 1);
    }
    // Without a "fmt " chunk channels and rate are still 0, so that case ends here too. Channels
    // must not be 0, because the sample count below divides by it.
    if (!data || channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
        error = "not a playable WAV file";
        return nullptr;
    }
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floats = format == 3 && bits == 32;
    if (!pcm && !floats) {
        error = "WAV encoding " + std::to_string(format) + " at " + std::to_string(bits) + " bits is not supported";
        return nullptr;
    }
    size_t bytes = size_t(bits / 8);
    // Rounds down to whole frames: 1003 bytes of 16-bit stereo are 501 samples, of which 500 are
    // kept.
    size_t count = dataSize / bytes / size_t(channels) * size_t(channels);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * bytes;
        switch (bits) {
            case 8:
                // 8-bit WAV is unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992.
                samples[i] = (float(s[0]) - 128.0f) / 128.0f;
                break;
            case 16:
                samples[i] = float(int16_t(Le16(s))) / 32768.0f;
                break;
            case 24:
                // The three bytes fill the top of a 32-bit word, so that the shift back down
                // extends the sign: FF FF FF becomes 0xFFFFFF00, then -1.
                samples[i] =
                    float(int32_t(uint32_t(s[0]) << 8 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 24) >> 8) / 8388608.0f;
                break;
            default:
                if (floats) {
                    uint32_t u = Le32(s);
                    float f;
                    std::memcpy(&f, &u, 4);
                    // One NaN or infinity would spoil every sum it is mixed into, so it becomes
                    // silence.
                    samples[i] = std::isfinite(f) ? f : 0.0f;
                } else {
                    samples[i] = float(int32_t(Le32(s))) / 2147483648.0f;
                }
        }
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), rate, channels);
}

AudioClip::Ref DecodeOgg(std::string name, const std::vector<uint8_t>& b, std::string& error) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    // The decoder allocates `output` with malloc and this function owns it, so both ways out free
    // it. The count returned is per channel, and negative on failure.
    int frames = stb_vorbis_decode_memory(b.data(), int(b.size()), &channels, &rate, &output);
    if (frames < 0 || !output || channels < 1) {
        std::free(output);
        error = "not a playable OGG Vorbis file";
        return nullptr;
    }
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(output[i]) / 32768.0f;
    std::free(output);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), rate, channels);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : m_name(std::move(name)),
      m_samples(std::move(samples)),
      m_sampleRate(sampleRate),
      m_channels(std::max(channels, 1)) {
    // Uses the member, already raised to at least 1, and not the parameter, which may be 0 or
    // less.
    if (m_samples.empty()) m_samples.assign(size_t(m_channels), 0.0f);  // one silent frame: never an empty clip
}

AudioClip::Ref AudioClip::Decode(std::string name, const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0)
        return DecodeWav(std::move(name), bytes, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(std::move(name), bytes, error);
    error = "neither a WAV nor an OGG file";
    return nullptr;
}

AudioClip::Ref AudioClip::Load(std::string_view resourceName) {
    auto bytes = Resources::Bytes(resourceName);
    if (!bytes) {
        Log::Error("sound \"{}\" is not packaged", resourceName);
        return nullptr;
    }
    std::string error;
    Ref clip = Decode(std::string(resourceName), *bytes, error);
    if (!clip) Log::Error("sound \"{}\": {}", resourceName, error);
    return clip;
}

AudioClip::Ref AudioClip::Synthesize(std::string name, float seconds, const std::function<float(float)>& wave,
                                     int sampleRate) {
    // Drops a fraction of a frame: 0.5 s at 44100 gives 22050. A negative length gives none, and
    // the constructor then adds its silent frame.
    size_t frames = size_t(std::max(0.0f, seconds) * float(sampleRate));
    std::vector<float> samples(frames);
    // Time is worked out from the index each round, so rounding errors do not add up over a long
    // clip.
    for (size_t i = 0; i < frames; ++i) samples[i] = std::clamp(wave(float(double(i) / sampleRate)), -1.0f, 1.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate, 1);
}

}  // namespace eng
