#pragma once

#include "platform/render/DrawList2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// What an opened video holds.
struct VideoInfo {
    int width = 0;  ///< pixels of the pictures the decoder hands out
    int height = 0;
    double frameRate = 0;    ///< frames a second, as the file declares it
    double duration = 0;     ///< seconds; 0 when the file does not say
    int64_t frameCount = 0;  ///< estimated from duration and rate; 0 when unknown
    int audioTracks = 0;     ///< sound tracks the file carries
};

/// One video file opened for decoding, front to back, picture by picture: what a media module hands the
/// video player. Not thread-safe; the player uses it from one thread at a time.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual const VideoInfo& Info() const = 0;
    /// Decodes the next picture and gives its presentation time in seconds from the start. False at the end
    /// of the stream, and on a decoding error, which then fills `error`.
    virtual bool Next(double& seconds, std::string& error) = 0;
    /// The picture that Next decoded last, as RGBA8 at the video's size.
    virtual void Picture(ImageData& image) = 0;
    /// Goes back to the first picture.
    virtual bool Rewind(std::string& error) = 0;
    /// The whole first sound track, interleaved stereo floats at `sampleRate`; empty without one, or when it
    /// cannot be decoded (then `error` says why).
    virtual std::vector<float> DecodeAudio(int sampleRate, std::string& error) = 0;
};

/// What a media module exports under the name kVideoModuleEntry.
struct VideoModuleApi {
    int version = 0;  ///< kVideoModuleVersion of the build that made the module
    /// Opens a local file; null, with the reason in `error`, when it is missing or no video.
    std::unique_ptr<VideoDecoder> (*open)(const std::string& path, std::string& error) = nullptr;
};

inline constexpr int kVideoModuleVersion = 1;
inline constexpr const char* kVideoModuleEntry = "pellomar_video_module";

}  // namespace eng
