/*
 * Gives one component its controls over the audio system, which holds the voices. Play keeps the
 * id of its voice, and pausing and asking go through that id. Stopping goes by source instead and
 * so reaches the one-shots too.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

namespace eng {
namespace {
// Stopping and asking need no system: without one nothing plays. (Asking Get would add one, even while the
// engine is being torn down.)
AudioSystem* Existing() { return Engine::Exists() ? Engine::Get().GetSystem<AudioSystem>() : nullptr; }
}  // namespace

void AudioSource::Play(uint64_t delaySamples) {
    AudioSystem& system = AudioSystem::Get();
    // False leaves the one-shots running. The old voice goes even when there is no clip to start.
    if (m_voice) system.Stop(*this, false);
    m_voice = 0;
    m_paused = false;
    if (clip) m_voice = system.Start(*this, clip, delaySamples, 1, false);
}

void AudioSource::PlayOneShot(AudioClip::Ref oneShot, float volumeScale) {
    // The id is not kept, so Pause, IsPlaying and Time do not cover one-shots.
    if (oneShot) AudioSystem::Get().Start(*this, std::move(oneShot), 0, volumeScale, true);
}

void AudioSource::Stop() {
    if (AudioSystem* system = Existing()) system->Stop(*this, true);
    m_voice = 0;
    m_paused = false;
}

void AudioSource::Pause() {
    // The id stays set after a clip has run out; the system then finds no such voice and does
    // nothing.
    if (!m_voice) return;
    m_paused = true;
    if (AudioSystem* system = Existing()) system->SetPaused(m_voice, true);
}

void AudioSource::UnPause() {
    if (!m_voice) return;
    m_paused = false;
    if (AudioSystem* system = Existing()) system->SetPaused(m_voice, false);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = Existing();
    return m_voice && !m_paused && system && system->IsPlaying(m_voice);
}

float AudioSource::Time() const {
    AudioSystem* system = Existing();
    return m_voice && system ? system->Time(m_voice) : 0.0f;
}

void AudioSource::PlayClipAtPoint(AudioClip::Ref clip, Vec3 position, float volume) {
    if (!clip) return;
    Object& object = Object::Create("One shot audio");
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    // Advance reads this when the voice ends, and destroys the object.
    source.m_destroyWhenDone = true;
    source.Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake && !m_awakePlayed) {
        // Not reset afterwards, so enabling the source again does not replay the clip.
        m_awakePlayed = true;
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
