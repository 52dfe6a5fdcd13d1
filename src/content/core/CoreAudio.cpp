/*
 * Synthesizes the core's sounds from formulas, so no audio assets are read here, and hands them to
 * the audio plug-in together with its mixer. Three small generators turn a time in seconds into a
 * sample, and the sound list is filled from their clips.
 */
#include "content/core/CoreAudio.h"

#include "core/audio/AudioManager.h"

#include <cmath>

namespace content {
namespace {

using eng::AudioClip;

constexpr float kTau = 6.2831853f;

// A soft bell: a sine with a quick attack and an exponential tail.
AudioClip::Ref Blip(const char* name, float from, float to, float seconds) {
    return AudioClip::Synthesize(name, seconds, [from, to, seconds](float t) {
        float f = from + (to - from) * (t / seconds);
        // The attack reaches full level after 5 ms, which avoids a click at the start. Dividing by
        // the length makes the tail end at exp(-9), about 0.0001, for short and long clips alike.
        float envelope = std::min(1.0f, t * 200) * std::exp(-t * 9 / seconds);
        return 0.5f * envelope * std::sin(kTau * f * t);
    });
}

// Two notes a third apart, for happy moments.
AudioClip::Ref Chime(const char* name, float base, float seconds) {
    return AudioClip::Synthesize(name, seconds, [base, seconds](float t) {
        float e = std::min(1.0f, t * 150) * std::exp(-t * 5 / seconds);
        // The upper note joins after a quarter of the clip. With a base of 523 it sounds at about
        // 659, and both notes together peak below 0.7.
        float second = t > seconds * 0.25f ? std::sin(kTau * base * 1.26f * t) : 0;
        return 0.35f * e * (std::sin(kTau * base * t) + second);
    });
}

// A quiet, looping pad of three notes.
AudioClip::Ref Pad(const char* name, float root) {
    const float seconds = 8;
    // The loop has no audible seam as long as each note completes whole cycles in 8 seconds: a
    // root of 196 gives 1568, 2352 and 3136. A root that breaks this would click at each repeat.
    // The swell is also 0 at both ends.
    return AudioClip::Synthesize(name, seconds, [root, seconds](float t) {
        float swell = 0.5f - 0.5f * std::cos(kTau * t / seconds);
        return 0.08f * (0.6f + 0.4f * swell) *
               (std::sin(kTau * root * t) + 0.6f * std::sin(kTau * root * 1.5f * t) +
                0.4f * std::sin(kTau * root * 2.0f * t));
    });
}

}  // namespace

void BuildCoreAudio(core::AudioInterface& audio) {
    auto mixer = std::make_shared<eng::AudioMixer>("Mixer");
    eng::AudioMixerGroup& master = mixer->AddGroup("Master");
    eng::AudioMixerGroup& music = mixer->AddGroup("Music", &master);
    eng::AudioMixerGroup& sfx = mixer->AddGroup("SFX", &master);
    const float off = eng::AudioMixer::SILENT_DB;
    // Each snapshot sets both groups, so none depends on which was active before it. The master
    // group is left alone.
    audio.m_allSnapshot = &mixer->AddSnapshot("All", {{&music, 0}, {&sfx, 0}});
    audio.m_noneSnapshot = &mixer->AddSnapshot("None", {{&music, off}, {&sfx, off}});
    audio.m_musicSnapshot = &mixer->AddSnapshot("Music", {{&music, 0}, {&sfx, off}});
    audio.m_sfxSnapshot = &mixer->AddSnapshot("SFX", {{&music, off}, {&sfx, 0}});
    audio.m_audioMixer = mixer;

    core::AudioSoundList& list = audio.m_audioSoundList;
    list.Example = {Blip("Example", 660, 660, 0.15f)};
    list.ButtonPositive = {Blip("ButtonPositive", 620, 990, 0.12f), 0.8f};
    list.ButtonNegative = {Blip("ButtonNegative", 520, 330, 0.12f), 0.8f};
    list.AutoButton = {Blip("AutoButton", 880, 880, 0.08f), 0.6f};
    list.MusicMain = {Pad("MusicMain", 196), 0.6f};
    list.MusicMenu = {Pad("MusicMenu", 220), 0.6f};
    list.UpgradeButton = {Chime("UpgradeButton", 523, 0.35f)};
    list.Talk = {Blip("Talk", 300, 420, 0.1f), 0.6f};
    list.NewRecord = {Chime("NewRecord", 784, 0.7f)};
    list.PrizeBoxCoins = {Chime("PrizeBoxCoins", 1046, 0.3f)};
    list.PrizeBoxTopReward = {Chime("PrizeBoxTopReward", 659, 0.9f)};
    list.PrizeBoxKeyUnlocked = {Blip("PrizeBoxKeyUnlocked", 440, 1320, 0.25f)};
    list.ProgressRewardTargetHit = {Chime("ProgressRewardTargetHit", 880, 0.4f)};
    list.CoinWidgetTallyUp = {Blip("CoinWidgetTallyUp", 1200, 1500, 0.05f), 0.5f};
    list.CoinWidgetTallyDown = {Blip("CoinWidgetTallyDown", 900, 700, 0.05f), 0.5f};
}

}  // namespace content
