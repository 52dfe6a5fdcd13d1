/*
 * Plays clips on channels made from the mixer's groups and keeps the player's sound switches in
 * step with mixer snapshots. A request goes from the manager, which checks the clip and finds the
 * channel, to the channel, which drives its audio source; without a channel the clip is played on
 * its own. Muting works on the mixer and not on the sources, so adverts can silence everything and
 * the switches can restore it without touching a channel. Initialise must come first, after the
 * core access is registered if saved switches are to be read.
 */
#include "core/audio/AudioManager.h"

#include "ads/AdEvents.h"
#include "core/facade/AnalyticsEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/singletons/CoroutineHelper.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace core {

// Compares the name with a table of member pointers, so a new clip field needs its own row here to
// be found. The result points into this list and lives only as long as the list does.
const AudioClipReference* AudioSoundList::Find(std::string_view name) const {
    struct Entry {
        std::string_view name;
        const AudioClipReference AudioSoundList::* field;
    };
    static const Entry kEntries[] = {
        {"Example", &AudioSoundList::Example},
        {"ButtonPositive", &AudioSoundList::ButtonPositive},
        {"ButtonNegative", &AudioSoundList::ButtonNegative},
        {"AutoButton", &AudioSoundList::AutoButton},
        {"MusicMain", &AudioSoundList::MusicMain},
        {"MusicMenu", &AudioSoundList::MusicMenu},
        {"UpgradeButton", &AudioSoundList::UpgradeButton},
        {"Talk", &AudioSoundList::Talk},
        {"NewRecord", &AudioSoundList::NewRecord},
        {"PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins},
        {"PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward},
        {"PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked},
        {"ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit},
        {"CoinWidgetTallyUp", &AudioSoundList::CoinWidgetTallyUp},
        {"CoinWidgetTallyDown", &AudioSoundList::CoinWidgetTallyDown},
    };
    for (const auto& e : kEntries)
        if (e.name == name) return &(this->*e.field);
    return nullptr;
}

// --- channel ---

void AudioChannel::Init(eng::AudioMixerGroup* group) {
    m_audioMixerGroup = group;
    auto& source = Owner().Add<eng::AudioSource>();
    source.output = group;
    m_audioSource = &source;
}

void AudioChannel::Play(const AudioClipReference& clip, uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    eng::AudioSource* source = m_audioSource.Get();
    if (!clip.audioClip || !source) return;
    // Without `force`, a busy channel drops the new clip before anything of the current one, its
    // callback included, is changed.
    if (source->IsPlaying() && !force) return;
    source->clip = clip.audioClip;
    source->pitch = pitch;
    m_callback = std::move(callback);
    // The clip's own volume is scaled by the channel's: 0.5 on a channel at 0.8 plays at 0.4.
    source->volume = clip.volume * m_baseVolume;
    source->loop = looping;
    StartRoutine(CallbackAfter(clip.audioClip->Length()));
    source->Play(delay);
}

eng::Routine AudioChannel::CallbackAfter(float seconds) {
    co_await eng::Seconds(seconds);
    // Callers may leave the callback empty, in which case the wait just ends.
    if (m_callback) m_callback();
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    eng::AudioSource* source = m_audioSource.Get();
    if (!clip.audioClip || !source) return;
    // Leaves the source's clip, volume and looping alone, so what the channel is already playing
    // goes on beneath the one-shot.
    source->PlayOneShot(clip.audioClip, clip.volume * volume);
    source->pitch = pitch;
}

void AudioChannel::Stop() {
    if (auto* source = m_audioSource.Get()) source->Stop();
}

void AudioChannel::SetLooping(bool looping) {
    if (auto* source = m_audioSource.Get()) source->loop = looping;
}

// Moves the volume in a straight line, one step per frame: from 0.8 to 0 over 2 seconds, it stands
// at 0.6 after half a second. The source is fetched again at each step because it may be gone
// after a wait.
eng::Routine AudioChannel::Fade(float from, float to, float time, bool pauseAtEnd) {
    float elapsed = 0;
    while (elapsed < time) {
        if (auto* source = m_audioSource.Get())
            source->volume = from + (to - from) * std::clamp(elapsed / time, 0.0f, 1.0f);
        co_await eng::NextFrame();
        elapsed += eng::Time::Delta();
    }
    if (auto* source = m_audioSource.Get()) {
        // The loop ends as soon as the time is used up, without writing a last step, so the exact
        // target is set here.
        source->volume = to;
        if (pauseAtEnd) source->Pause();
    }
}

void AudioChannel::Pause(float time) {
    // Set before the source is checked, so the request is remembered even without a source.
    m_channelPaused = true;
    eng::AudioSource* source = m_audioSource.Get();
    if (!source) return;
    // Times too small to fade over pause at once and leave the volume as it is.
    if (std::fabs(time) < 1e-6f) {
        source->Pause();
        return;
    }
    // Ends an earlier fade first; otherwise two routines would write the same volume in each
    // frame.
    StopRoutine(m_pauseFn);
    m_pauseFn = StartRoutine(Fade(source->volume, 0, time, true));
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    eng::AudioSource* source = m_audioSource.Get();
    if (!source) return;
    if (std::fabs(time) < 1e-6f) {
        source->UnPause();
        return;
    }
    StopRoutine(m_pauseFn);
    // A fade-out that ran to its end left the volume at 0 and the source paused, so the source has
    // to resume before it can fade in. One that was cut short is still playing and simply rises
    // from where it stands.
    if (source->volume <= 0) source->UnPause();
    m_pauseFn = StartRoutine(Fade(source->volume, m_baseVolume, time, false));
}

// --- manager ---

AudioManager::~AudioManager() {
    // Takes back the three handlers that Initialise added; the events would otherwise call into a
    // destroyed manager.
    ads::AdEvents::AdStartedShow.Remove(this, &AudioManager::MuteForAdverts);
    ads::AdEvents::AdShown.Remove(this, &AudioManager::OnAdShown);
    ads::AdEvents::AdFailedShow.Remove(this, &AudioManager::UpdateChannels);
}

void AudioManager::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    ads::AdEvents::AdStartedShow.Add(this, &AudioManager::MuteForAdverts);
    ads::AdEvents::AdShown.Add(this, &AudioManager::OnAdShown);
    ads::AdEvents::AdFailedShow.Add(this, &AudioManager::UpdateChannels);
    // Without a delegate there are no channels and the switches keep their default of on. The
    // advert handlers stay connected, and they cope with a null delegate.
    if (!m_delegate) return;
    CreateChannels();
    if (auto* core = Zudorova::Core()) {
        // A switch that was never saved counts as on.
        m_musicEnabled = core->GetBool("MUSIC_ENABLED", true);
        m_sfxEnabled = core->GetBool("SFX_ENABLED", true);
    }
}

// Makes one persistent object per group, in the mixer's order. The index in m_channels is the
// public channel number, so the order of the groups must match the CHANNEL_ constants. A group
// called "Music" at index 1 gets the object name "Music Channel (1)".
void AudioManager::CreateChannels() {
    auto mixer = m_delegate->GetAudioMixer();
    if (!mixer) return;
    auto groups = mixer->FindMatchingGroups("");
    for (size_t i = 0; i < groups.size(); ++i) {
        eng::Object& object = eng::Object::Create(fmt::format("{} Channel ({})", groups[i]->Name(), i));
        object.KeepAcrossScenes();
        auto& channel = object.Add<AudioChannel>();
        channel.Init(groups[i]);
        m_channels.emplace_back(&channel);
    }
}

// Picks one of four snapshots from the two switches: music on and sound off gives the music
// snapshot. The result may be null, which UpdateChannels checks for.
eng::AudioMixerSnapshot* AudioManager::SwitchSnapshot() const {
    if (!m_delegate) return nullptr;
    if (m_musicEnabled && m_sfxEnabled) return m_delegate->GetAllSnapshot();
    if (m_musicEnabled) return m_delegate->GetMusicSnapshot();
    if (m_sfxEnabled) return m_delegate->GetSFXSnapshot();
    return m_delegate->GetNoneSnapshot();
}

void AudioManager::UpdateChannels() {
    // A transition time of 0 makes the change immediate.
    if (auto* snapshot = SwitchSnapshot()) snapshot->TransitionTo(0);
}

// Leaves both switches as they are, so UpdateChannels can bring back the player's choice once the
// advert has been shown or has failed.
void AudioManager::MuteForAdverts() {
    if (!m_delegate) return;
    if (auto* none = m_delegate->GetNoneSnapshot()) none->TransitionTo(0);
}

void AudioManager::Report(const char* system, bool enabled) {
    AnalyticsEvents::SendPlayerInteraction(system, 0, enabled ? 1 : 0);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // Must be stored before UpdateChannels, which picks the snapshot from the members.
    m_musicEnabled = enabled;
    UpdateChannels();
    if (auto* core = Zudorova::Core()) {
        // Both switches are written on each change, so save data holds the pair as it now stands.
        core->SetBool("MUSIC_ENABLED", m_musicEnabled);
        core->SetBool("SFX_ENABLED", m_sfxEnabled);
    }
    Report("Audio Music", enabled);
}

void AudioManager::SetSFXEnabled(bool enabled) {
    m_sfxEnabled = enabled;
    // Same order as for music: the snapshot is chosen from the value just stored.
    UpdateChannels();
    if (auto* core = Zudorova::Core()) {
        core->SetBool("MUSIC_ENABLED", m_musicEnabled);
        core->SetBool("SFX_ENABLED", m_sfxEnabled);
    }
    Report("Audio SFX", enabled);
}

const AudioSoundList* AudioManager::GetAudioSoundList() const {
    return m_delegate ? m_delegate->GetAudioSoundList() : nullptr;
}

// Numbers out of range, CHANNEL_ONESHOT (-1) among them, give null. Play and PlayOneShot take that
// as the sign to play the clip outside the channels.
AudioChannel* AudioManager::GetChannel(int channel) const {
    if (channel < 0 || size_t(channel) >= m_channels.size()) return nullptr;
    return m_channels[size_t(channel)].Get();
}

eng::AudioSource* AudioManager::GetAudioSourceForChannel(int channel) const {
    AudioChannel* c = GetChannel(channel);
    return c ? c->GetAudioSource() : nullptr;
}

void AudioManager::Play(const AudioClipReference* clip, int channel, uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    // A null clip is accepted and ignored, so the result of a failed Find can be passed straight
    // in. When no channel is found, only the clip goes on to PlayClipAtPoint; delay, looping,
    // pitch and callback do not.
    if (!clip || !clip->audioClip) return;
    if (AudioChannel* c = GetChannel(channel))
        c->Play(*clip, delay, force, looping, std::move(callback), pitch);
    else
        PlayClipAtPoint(clip, eng::Vec3(0));
}

void AudioManager::PlayOneShot(const AudioClipReference* clip, int channel, float volume, float pitch) {
    if (!clip || !clip->audioClip) return;
    if (AudioChannel* c = GetChannel(channel))
        c->PlayOneShot(*clip, volume, pitch);
    else
        PlayClipAtPoint(clip, eng::Vec3(0));
}

void AudioManager::PlayClipAtPoint(const AudioClipReference* clip, eng::Vec3) {
    // At the origin, at full volume and outside the mixer, as the SDK always played stray clips.
    if (clip && clip->audioClip) eng::AudioSource::PlayClipAtPoint(clip->audioClip, eng::Vec3(0), 1);
}

void AudioManager::Stop(int channel) {
    if (AudioChannel* c = GetChannel(channel)) c->Stop();
}

void AudioManager::SetLooping(int channel, bool looping) {
    if (AudioChannel* c = GetChannel(channel)) c->SetLooping(looping);
}

namespace {
// Takes the source as a Ref by value, since the routine outlives the call that started it. Time is
// added before the first write, so the first step already moves: from 1 to 0.5 over 1 second, a
// timer of 0.25 gives 0.875.
eng::Routine FadeVolume(eng::Ref<eng::AudioSource> source, float target, float time) {
    float start = source ? source->volume : 0;
    float timer = 0;
    while (timer < time) {
        timer += eng::Time::Delta();
        if (auto* s = source.Get()) s->volume = start + std::clamp(timer / time, 0.0f, 1.0f) * (target - start);
        co_await eng::NextFrame();
    }
    if (auto* s = source.Get()) s->volume = target;
}
}  // namespace

// Changes the source's volume and not the channel's base volume, so the next Play on the channel
// sets it anew from clip and base. The fade runs on the shared coroutine helper, as the manager is
// no scene component itself.
void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    eng::AudioSource* source = GetAudioSourceForChannel(channel);
    if (!source) return;
    if (time <= 0) {
        source->volume = volume;
        return;
    }
    CoroutineHelper::Instance()->Run(FadeVolume(eng::Ref<eng::AudioSource>(source), volume, time));
}

void AudioManager::PauseChannel(int channel, float time) {
    if (AudioChannel* c = GetChannel(channel)) c->Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    if (AudioChannel* c = GetChannel(channel)) c->Unpause(time);
}

}  // namespace core
