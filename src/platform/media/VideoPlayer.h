#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/media/VideoDecoder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace eng {

class AudioSource;

/// Where a video's sound goes.
enum class VideoAudioOutput {
    None,         ///< silent
    Direct,       ///< through an audio source the player keeps on its own object
    AudioSource,  ///< through `targetAudioSource`
};

/// Plays a local video file into a texture that UI images and materials can show, with its sound through the
/// engine's audio. Opening runs on a worker, so a slow or broken file never holds a frame up; whoever waits
/// on a player hears either prepareCompleted or errorReceived. Pictures follow real time, like sound: a
/// paused game (time scale 0) does not stop a video, Pause does.
class VideoPlayer : public Component {
public:
    // Authored.
    std::string url;          ///< a local file path
    bool playOnAwake = true;  ///< plays when first enabled with a file
    int loopCount = 0;        ///< times it starts again after the first play; negative: for ever
    VideoAudioOutput audioOutputMode = VideoAudioOutput::Direct;
    Ref<eng::AudioSource> targetAudioSource;  ///< for VideoAudioOutput::AudioSource
    float playbackSpeed = 1;

    /// Raised once the file is open and its first picture is in Texture().
    Event<VideoPlayer&> prepareCompleted;
    /// Raised at the end of every play, looped ones too.
    Event<VideoPlayer&> loopPointReached;
    /// Raised when the file cannot be opened or decoded (a missing decoding module too); the player stops.
    Event<VideoPlayer&, const std::string&> errorReceived;

    /// Opens `url` on a worker; nothing when it is open or opening already.
    void Prepare();
    /// Plays from where it stands, preparing first when needed; after the last loop, from the start.
    void Play();
    void Pause();
    /// Stops, closes the file and forgets the picture; the next Play opens it again.
    void Stop();

    bool IsPrepared() const { return m_decoder != nullptr; }
    /// Playing or waiting to play once prepared; false when paused, stopped, failed or after the last loop.
    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return m_paused; }
    /// The last error, or empty.
    const std::string& Error() const { return m_error; }

    /// The current picture; 0 until prepared. It keeps the last picture after the end.
    TextureId Texture() const { return m_texture; }
    int Width() const { return m_info.width; }
    int Height() const { return m_info.height; }
    /// Index of the picture shown in this play, from 0.
    int64_t Frame() const { return m_frame; }
    int64_t FrameCount() const { return m_info.frameCount; }
    double FrameRate() const { return m_info.frameRate; }
    double Length() const { return m_info.duration; }  ///< seconds
    double Time() const { return m_clock; }            ///< seconds into this play
    int AudioTrackCount() const { return m_info.audioTracks; }

    /// Sound track switches: a track that is off is not decoded; a muted one keeps its time, silent.
    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const { return track == 0 && m_trackEnabled; }
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const { return track == 0 && m_trackMuted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Opening;
    Routine Open(std::shared_ptr<Opening> opening);
    void Fail(const std::string& error);
    void Show();
    void StartSound();
    eng::AudioSource* Sound();
    void Release();

    std::unique_ptr<VideoDecoder> m_decoder;
    std::shared_ptr<Opening> m_opening;  // the worker's job while it opens
    VideoInfo m_info;
    TextureId m_texture = 0;
    ImageData m_image;
    AudioClip::Ref m_clip;
    Ref<eng::AudioSource> m_directSource;
    std::string m_error;
    double m_clock = 0;               // seconds into this play
    std::optional<double> m_pending;  // presentation time of a decoded picture not yet due
    int64_t m_frame = 0;
    int m_plays = 0;  // plays ended since Play started from the beginning
    bool m_playing = false;
    bool m_paused = false;
    bool m_soundStarted = false;
    bool m_trackEnabled = true;
    bool m_trackMuted = false;
    bool m_awakePlayed = false;
};

}  // namespace eng
