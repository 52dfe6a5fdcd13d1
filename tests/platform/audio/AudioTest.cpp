/*
 * Tests sound from decoding bytes to the mixed output. WAV files are built in memory and decoded,
 * or clips are synthesised, then played by sources on objects in the engine. Running frames moves
 * playback and mixer transitions on, and rendering a few frames of the mix shows the resulting
 * level. Most clips hold one constant value, so that level can be worked out by hand from the
 * volumes and the number of voices.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <cstring>

namespace {

using eng::AudioClip;

// Builds a WAV file around the given sample bytes. Format 1 is plain PCM, 2 a compressed form and
// 3 floating point; nothing is checked, so a test can also build files that must be refused.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v, int n) {
        // WAV numbers are stored lowest byte first, whatever the machine's own order.
        for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    put(uint32_t(36 + data.size()), 4);
    tag("WAVE");
    tag("LIST");  // a chunk readers must skip
    put(2, 4);
    put(0, 2);
    tag("fmt ");
    put(16, 4);
    put(uint32_t(format), 2);
    put(uint32_t(channels), 2);
    put(uint32_t(rate), 4);
    put(uint32_t(rate * channels * bits / 8), 4);
    // The bytes of one frame, all channels together: 4 for 16-bit stereo. The line before is this
    // times the rate.
    put(uint32_t(channels * bits / 8), 2);
    put(uint32_t(bits), 2);
    tag("data");
    put(uint32_t(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioClip, DecodesWavEncodings) {
    std::string error;
    // 16-bit stereo: left 0.5, right -0.5.
    auto stereo = AudioClip::Decode("s", Wav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x40, 0x00, 0xC0}), error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->Channels(), 2);
    // Eight data bytes at four to a frame.
    EXPECT_EQ(stereo->Frames(), 2);
    // Bytes 00 40 make 0x4000, 16384 of 32768, and 00 C0 is the same below zero.
    EXPECT_FLOAT_EQ(stereo->Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(stereo->Sample(1, 1), -0.5f);
    EXPECT_FLOAT_EQ(stereo->Length(), 2.0f / 22050);

    // 8-bit WAV samples are unsigned with silence at 128, so 255 gives 127/128, just under 1, and
    // 0 gives exactly -1.
    auto mono8 = AudioClip::Decode("m", Wav(1, 1, 8000, 8, {128, 255, 0}), error);
    ASSERT_TRUE(mono8) << error;
    EXPECT_FLOAT_EQ(mono8->Sample(0, 1), 0.0f) << "mono plays on both sides";
    EXPECT_NEAR(mono8->Sample(1, 0), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(mono8->Sample(2, 0), -1.0f);

    float quarter = 0.25f;
    std::vector<uint8_t> f(4);
    std::memcpy(f.data(), &quarter, 4);
    auto floats = AudioClip::Decode("f", Wav(3, 1, 44100, 32, f), error);
    ASSERT_TRUE(floats) << error;
    EXPECT_FLOAT_EQ(floats->Sample(0, 0), 0.25f);

    // A file cut off inside its data keeps the whole frames that arrived.
    auto cut = Wav(1, 2, 44100, 16, {1, 0, 2, 0, 3, 0, 4, 0});
    // Five of the eight data bytes remain while the header still claims eight: one whole frame of
    // four, and a loose byte that is dropped.
    cut.resize(cut.size() - 3);
    auto partial = AudioClip::Decode("cut", cut, error);
    ASSERT_TRUE(partial) << error;
    EXPECT_EQ(partial->Frames(), 1);
}

TEST(AudioClip, RefusesWhatIsNotASound) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* why;
    };
    // Begins with the right Ogg signature but stops there, so it gets past a check of the first
    // bytes and has to fail in the decoding.
    std::vector<uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0};
    for (const auto& [bytes, why] : {Case{{}, "empty"},
                                     {{'h', 'e', 'l', 'l', 'o'}, "text"},
                                     {Wav(2, 1, 44100, 4, {1, 2, 3}), "compressed wav"},
                                     {Wav(1, 0, 44100, 16, {1, 2}), "no channels"},
                                     {Wav(1, 1, 0, 16, {1, 2}), "no rate"},
                                     {ogg, "broken ogg"}}) {
        // New for each row, so that a message left by an earlier row cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(AudioClip::Decode("x", bytes, error)) << why;
        EXPECT_FALSE(error.empty()) << why;
    }
}

class AudioTest : public test::EngineFixture {
protected:
    eng::AudioSource& Source(AudioClip::Ref clip) {
        auto& source = eng::Object::Create("Speaker").Add<eng::AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
    // Every sample has the same value, so the measured level does not depend on where in the clip
    // the mix has got to.
    static AudioClip::Ref Constant(float seconds, float value = 0.5f) {
        return AudioClip::Synthesize("constant", seconds, [value](float) { return value; });
    }
    // One frame of the mix, at the output's rate.
    static float Mixed() {
        // A frame of the mix is two floats, left then right; the left one is returned.
        float stereo[2];
        eng::AudioSystem::Get().Render(stereo, 1);
        return stereo[0];
    }
};

TEST_F(AudioTest, ClipsPlayForTheirLengthOnRealTime) {
    struct Case {
        float pitch;
        bool loop;
        uint64_t delaySamples;
        float timeScale;
        float seconds;
        bool playing;
    };
    // The clip lasts 0.5 s: 0.25 s at pitch 2 and 1 s at pitch 0.5. A delay of 22050 samples is
    // half a second at 44100 a second, so that row ends at 1 s, between 0.9 and 1.1. With the time
    // scale at 0 the clip still ends, as sound follows real time.
    for (auto c : {Case{1, false, 0, 1, 0.4f, true},
                   {1, false, 0, 1, 0.6f, false},
                   {2, false, 0, 1, 0.3f, false},
                   {0.5f, false, 0, 1, 0.9f, true},
                   {1, true, 0, 1, 2.0f, true},
                   {1, false, 22050, 1, 0.9f, true},
                   {1, false, 22050, 1, 1.1f, false},
                   {1, false, 0, 0, 0.6f, false}}) {
        eng::Time::SetScale(c.timeScale);
        auto& source = Source(Constant(0.5f));
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play(c.delaySamples);
        // Also holds for the delayed rows: a source waiting to start counts as playing.
        EXPECT_TRUE(source.IsPlaying());
        RunFor(c.seconds);
        EXPECT_EQ(source.IsPlaying(), c.playing)
            << "pitch " << c.pitch << " loop " << c.loop << " delay " << c.delaySamples << " after " << c.seconds;
        eng::Object::Destroy(source.Owner());
        // Lets the destruction take effect before the next row makes its own speaker.
        Frame();
    }
}

TEST_F(AudioTest, PlayReplacesTheClipWhileOneShotsLayerAndStopEndsAll) {
    auto& source = Source(Constant(1));
    source.Play();
    source.PlayOneShot(Constant(1));
    source.PlayOneShot(Constant(1));
    source.Play();
    // The second Play took over the voice of the first, while both one-shots kept theirs: three,
    // not four.
    EXPECT_EQ(eng::AudioSystem::Get().VoiceCount(), 3u);
    EXPECT_NEAR(Mixed(), 1.0f, 1e-6f) << "three voices of 0.5, clipped to full scale";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(eng::AudioSystem::Get().VoiceCount(), 0u);

    source.Play();
    source.PlayOneShot(Constant(1));
    // Destroying the owner must silence its one-shots as well as its main clip.
    eng::Object::Destroy(source.Owner());
    Frame();
    EXPECT_EQ(eng::AudioSystem::Get().VoiceCount(), 0u);
}

TEST_F(AudioTest, PauseHoldsThePlace) {
    auto& source = Source(Constant(0.5f));
    source.Play();
    RunFor(0.25f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Longer than the whole clip, so the clip would be over by now if the pause did not hold it.
    RunFor(1);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 0.02f);
    // 0.25 s before the pause and 0.3 s after it pass the clip's 0.5 s.
    RunFor(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ClipAtPointCleansUpAfterItself) {
    eng::AudioSource::PlayClipAtPoint(Constant(0.2f), {1, 2, 3});
    Frame();
    ASSERT_TRUE(eng::Engine::Get().FindObject("One shot audio"));
    RunFor(0.3f);
    EXPECT_FALSE(eng::Engine::Get().FindObject("One shot audio"));
}

TEST_F(AudioTest, MixerGroupsSnapshotsAndExposedVolumesSetTheGain) {
    auto mixer = std::make_shared<eng::AudioMixer>("Game");
    // Snapshots and sources keep pointers to the groups, so a group must stay where it is when
    // more are added.
    auto& master = mixer->AddGroup("Master");
    auto& music = mixer->AddGroup("Music");
    auto& sfx = mixer->AddGroup("SFX");
    // Names no group, and groups a snapshot leaves out return to 0 dB, so this one restores full
    // volume.
    auto& all = mixer->AddSnapshot("All", {});
    auto& none = mixer->AddSnapshot("None", {{&music, -80}, {&sfx, -80}});
    auto& quiet = mixer->AddSnapshot("Quiet", {{&master, -20}});
    mixer->ExposeVolume("musicVolume", music);
    eng::AudioSystem::Get().AddMixer(mixer);

    auto names = [&](std::string_view text) {
        std::vector<std::string> out;
        for (auto* g : mixer->FindMatchingGroups(text)) out.push_back(g->Name());
        return out;
    };
    // An empty text matches every group, in the order they were added.
    EXPECT_EQ(names(""), (std::vector<std::string>{"Master", "Music", "SFX"}));
    EXPECT_EQ(names("Music"), (std::vector<std::string>{"Music"}));

    auto& source = Source(Constant(10, 1.0f));
    source.output = &sfx;
    source.volume = 0.5f;
    source.loop = true;
    source.Play();
    Frame();
    EXPECT_NEAR(Mixed(), 0.5f, 1e-4f);

    // This snapshot names the master alone, yet the source plays through SFX: the master's volume
    // applies to the other groups too. The fade runs evenly in decibels, so halfway to -20 is -10.
    quiet.TransitionTo(1);
    RunFor(0.5f);
    EXPECT_NEAR(master.VolumeDb(), -10, 0.5f) << "halfway through the transition";
    RunFor(0.6f);
    EXPECT_NEAR(Mixed(), 0.05f, 1e-3f) << "-20 dB is a tenth";

    none.TransitionTo(0);
    Frame();
    // Exactly zero: -80 dB counts as silence and not as a very small gain.
    EXPECT_EQ(Mixed(), 0.0f);
    EXPECT_EQ(mixer->CurrentSnapshot(), &none);

    all.TransitionTo(0);
    // The output is changed while the source plays, and the sound follows it without a new Play.
    source.output = &music;
    ASSERT_TRUE(mixer->SetFloat("musicVolume", -80));
    Frame();
    EXPECT_EQ(Mixed(), 0.0f) << "the exposed volume wins over the snapshot";
    // Gives the volume back to the current snapshot, which has music at full.
    mixer->ClearFloat("musicVolume");
    Frame();
    EXPECT_NEAR(Mixed(), 0.5f, 1e-4f);
    EXPECT_FALSE(mixer->SetFloat("unknown", 0));
}

TEST_F(AudioTest, PitchResamplesTheClip) {
    // A ramp from 0 up: twice the pitch reaches twice as far in the same frames of the mix.
    auto ramp = AudioClip::Synthesize("ramp", 1, [](float t) { return t; }, 44100);
    auto& source = Source(ramp);
    source.pitch = 2;
    source.Play();
    Frame();
    // Room for 441 frames of two samples; index 2 × 440 is the left sample of the last one.
    std::vector<float> stereo(2 * 441);
    eng::AudioSystem::Get().Render(stereo.data(), 441);
    // The ramp's value is its time in seconds, so after 440 output frames at double pitch it reads
    // 2 × 440 / rate. The rate is asked for because the output's may differ from the clip's 44100.
    float rate = float(eng::AudioSystem::Get().OutputRate());
    EXPECT_NEAR(stereo[2 * 440], 2.0f * 440 / rate, 1e-3f);
}

}  // namespace
