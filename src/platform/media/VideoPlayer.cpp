/*
 * Plays a video by opening it on a worker and then decoding pictures against its own clock in
 * OnFrame. Prepare starts the coroutine Open, which takes over the worker's results, shows the
 * first picture and starts the sound if Play was called meanwhile. Decoded pictures go to one
 * texture through Show, while the sound track plays as a clip on an audio source. Stop, Fail and
 * OnDestroy all go through Release, which also makes an unfinished opening give up.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/media/VideoDecoders.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace eng {

namespace {
constexpr int kSoundRate = 44100;
}

/// The worker's side of opening: it touches nothing but this.
struct VideoPlayer::Opening {
    std::string path;
    bool decodeSound = true;
    std::unique_ptr<VideoDecoder> decoder;
    // The first picture is decoded while opening, so a file without any fails here and not during
    // playback.
    ImageData first;
    std::vector<float> sound;
    std::string error;
    // Kept apart from error because a broken sound track does not stop the pictures from playing.
    std::string soundError;

    void Run() {
        decoder = VideoDecoders::Open(path, error);
        if (!decoder) return;
        double seconds = 0;
        if (!decoder->Next(seconds, error)) {
            if (error.empty()) error = "the file holds no pictures";
            decoder.reset();
            return;
        }
        decoder->Picture(first);
        if (decodeSound && decoder->Info().audioTracks > 0) sound = decoder->DecodeAudio(kSoundRate, soundError);
    }
};

void VideoPlayer::Prepare() {
    // Repeated calls are harmless: an open video or one still opening is left alone.
    if (m_decoder || m_opening) return;
    m_error.clear();
    if (url.empty()) {
        Fail("no file to play");
        return;
    }
    m_opening = std::make_shared<Opening>();
    m_opening->path = url;
    // Decided once for each opening: if sound is off at this moment the track is not decoded, and
    // the clip stays empty until the video is opened again.
    m_opening->decodeSound = m_trackEnabled && audioOutputMode != VideoAudioOutput::None;
    StartRoutine(Open(m_opening));
}

Routine VideoPlayer::Open(std::shared_ptr<Opening> opening) {
    // The lambda holds its own share of the opening, so the data outlives a Stop during the work.
    co_await OnWorker([opening] { opening->Run(); });
    // Comparing the pointers also catches a Stop followed by a new Prepare: the older result is
    // dropped and the newer opening stays in charge.
    if (opening != m_opening) co_return;  // stopped while it opened
    m_opening.reset();
    if (!opening->decoder) {
        Fail(opening->error);
        co_return;
    }
    if (!opening->soundError.empty()) Log::Warning("video {} plays silent: {}", url, opening->soundError);
    m_decoder = std::move(opening->decoder);
    m_info = m_decoder->Info();
    m_image = std::move(opening->first);
    m_clip =
        opening->sound.empty() ? nullptr : std::make_shared<AudioClip>(url, std::move(opening->sound), kSoundRate, 2);
    m_clock = 0;
    // The first picture is already decoded, so counting starts at 0 here; after a rewind it starts
    // at -1, because OnFrame adds one for each picture it takes.
    m_frame = 0;
    m_pending.reset();
    Show();
    // Play during the opening only sets the flag; the sound has to wait for the clip made above.
    if (m_playing) StartSound();
    prepareCompleted.Raise(*this);
}

void VideoPlayer::Play() {
    if (m_playing) return;
    m_playing = true;
    if (m_paused) {
        m_paused = false;
        if (eng::AudioSource* source = m_soundStarted ? Sound() : nullptr)
            source->UnPause();
        else if (m_decoder && m_clock == 0)
            StartSound();  // paused while it opened
        return;
    }
    // Open picks up m_playing when it finishes, so nothing more is needed here.
    if (m_opening) return;
    if (!m_decoder) {
        m_plays = 0;
        Prepare();
        return;
    }
    if (m_plays > 0) {  // played to its end: from the start again
        std::string error;
        if (!m_decoder->Rewind(error)) {
            Fail(error);
            return;
        }
        // Both the clock and the pending time belong to the finished run; left in place they would
        // put the restarted pictures out of step.
        m_plays = 0;
        m_clock = 0;
        m_frame = -1;
        m_pending.reset();
    }
    StartSound();
}

void VideoPlayer::Pause() {
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
    if (eng::AudioSource* source = m_soundStarted ? Sound() : nullptr) source->Pause();
}

void VideoPlayer::Stop() {
    // Closes the file, so the next Play opens it again from the start. The texture stays and keeps
    // the last picture shown.
    Release();
    m_playing = false;
    m_paused = false;
    m_plays = 0;
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (track != 0) return;
    m_trackEnabled = enabled;
    // Enabling the track again does not start it at once; the next StartSound does, for example at
    // a loop.
    if (!enabled && m_soundStarted) {
        if (eng::AudioSource* source = Sound()) source->Stop();
        m_soundStarted = false;
    }
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track != 0) return;
    // Remembered as well as applied, because the direct source may not exist until Sound creates
    // it.
    m_trackMuted = mute;
    if (m_directSource) m_directSource->mute = mute;
}

void VideoPlayer::OnEnable() {
    // Happens once in the component's life; an enable while url is still empty does not use up the
    // chance.
    if (playOnAwake && !m_awakePlayed && !url.empty()) {
        m_awakePlayed = true;
        Play();
    }
}

void VideoPlayer::OnDisable() {
    // An audio source stops when its object goes inactive and cannot start again mid-clip, so a video
    // switched off and on again plays on silent until its next loop.
    m_soundStarted = false;
}

void VideoPlayer::OnFrame() {
    if (!m_playing || !m_decoder) return;
    // Unscaled time keeps the video running at its own speed when game time is slowed or stopped.
    m_clock += double(Time::UnscaledDelta()) * playbackSpeed;
    bool changed = false;
    for (;;) {
        // m_pending is the time of a picture that is decoded but not yet due. It is kept between
        // frames, so Next is not called again before that picture has been taken.
        if (!m_pending) {
            double seconds = 0;
            std::string error;
            if (!m_decoder->Next(seconds, error)) {
                // Pictures taken earlier in this same frame still have to reach the texture before
                // the end is handled.
                if (changed) Show();
                if (!error.empty()) {
                    Fail(error);
                    return;
                }
                ++m_plays;
                // loopCount counts the repeats after the first run: 0 plays once, 2 plays three
                // times, and a negative value repeats without end.
                if (loopCount < 0 || m_plays <= loopCount) {
                    if (!m_decoder->Rewind(error)) {
                        Fail(error);
                        return;
                    }
                    m_clock = 0;
                    m_frame = -1;
                    StartSound();
                } else {
                    m_playing = false;
                }
                // Raised at each end, the final one included, and only after the state is settled,
                // so a handler may call Play or Stop.
                loopPointReached.Raise(*this);
                return;
            }
            m_pending = seconds;
        }
        // The small tolerance lets a picture through when the summed clock falls short of its time
        // by rounding alone.
        if (*m_pending > m_clock + 1e-6) break;
        // Every due picture is converted, as the decoder keeps only the last one; at most one a frame in
        // steady play.
        m_decoder->Picture(m_image);
        m_pending.reset();
        ++m_frame;
        changed = true;
    }
    if (changed) Show();
}

void VideoPlayer::OnDestroy() {
    Release();
    if (m_texture) Textures::Destroy(m_texture);
    m_texture = 0;
}

void VideoPlayer::Fail(const std::string& error) {
    m_error = error.empty() ? "cannot play the video" : error;
    Log::Warning("video {}: {}", url, m_error);
    // Runs after m_error is stored, and before the event, so handlers find the player already
    // stopped and closed.
    Release();
    m_playing = false;
    m_paused = false;
    errorReceived.Raise(*this, m_error);
}

void VideoPlayer::Show() {
    // An empty picture leaves the texture as it was.
    if (m_image.width <= 0 || m_image.height <= 0) return;
    if (m_texture)
        Textures::Update(m_texture, m_image);
    else
        m_texture = Textures::Create(m_image);
}

void VideoPlayer::StartSound() {
    // Cleared first, so each early return leaves the player marked as silent.
    m_soundStarted = false;
    if (!m_clip || !m_trackEnabled) return;
    eng::AudioSource* source = Sound();
    if (!source) return;
    source->clip = m_clip;
    // The source must not loop by itself: OnFrame restarts the sound together with the pictures,
    // which keeps the two in step.
    source->loop = false;
    source->pitch = playbackSpeed;
    source->Play();
    m_soundStarted = true;
}

// Finds the source for the current output mode and creates the direct one on first use. The result
// can be null, so callers check it.
eng::AudioSource* VideoPlayer::Sound() {
    switch (audioOutputMode) {
        case VideoAudioOutput::None:
            return nullptr;
        case VideoAudioOutput::AudioSource:
            return targetAudioSource.Get();
        case VideoAudioOutput::Direct:
            if (!m_directSource) {
                eng::AudioSource& source = Owner().Add<eng::AudioSource>();
                source.mute = m_trackMuted;
                m_directSource = source;
            }
            return m_directSource.Get();
    }
    return nullptr;
}

void VideoPlayer::Release() {
    // Stops the source only if this player started it, as a target source may be playing something
    // else.
    if (m_soundStarted) {
        if (eng::AudioSource* source = Sound()) source->Stop();
    }
    m_soundStarted = false;
    // Open compares its opening with this pointer, so clearing it cancels the result of work still
    // running.
    m_opening.reset();
    m_decoder.reset();
    m_clip.reset();
    m_pending.reset();
    m_clock = 0;
    m_frame = 0;
}

}  // namespace eng
