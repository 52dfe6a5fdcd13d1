/*
 * Plays short generated videos through the engine's video player and checks picture, sound,
 * looping, pausing and errors against a clock the tests step by hand. The suite makes its files
 * once with the ffmpeg command, and each test then installs the decoding module and makes its own
 * players. Listeners on a player add to counters in the fixture, which the tests read after
 * stepping. Because workers finish before each frame, results depend on the number of steps and
 * not on how fast the machine opens a file.
 */
#include "desktop/media/VideoModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/media/VideoDecoders.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Time.h"

#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <cstdlib>

namespace {

/// Videos made once for the suite: half a second of red, then half a second of blue, at 10 pictures a
/// second, with and without a tone.
class VideoPlayerTest : public test::EngineFixture {
protected:
    // The folder has to exist before the first Make, which builds its output path from it. Each
    // colour lasts 0.5 s at 10 pictures a second, so pictures 0 to 4 are red and 5 to 9 are blue.
    static void SetUpTestSuite() {
        s_folder = new test::TempFolder;
        const std::string colours =
            "color=c=red:s=64x48:r=10:d=0.5[a];color=c=blue:s=64x48:r=10:d=0.5[b];[a][b]concat=n=2:v=1:a=0";
        Make("-filter_complex '" + colours + "' -f lavfi -i sine=frequency=440:duration=1 -shortest", "toned.mp4");
        Make("-filter_complex '" + colours + "'", "silent.mp4");
        // The length of 36 is passed because the data starts with zero bytes, at which a plain C
        // string would end. The literal is split after \x18 since the f that follows is a hex
        // digit and would be read as part of the escape.
        s_folder->Write("corrupt.mp4", std::string("\0\0\0\x18"
                                                   "ftypmp42 this is no video at all",
                                                   36));
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    // Needs ffmpeg with libx264 on the machine. A failed assertion leaves only this function, so
    // SetUpTestSuite carries on with the next file.
    static void Make(const std::string& arguments, const std::string& name) {
        std::string command =
            "ffmpeg -v error -y " + arguments + " -c:v libx264 -pix_fmt yuv420p " + (*s_folder / name).string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static std::string PathOf(const std::string& name) { return (*s_folder / name).string(); }

    void SetUp() override {
        EngineFixture::SetUp();
        // Done for every test, as one of them sets the decoder opener to null and leaves it so.
        desktop::VideoModule::Install();
    }

    /// A player on a new object, listened to.
    eng::VideoPlayer& MakePlayer(const std::string& file, int loopCount = 0) {
        // Lives until the function returns, so the player gets its file, loop count and listeners
        // within this scope.
        eng::Construction construction;
        eng::VideoPlayer& player = eng::Object::Create("Video").Add<eng::VideoPlayer>();
        player.playOnAwake = false;
        player.url = file;
        player.loopCount = loopCount;
        // The addresses this, this + 1 and this + 2 serve only as distinct listener keys and are
        // not read through. The lambdas write to the fixture, so counts add up over all players of
        // one test.
        player.prepareCompleted.Add(this, [this](eng::VideoPlayer&) { ++m_prepared; });
        player.loopPointReached.Add(this + 1, [this](eng::VideoPlayer&) { ++m_ends; });
        player.errorReceived.Add(this + 2, [this](eng::VideoPlayer&, const std::string& e) { m_errors.push_back(e); });
        return player;
    }
    /// Frames as the rig runs them: every worker in flight finishes first.
    void Step(int count = 1) {
        // One step is 0.05 s, half the time a picture stays up.
        for (int i = 0; i < count; ++i) {
            eng::Engine::Get().Routines().FinishWorkers();
            Frame(0.05);
        }
    }
    // Reads the middle pixel of the texture's image, or gives a default colour when there is none.
    // For 64 by 48 that is pixel 24 * 64 + 32 = 1568, at byte 6272.
    static eng::Color Centre(const eng::VideoPlayer& player) {
        const eng::ImageData* image = eng::Textures::Image(player.Texture());
        if (!image || image->rgba.empty()) return {};
        size_t at = (size_t(image->height / 2) * image->width + image->width / 2) * 4;
        return {image->rgba[at] / 255.f, image->rgba[at + 1] / 255.f, image->rgba[at + 2] / 255.f, 1};
    }
    // The limits are loose because H.264 and the conversion to yuv420p do not give back exact
    // colours.
    static bool IsRed(eng::Color c) { return c.r > 0.8f && c.b < 0.2f; }
    static bool IsBlue(eng::Color c) { return c.b > 0.8f && c.r < 0.2f; }

    int m_prepared = 0;
    int m_ends = 0;
    std::vector<std::string> m_errors;
    // Shared by the whole suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so
    // PathOf works only between the two.
    static test::TempFolder* s_folder;
};

test::TempFolder* VideoPlayerTest::s_folder = nullptr;

TEST_F(VideoPlayerTest, ShowsEachPictureAtItsTimeOnRealTimeAndLoops) {
    eng::Time::SetScale(0);  // a full-screen advert stops the game, not its video
    eng::VideoPlayer& player = MakePlayer(PathOf("silent.mp4"), 1);
    player.Play();
    Step();
    // Shows the player's first error, if it sent one, as the reason for the failure.
    ASSERT_EQ(m_prepared, 1) << (m_errors.empty() ? "" : m_errors[0]);
    EXPECT_EQ(eng::Textures::Size(player.Texture()), eng::Vec2(64, 48));
    EXPECT_NEAR(player.Length(), 1.0, 0.05);
    EXPECT_TRUE(IsRed(Centre(player)));

    Step(6);  // 0.35 s
    EXPECT_TRUE(IsRed(Centre(player)));
    Step(6);  // 0.65 s
    EXPECT_TRUE(IsBlue(Centre(player)));
    EXPECT_GE(player.Frame(), 6);

    // Eight more steps reach 1.05 s, which is 0.05 s into the second play. A loop count of 1
    // therefore means one repeat after the first play.
    Step(8);  // past the end: the second play starts red again
    EXPECT_EQ(m_ends, 1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(IsRed(Centre(player)));

    // Another 1.1 s leads to 2.15 s, beyond the second end at 2.0 s, where no repeat is left.
    Step(22);
    EXPECT_EQ(m_ends, 2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(IsBlue(Centre(player))) << "the last picture stays";

    player.Play();  // after the last loop, from the start
    Step();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(IsRed(Centre(player)));
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(VideoPlayerTest, PauseHoldsPictureAndSound) {
    eng::VideoPlayer& player = MakePlayer(PathOf("toned.mp4"));
    player.Play();
    Step(4);
    ASSERT_EQ(m_prepared, 1);
    auto* sound = player.Owner().Get<eng::AudioSource>();
    ASSERT_NE(sound, nullptr) << "direct sound plays through an audio source of the player's object";
    ASSERT_NE(sound->clip, nullptr);
    EXPECT_NEAR(sound->clip->Length(), 1.0, 0.1);
    EXPECT_EQ(sound->clip->Channels(), 2);
    EXPECT_TRUE(sound->IsPlaying());

    player.Pause();
    int64_t frame = player.Frame();
    // Twenty steps last 1 s, as long as the whole video, so a clock that ran on during the pause
    // would have reached the end and raised m_ends.
    Step(20);
    EXPECT_EQ(player.Frame(), frame);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(m_ends, 0);

    player.Play();
    // 0.15 s is longer than one picture's 0.1 s, so the picture number has to rise.
    Step(3);
    EXPECT_GT(player.Frame(), frame);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(VideoPlayerTest, SoundFollowsTheChosenOutput) {
    struct Case {
        eng::VideoAudioOutput mode;
        bool mute;
        bool trackOn;
    };
    // The target source is set in all four cases, so its silence under Direct and None comes from
    // the mode. Only the second case should make it play. Under Direct a muted player still gets a
    // source of its own, with mute set on it.
    for (auto [mode, mute, trackOn] : {Case{eng::VideoAudioOutput::Direct, true, true},
                                       {eng::VideoAudioOutput::AudioSource, false, true},
                                       {eng::VideoAudioOutput::AudioSource, false, false},
                                       {eng::VideoAudioOutput::None, false, true}}) {
        eng::VideoPlayer& player = MakePlayer(PathOf("toned.mp4"));
        eng::AudioSource& target = eng::Object::Create("Speaker").Add<eng::AudioSource>();
        player.audioOutputMode = mode;
        player.targetAudioSource = target;
        player.SetDirectAudioMute(0, mute);
        player.EnableAudioTrack(0, trackOn);
        player.Play();
        Step(2);
        ASSERT_TRUE(player.IsPlaying()) << int(mode);
        auto* own = player.Owner().Get<eng::AudioSource>();
        bool routed = mode == eng::VideoAudioOutput::AudioSource && trackOn;
        EXPECT_EQ(target.IsPlaying(), routed) << int(mode);
        EXPECT_EQ(own != nullptr, mode == eng::VideoAudioOutput::Direct) << int(mode);
        if (own) EXPECT_EQ(own->mute, mute);
        eng::Object::Destroy(player.Owner());
        eng::Object::Destroy(target.Owner());
        // The voices are counted after one more frame, and each case has to end without any before
        // the next starts.
        Step();
        EXPECT_EQ(eng::AudioSystem::Get().VoiceCount(), 0u) << "a destroyed player leaves no sound behind";
    }
}

TEST_F(VideoPlayerTest, AVideoThatCannotPlayAnswersWithAnError) {
    struct Case {
        std::string file;
        bool opener;
    };
    // The case without an opener comes last because nothing in the loop puts the opener back. It
    // uses a good file, so only the absent opener can make it fail.
    for (const auto& [file, opener] : {Case{PathOf("missing.mp4"), true},
                                       {PathOf("corrupt.mp4"), true},
                                       {"", true},
                                       {PathOf("silent.mp4"), false}}) {
        if (!opener) eng::VideoDecoders::SetOpener(nullptr);  // as without a decoding module
        // Listeners of every case write to the same fields, so these start afresh to count one
        // player's answers.
        m_errors.clear();
        m_prepared = 0;
        eng::VideoPlayer& player = MakePlayer(file);
        player.Play();
        Step(2);
        EXPECT_EQ(m_errors.size(), 1u) << file;
        EXPECT_EQ(m_prepared, 0) << file;
        EXPECT_FALSE(player.IsPlaying()) << file;
        EXPECT_EQ(player.Texture(), 0u) << file;
        eng::Object::Destroy(player.Owner());
    }
}

TEST_F(VideoPlayerTest, StoppingWhileOpeningSendsNothing) {
    eng::VideoPlayer& player = MakePlayer(PathOf("silent.mp4"));
    player.Prepare();
    // Stop comes before any step, so the opening has not been answered yet. The steps then let all
    // workers finish, which gives a late answer three frames to show up in the counters.
    player.Stop();
    Step(3);
    EXPECT_EQ(m_prepared, 0);
    EXPECT_TRUE(m_errors.empty());
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
