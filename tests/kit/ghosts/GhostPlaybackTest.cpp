/*
 * Checks the path of a recorded run: encoded to JSON and back, found on disk by level, recorded
 * from live positions and played back on a racer. The file tests put runs in a temporary GhostData
 * folder, which stands in as the resource root while a test runs. The playback tests skip the
 * disk: they hand a run from MakeRun to a GhostPlayer, step its clock with InternalUpdate and read
 * what the Racer component noted down. StartPlayback has to come before the steps, and expected
 * positions follow from a playback rate of 30 frames a second.
 */
#include "kit/ghosts/GhostManager.h"
#include "kit/ghosts/GhostPlayer.h"

#include "platform/data/Json.h"
#include "platform/storage/Resources.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace eng;
using kit::GhostData;
using kit::GhostFrame;
using kit::GhostManager;
using kit::GhostMetadata;
using kit::GhostPlayer;

// A run along +x, one unit a frame, with events on some frames.
GhostData MakeRun(int frames, float recordingTime, std::vector<std::pair<int, int32_t>> events = {}) {
    GhostData data;
    data.m_recordingTime = recordingTime;
    // The x position equals the frame index, so a pose seen in a test tells directly which point
    // of the run was sampled. The frame rate is left at its default.
    for (int i = 0; i < frames; ++i) data.m_frames.push_back({Vec3(float(i), 0, 0), kIdentity, 0, {}});
    for (auto [frame, bits] : events) {
        data.m_frames[size_t(frame)].events = bits;
        // Key and value both repeat the frame number, so metadata that reaches the racer can be
        // traced to the frame it came from.
        data.m_frames[size_t(frame)].metadata.emplace_back(frame, float(frame));
    }
    return data;
}

// Frame 1 carries two event bits and a float, frame 2 a vector, so both kinds of metadata have to
// survive the trip for the frames to compare equal.
TEST(GhostFile, RoundTripsThroughItsJson) {
    GhostData data = MakeRun(3, 0.1f, {{1, 0b101}});
    data.m_fileName = "Track_l7_g0";
    data.m_frames[2].metadata.emplace_back(4, Vec3(1, 2, 3));
    auto text = Json::Encode(data.ToJson());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"m_frames\""), std::string::npos);
    auto back = GhostData::FromJson(*Json::Decode(*text));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_fileName, data.m_fileName);
    EXPECT_EQ(back->m_frames, data.m_frames);
}

TEST(GhostFile, RunsThatCannotBePlayedAreRefused) {
    const std::string frame = R"({"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":0})";
    auto run = [&](std::string rate, std::string frames) {
        return R"({"m_fileName":"a","m_recordingTime":1,"m_frameRate":)" + rate + R"(,"m_frames":)" + frames + "}";
    };
    EXPECT_TRUE(GhostData::FromJson(*Json::Decode(run("30", "[" + frame + "]"))));  // no metadata is fine
    // In turn: a rate of zero, frames that are an object, a rate that is text, a frame with an
    // incomplete position and no rotation, metadata that is a number, and a top level that is an
    // array.
    for (const std::string& bad :
         {run("0", "[" + frame + "]"), run("30", "{}"), run("\"x\"", "[]"),
          run("30", R"([{"position":{"x":0},"events":0}])"),
          run("30", "[" + frame.substr(0, frame.size() - 1) + R"(,"metadata":7}])"), std::string("[]")}) {
        EXPECT_FALSE(GhostData::FromJson(*Json::Decode(bad))) << bad;
    }
}

class Ghosts : public test::EngineFixture {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("ghosts-" + std::to_string(::getpid()));

    void SetUp() override {
        test::EngineFixture::SetUp();
        std::filesystem::create_directories(root / "GhostData");
        // The resource root is shared by the whole process, so the old one is kept here and put
        // back in TearDown before the folder is deleted.
        m_previousRoot = Resources::Root();
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot(m_previousRoot);
        std::filesystem::remove_all(root);
        test::EngineFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "GhostData" / (name + ".json")) << text;
    }
    // Goes through the same ToJson that the round-trip test checks, so the files have the layout
    // FromJson expects.
    void Write(const std::string& name, const GhostData& data) { Write(name, *Json::Encode(data.ToJson())); }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(Ghosts, LoadsConsecutiveRunsFastestFirstAndLeavesOutDamagedOnes) {
    Write("Track_l5_g0", MakeRun(4, 9));
    Write("Track_l5_g1", MakeRun(4, 3));
    Write("Track_l5_g2", "{ not a run");
    Write("Track_l5_g4", MakeRun(4, 1));  // after a gap: not part of the set
    GhostManager& manager = *GhostManager::Instance();
    // The files g0 to g2 are consecutive and g3 is missing, which ends the set before g4. Of the
    // three, g2 does not parse, leaving 2 runs, with the time of 3 sorted ahead of the 9.
    EXPECT_EQ(manager.BuildFileNamesForLevel("5", GhostManager::CompareType::TIME), 2);
    EXPECT_FLOAT_EQ(manager.GetGhostData(0)->m_recordingTime, 3);
    // Two runs are loaded, so index 2 is one past the end. An index out of range gives an empty
    // result and removes nothing.
    EXPECT_FALSE(manager.GetAndRemoveGhostData(2));
    EXPECT_FALSE(manager.GetAndRemoveGhostData(-1));
    EXPECT_FLOAT_EQ(manager.GetAndRemoveGhostData(1)->m_recordingTime, 9);
    EXPECT_EQ(manager.GetNumLoadedRecordings(), 1);
    // The damaged g2 still occupies its number, so the next free name is g3 and a new recording
    // would not overwrite it.
    EXPECT_EQ(GhostManager::NextFileName("5"), "Track_l5_g3");
}

// Every run looked up names its file in the log: routine detail, kept out of the ordinary output.
TEST_F(Ghosts, TheFilesLookedUpAreLoggedAtDebugLevel) {
    Write("Track_l5_g0", MakeRun(4, 1));
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::SetObserver([&](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
    EXPECT_EQ(GhostManager::Instance()->BuildFileNamesForLevel("5", GhostManager::CompareType::TIME), 1);
    // The observer writes into a local vector, so it has to be taken off before that vector goes
    // out of scope.
    Log::SetObserver(nullptr);
    bool named = false;
    for (const auto& [level, line] : lines) {
        EXPECT_EQ(level, Log::Level::Debug) << line;
        // Only g0 exists. The name g1 shows up because the search had to try it to find the end of
        // the set.
        named = named || line == "GhostData/Track_l5_g1";
    }
    EXPECT_TRUE(named);
}

TEST_F(Ghosts, LevelIdsThatAreNotPlainNamesFindNothing) {
    std::filesystem::create_directories(root / "Track_l");
    // A run for level 5 really is on disk, so a count of 0 comes from the id and not from an empty
    // folder.
    Write("Track_l5_g0", MakeRun(4, 1));
    for (const char* id : {"../GhostData/Track_l5", "5/..", "", "5\\x", "a b"}) {
        EXPECT_EQ(GhostManager::Instance()->BuildFileNamesForLevel(id, GhostManager::CompareType::TIME), 0) << id;
    }
}

TEST_F(Ghosts, ARecordingIsWrittenInTheFormatItIsReadIn) {
    GhostManager& manager = *GhostManager::Instance();
    // Recordings are written below the same root that resources are read from, so
    // RetrieveGhostData can find the new file.
    manager.m_authoringFolder = root;
    manager.RecordEvent(3);  // nothing records before the start
    manager.StartRecording(Vec3(0), kIdentity);
    for (int i = 1; i <= 10; ++i) {
        if (i == 4) {
            // The event and the metadata are given before the fourth Record call and are held
            // until that call stores its frame, which is why they turn up on frame 4.
            manager.RecordEvent(2);
            manager.AddMetadata(1, 2.5f);
        }
        // A step slightly longer than a thirtieth of a second, so that each Record call finds a
        // new frame due.
        Frame(1.0 / 30.0 + 0.001);
        manager.Record(Vec3(float(i), 0, 0), kIdentity);
    }
    manager.FinishRecording("9");
    auto run = manager.RetrieveGhostData("Track_l9_g0");
    ASSERT_TRUE(run);
    // StartRecording stores frame 0 and the ten Record calls add one each. Event 2 is kept as bit
    // 2, so its frame holds the value 4.
    EXPECT_EQ(run->m_frames.size(), 11u);
    EXPECT_EQ(run->m_frames[0].events, 0);
    EXPECT_EQ(run->m_frames[4].events, 1 << 2);
    EXPECT_EQ(run->m_frames[4].metadata, (std::vector<GhostMetadata>{GhostMetadata(1, 2.5f)}));
    EXPECT_NEAR(run->m_recordingTime, 10 * (1.0 / 30.0 + 0.001), 1e-3);
}

// Stands in for the rival under control: it answers the player's questions from plain fields and
// notes each call, so a test can steer the clock and compare what arrived.
struct Racer : Component, kit::IGhostPlayerInterface {
    bool moving = true;
    float rubberBand = 1;
    Vec3 offset{0};  ///< the racer's lane beside the recorded one
    int finished = 0;
    Vec3 position{0};
    std::vector<std::pair<int, float>> events;  // event, the frame's float metadata
    std::vector<int> metadataFrames;            // frames whose metadata came with a pose

    void SetRecordData(Vec3 p, Quat, const std::vector<GhostMetadata>* metadata) override {
        position = p;
        if (metadata && !metadata->empty()) metadataFrames.push_back(metadata->front().key);
    }
    void TriggerEvent(int e, const std::vector<GhostMetadata>* metadata) override {
        // A value of -1 marks an event that came without metadata. MakeRun gives frame numbers,
        // which are not negative, so the two cannot be confused.
        events.emplace_back(e, metadata && !metadata->empty() ? metadata->front().floatValue : -1.0f);
    }
    void Finish() override { ++finished; }
    bool IsMoving() override { return moving; }
    float RubberbandingValue() override { return rubberBand; }
    Vec3 ReplayOffset() const override { return offset; }
};

class Playback : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        Object& o = Object::Create("rival");
        racer = &o.Add<Racer>();
        player = &o.Add<GhostPlayer>();
        // A blend time of zero hands out recorded poses unchanged. Tests of the blend-in set their
        // own time.
        player->m_lerpTime = 0;
        player->m_aiController = racer;
    }
    Racer* racer = nullptr;
    GhostPlayer* player = nullptr;
};

TEST_F(Playback, PassedFramesFireTheirEventsInOrderOnce) {
    // Frame 2 has two bits set, so it must fire events 1 and 2, lowest bit first, both with the
    // metadata of frame 2.
    player->StartPlayback(MakeRun(10, 0.3f, {{1, 0b1}, {2, 0b110}, {3, 0b1000}}));
    player->InternalUpdate(0.05f);  // index 1, halfway to frame 2
    EXPECT_NEAR(racer->position.x, 1.5f, 1e-4);
    player->InternalUpdate(0.06f);  // passes frames 2 and 3 in one step
    EXPECT_EQ(racer->events, (std::vector<std::pair<int, float>>{{0, 1}, {1, 2}, {2, 2}, {3, 3}}));
    // The second step ends at 0.11 s, which is frame 3.3. Pose metadata comes from the frame the
    // step lands on, so frame 2 is absent here although its events fired.
    EXPECT_EQ(racer->metadataFrames, (std::vector<int>{1, 3}));

    // One second is more than the 0.11 s played, so the clock stops at 0 instead of going
    // negative.
    player->Rewind(1);  // back to the start: the pose returns, the events stay fired
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0);
    player->InternalUpdate(0.11f);
    EXPECT_NEAR(racer->position.x, 3.3f, 1e-3);
    EXPECT_EQ(racer->events.size(), 4u);
}

TEST_F(Playback, TheRacerControlsTheClock) {
    player->StartPlayback(MakeRun(100, 3));
    racer->moving = false;
    player->InternalUpdate(0.5f);
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0);

    racer->moving = true;
    GhostManager::Instance()->m_useRubberBandingOnPlay = true;
    GhostPlayer::SendGhostResetEvent();
    racer->rubberBand = 0;
    // A position that the run does not contain, so finding 0 afterwards proves that a pose was
    // sent while the clock stood still.
    racer->position = Vec3(-1);
    player->InternalUpdate(0.5f);
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0);
    EXPECT_EQ(racer->position, Vec3(0));  // the pose still comes

    // The racer's value multiplies the step: 0.5 s at 2 moves the clock by 1 s, where 0 above held
    // it in place.
    racer->rubberBand = 2;
    player->InternalUpdate(0.5f);
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 1);
}

TEST_F(Playback, BlendsInFromWherePlaybackWasResetAndFinishesOnce) {
    player->Owner().SetPosition(Vec3(0, 10, 0));
    player->m_lerpTime = 3;
    Frame();  // the first frame resets playback at the current position
    player->StartPlayback(MakeRun(100, 3));
    // Half of the 3 s blend has passed, so x is midway between 0 and 45, and y midway between the
    // starting 10 and the recorded 0.
    player->InternalUpdate(1.5f);  // frame 45 at x = 45, halfway blended
    EXPECT_NEAR(racer->position.x, 22.5f, 1e-3);
    EXPECT_NEAR(racer->position.y, 5, 1e-3);
    // The first long step runs past the 3 s recording, finishes and lets go of the data. The
    // second has nothing to play and must not call Finish again.
    player->InternalUpdate(10);
    player->InternalUpdate(10);
    EXPECT_EQ(racer->finished, 1);
    EXPECT_FALSE(player->m_ghostData);
}

// A racer in a lane of its own adds its offset to every pose: the blend-in starts from where it stands, not
// twice its offset away.
TEST_F(Playback, ARacerInAnotherLaneBlendsInFromItsOwnPlace) {
    player->Owner().SetPosition(Vec3(0, 0, -20));
    racer->offset = Vec3(0, 0, -20);
    player->m_lerpTime = 3;
    Frame();
    player->StartPlayback(MakeRun(100, 3));
    // The blend starts from the owner's z less the offset, -20 - (-20) = 0, which is also the
    // recorded z, so it stays 0 throughout. Without the subtraction the first pose would be -20,
    // and the racer's own offset would put it at -40.
    for (float step : {0.0f, 1.5f}) {
        player->InternalUpdate(step);
        EXPECT_NEAR(racer->position.z, 0, 1e-4) << "after " << step;
    }
}

TEST_F(Playback, ARacerThatIsGoneStopsThePlayback) {
    player->StartPlayback(MakeRun(10, 0.3f));
    // With no racer to ask or to move, an update must leave the clock where it is.
    player->m_aiController = nullptr;
    player->InternalUpdate(0.1f);
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0);
}

}  // namespace
