#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class AudioMixer;
class AudioSource;

/// Mixes what the audio sources play. Their timeline runs on the main thread, frame by frame in real time,
/// so that a game without a sound device (tests, the rig, a machine without one) behaves exactly as one with
/// it and simply stays silent; a device pulls the mixed samples from its own thread.
class AudioSystem : public EngineSystem {
public:
    /// Null output: silence.
    explicit AudioSystem(std::unique_ptr<AudioOutput> output = nullptr);
    ~AudioSystem() override;

    /// The engine's audio system, added (silent) when missing.
    static AudioSystem& Get();

    /// Mixers whose transitions move on each frame; content registers the game's.
    void AddMixer(std::shared_ptr<AudioMixer> mixer);

    /// Mixes `frames` stereo frames at the output's rate (the device's thread; tests call it directly).
    void Render(float* stereo, int frames);
    int OutputRate() const { return m_rate; }
    /// Voices playing now, one-shots included.
    size_t VoiceCount() const;

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& component) override;
    void OnTeardown() override;

    // For AudioSource.
    uint64_t Start(AudioSource& source, AudioClip::Ref clip, uint64_t delaySamples, float volumeScale, bool oneShot);
    void Stop(AudioSource& source, bool oneShotsToo);
    void SetPaused(uint64_t voice, bool paused);
    bool IsPlaying(uint64_t voice) const;
    float Time(uint64_t voice) const;

private:
    struct Voice {
        uint64_t id;
        AudioSource* source;
        AudioClip::Ref clip;
        bool oneShot;
        float volumeScale;
        double delay;     // seconds left before it starts
        double position;  // clip frames, on the game's timeline
        double cursor;    // clip frames, as far as the device has mixed
        bool paused = false;
        // As the last frame left them, for the device's thread.
        float gain = 0, pitch = 1;
        bool loop = false;
    };
    void Advance(float seconds);
    void Refresh(Voice& voice) const;
    const Voice* Find(uint64_t id) const;

    std::unique_ptr<AudioOutput> m_output;
    int m_rate = 44100;
    mutable std::mutex m_mutex;  // the voices, between the main thread and the device's
    std::vector<Voice> m_voices;
    std::vector<std::shared_ptr<AudioMixer>> m_mixers;
    uint64_t m_nextId = 1;
};

}  // namespace eng
