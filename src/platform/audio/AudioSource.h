#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace eng {

class AudioMixerGroup;

/// Plays clips from its object: one clip at a time through Play, any number of one-shots over it, all into
/// its mixer group. Sound runs on real time: the time scale does not slow it.
class AudioSource : public Component {
public:
    // Authored.
    AudioClip::Ref clip;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< speed and pitch together; also of the one-shots playing
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;           ///< plays the clip when first enabled
    AudioMixerGroup* output = nullptr;  ///< null plays outside the mixer

    /// Plays the clip from its start after `delaySamples` samples at 44100 Hz, replacing what Play started.
    void Play(uint64_t delaySamples = 0);
    /// Plays a clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(AudioClip::Ref oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    /// The clip started by Play is playing (or waiting out its delay), and not paused.
    bool IsPlaying() const;
    /// Seconds into the clip started by Play.
    float Time() const;

    /// Plays a clip once from a temporary object at `position`, outside the mixer; the object goes when done.
    static void PlayClipAtPoint(AudioClip::Ref clip, Vec3 position, float volume = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    uint64_t m_voice = 0;  // the clip of Play; 0 for none
    bool m_paused = false;
    bool m_destroyWhenDone = false;
    bool m_awakePlayed = false;
};

}  // namespace eng
