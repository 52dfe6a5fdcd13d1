/*
 * Gives the rest of the program its audio calls as a thin layer over AudioManager. Calls are
 * forwarded with defaults suited to sound effects or music, and no state is kept here besides the
 * manager pointer. Rules about absent clips and unknown channels are therefore the manager's.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "core/facade/Zudorova.h"

namespace core {

/// The audio access: clips on channels, channel volumes and the player's two switches.
class Zudorova::AudioAccess {
public:
    // The manager is not owned and must outlive this object.
    explicit AudioAccess(AudioManager* manager) : m_audioManager(manager) {}

    /// Both play the clip on the channel (they differ only in name).
    void PlaySFX(const AudioClipReference* clip, uint64_t delay = 0, bool force = true, bool looping = false,
                 std::function<void()> callback = {}, int channel = AudioManager::CHANNEL_SFX, float pitch = 1) {
        // Since `force` defaults to true, a new clip replaces the one playing on that channel;
        // pass false to let the current one finish.
        m_audioManager->Play(clip, channel, delay, force, looping, std::move(callback), pitch);
    }
    void PlayMusic(const AudioClipReference* clip, uint64_t delay = 0, bool force = true, bool looping = false,
                   std::function<void()> callback = {}, int channel = AudioManager::CHANNEL_MUSIC, float pitch = 1) {
        m_audioManager->Play(clip, channel, delay, force, looping, std::move(callback), pitch);
    }
    void PlayOneShotSFX(const AudioClipReference* clip, float volume = 1, int channel = AudioManager::CHANNEL_SFX,
                        float pitch = 1) {
        m_audioManager->PlayOneShot(clip, channel, volume, pitch);
    }
    // A time of 0 sets the volume at once, without starting a fade.
    void SetChannelVolume(int channel, float volume) { m_audioManager->SetChannelVolumeInTime(channel, volume, 0); }
    void SetChannelVolumeInTime(int channel, float volume, float time) {
        m_audioManager->SetChannelVolumeInTime(channel, volume, time);
    }
    void Stop(int channel) { m_audioManager->Stop(channel); }
    // Null for a channel number outside the mixer's groups.
    AudioChannel* GetChannel(int channel) { return m_audioManager->GetChannel(channel); }
    // Null while the manager has no delegate.
    const AudioSoundList* GetAudioSoundList() const { return m_audioManager->GetAudioSoundList(); }
    bool SFXEnabled() const { return m_audioManager->SFXEnabled(); }
    // Also applies the mixer snapshot, saves both switches and reports the change.
    void SetSFXEnabled(bool enabled) { m_audioManager->SetSFXEnabled(enabled); }
    bool MusicEnabled() const { return m_audioManager->MusicEnabled(); }
    void SetMusicEnabled(bool enabled) { m_audioManager->SetMusicEnabled(enabled); }
    AudioManager* Manager() const { return m_audioManager; }

private:
    AudioManager* m_audioManager;
};

void InitialiseAudioZudorova(AudioManager* manager);

}  // namespace core
