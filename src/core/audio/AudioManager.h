#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// One clip with the volume it plays at.
struct AudioClipReference {
    eng::AudioClip::Ref audioClip;
    float volume = 1;
};

/// The named clips that the SDK, the kit and the game play.
struct AudioSoundList {
    AudioClipReference Example, ButtonPositive, ButtonNegative, AutoButton, MusicMain, MusicMenu, UpgradeButton, Talk,
        NewRecord, PrizeBoxCoins, PrizeBoxTopReward, PrizeBoxKeyUnlocked, ProgressRewardTargetHit, CoinWidgetTallyUp,
        CoinWidgetTallyDown;
    /// A clip by its field's name; null for an unknown name.
    const AudioClipReference* Find(std::string_view name) const;
};

/// One playback channel: a source routed to one mixer group.
class AudioChannel : public BaseBehaviour {
public:
    void Init(eng::AudioMixerGroup* group);
    /// Drops the clip when the source plays and `force` is false; the callback runs after the clip's length
    /// (scaled time), whether it loops or was stopped.
    void Play(const AudioClipReference& clip, uint64_t delay, bool force, bool looping, std::function<void()> callback,
              float pitch);
    void PlayOneShot(const AudioClipReference& clip, float volume, float pitch);
    void Stop();
    void SetVolume(float volume) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }
    void SetLooping(bool looping);
    bool GetChannelPaused() const { return m_channelPaused; }
    eng::AudioSource* GetAudioSource() const { return m_audioSource.Get(); }
    eng::AudioMixerGroup* GetAudioMixerGroup() const { return m_audioMixerGroup; }
    void Pause(float time);
    void Unpause(float time);

private:
    eng::Routine CallbackAfter(float seconds);
    eng::Routine Fade(float from, float to, float time, bool pauseAtEnd);

    float m_baseVolume = 1;
    eng::Ref<eng::AudioSource> m_audioSource;
    std::function<void()> m_callback;
    eng::AudioMixerGroup* m_audioMixerGroup = nullptr;
    bool m_channelPaused = false;
    eng::RoutineHandle m_pauseFn;
};

/// The sound layer over the game's mixer: one channel per mixer group, the player's music and sound
/// switches kept in save data and expressed as mixer snapshots, silence while an advert shows, and volume
/// fades. Channel numbers index the mixer's groups: master, music, sound effects.
class AudioManager {
public:
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<eng::AudioMixer> GetAudioMixer() = 0;
        virtual eng::AudioMixerSnapshot* GetAllSnapshot() = 0;
        virtual eng::AudioMixerSnapshot* GetNoneSnapshot() = 0;
        virtual eng::AudioMixerSnapshot* GetMusicSnapshot() = 0;
        virtual eng::AudioMixerSnapshot* GetSFXSnapshot() = 0;
        virtual const AudioSoundList* GetAudioSoundList() = 0;
    };

    ~AudioManager();
    void Initialise(IDelegate* delegate);
    /// Applies the switches (the boot object's first frame).
    void Start() { UpdateChannels(); }

    bool MusicEnabled() const { return m_musicEnabled; }
    bool SFXEnabled() const { return m_sfxEnabled; }
    /// Store, apply, save and report the new switch.
    void SetMusicEnabled(bool enabled);
    void SetSFXEnabled(bool enabled);
    const AudioSoundList* GetAudioSoundList() const;

    void Play(const AudioClipReference* clip, int channel, uint64_t delay = 0, bool force = true, bool looping = false,
              std::function<void()> callback = {}, float pitch = 1);
    void PlayOneShot(const AudioClipReference* clip, int channel, float volume = 1, float pitch = 1);
    void PlayClipAtPoint(const AudioClipReference* clip, eng::Vec3 position);
    void Stop(int channel);
    void SetLooping(int channel, bool looping);
    AudioChannel* GetChannel(int channel) const;
    eng::AudioSource* GetAudioSourceForChannel(int channel) const;
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);
    size_t ChannelCount() const { return m_channels.size(); }

    /// The snapshot of the current switches.
    eng::AudioMixerSnapshot* SwitchSnapshot() const;

private:
    void CreateChannels();
    void UpdateChannels();
    void MuteForAdverts();
    void OnAdShown(const std::string& location) { UpdateChannels(); }
    void Report(const char* system, bool enabled);

    IDelegate* m_delegate = nullptr;
    std::vector<eng::Ref<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

/// The audio plug-in on the boot object: the game's mixer, its four snapshots and the sound list.
class AudioInterface : public eng::Component, public AudioManager::IDelegate {
public:
    // Authored.
    std::shared_ptr<eng::AudioMixer> m_audioMixer;
    eng::AudioMixerSnapshot* m_allSnapshot = nullptr;
    eng::AudioMixerSnapshot* m_noneSnapshot = nullptr;
    eng::AudioMixerSnapshot* m_musicSnapshot = nullptr;
    eng::AudioMixerSnapshot* m_sfxSnapshot = nullptr;
    AudioSoundList m_audioSoundList;

    std::shared_ptr<eng::AudioMixer> GetAudioMixer() override { return m_audioMixer; }
    eng::AudioMixerSnapshot* GetAllSnapshot() override { return m_allSnapshot; }
    eng::AudioMixerSnapshot* GetNoneSnapshot() override { return m_noneSnapshot; }
    eng::AudioMixerSnapshot* GetMusicSnapshot() override { return m_musicSnapshot; }
    eng::AudioMixerSnapshot* GetSFXSnapshot() override { return m_sfxSnapshot; }
    const AudioSoundList* GetAudioSoundList() override { return &m_audioSoundList; }
};

}  // namespace core
