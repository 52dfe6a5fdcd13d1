/*
 * Checks which stored data a start uses and how the snapshot files are written. The newest
 * snapshot ends in gz1, the previous one in gz2, and packaged data stands behind both. Tests place
 * files in the data folder before the rig starts, or let the client write them, and then read a
 * telling value such as the camera yaw or updatedOn to see which source won. Others call
 * ServerCache directly to test its length check and its handling of lost objects.
 */
#include "backend/cache/ResponseObjectHandler.h"
#include "backend/cache/ServerCache.h"
#include "backend/objects/EconomyRecords.h"
#include "backend/objects/ServerObjectFactory.h"
#include "platform/storage/Preferences.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

#include <fstream>

using test::BackendRig;
namespace fs = std::filesystem;

namespace {

// A snapshot whose settings document has this camera yaw.
std::string SnapshotWithYaw(float yaw) {
    // The type has to be known under "game" before a stored object with that object_type can be
    // turned back into a settings document.
    backend::ServerObjectFactory::RegisterType<settings::GameSettings>("game");
    backend::ServerCache cache(nullptr);
    auto document = std::make_shared<settings::GameSettings>();
    document->ParseResponse(
        eng::Table{{"object_id", "settings"},
                   {"object_type", "game"},
                   {"gameID", "pellomar"},
                   {"updated_on", int64_t(5)},
                   {"pellomarSettings", eng::Table{{"cameraSettings", eng::Table{{"cameraYaw", yaw}}}}}},
        true);
    // Marked before BuildRecord runs, so that the document is part of the record.
    document->SetWriteToDisk();
    cache.SetObject("settings", document);
    // The same byte form as on disk: a length followed by the compressed record, ready to be
    // written as a snapshot file.
    return backend::ServerCache::EncodeCompressed(cache.BuildRecord());
}

void Write(const fs::path& path, const std::string& bytes) {
    // The data folder may not exist yet when a test writes before its first Start.
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read at once.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns -1 when the document has no camera settings, which differs from the yaws of 80 and 145
// that the tests expect.
float CurrentYaw(BackendRig& rig) {
    auto document = rig.Settings().GetGameSettings();
    return document->pellomarSettings && document->pellomarSettings->cameraSettings
               ? document->pellomarSettings->cameraSettings->cameraYaw
               : -1;
}

}  // namespace

TEST(SnapshotFiles, AFirstLaunchOfflinePlaysFromThePackagedData) {
    BackendRig rig;
    rig.Start(false);
    auto document = rig.Settings().GetGameSettings();
    EXPECT_EQ(document->gameID, "pellomar");
    // A missing section counts as switched off, just like one whose flag is false.
    EXPECT_FALSE(document->forceConnectionSettings && document->forceConnectionSettings->enabled);
    EXPECT_FALSE(document->firehoseSettings && document->firehoseSettings->enabled);
    rig.Levels().GetLevels();
    ASSERT_EQ(rig.levelLists.size(), 1u);  // from the packaged snapshot, inside the call
    std::vector<std::string> ids;
    // A null level becomes an empty id, so it still counts towards the size and cannot crash the
    // loop.
    for (const auto& level : rig.levelLists[0]) ids.push_back(level ? level->clientID : "");
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), "tutorial");
    EXPECT_EQ(ids.back(), "rooftops_05");
}

TEST(SnapshotFiles, ATruncatedNewestFallsBackToThePreviousThenToThePackagedOne) {
    BackendRig rig;
    const fs::path data = rig.Folder() / "data";
    std::string good = SnapshotWithYaw(80);
    // The yaw tells which source was loaded: 90 for the newest file, 80 for the previous one and
    // 145 for the packaged document.
    Write(data / "marlo_cache.dat.gz1", SnapshotWithYaw(90).substr(0, 40));
    Write(data / "marlo_cache.dat.gz2", good);
    // The same version as saved, so the start loads the snapshot as it is.
    rig.beforeClient = [] { eng::Preferences::SetString("authGameEditionVersion", "1.4.1.1483"); };
    rig.Start(false);
    EXPECT_FLOAT_EQ(CurrentYaw(rig), 80);
    // The client is stopped before the files are replaced, so that it does not work on them at the
    // same time.
    rig.Stop();

    Write(data / "marlo_cache.dat.gz1", good.substr(0, 40));
    // A gzip stream ends in eight bytes of checksum and length. Losing three of them is enough for
    // the file to be refused, although almost all the data is there.
    Write(data / "marlo_cache.dat.gz2", good.substr(0, good.size() - 3));
    rig.Start(false);
    EXPECT_FLOAT_EQ(CurrentYaw(rig), 145);  // the packaged document
    rig.Stop();

    // One that unpacks but does not read is set aside for the packaged one.
    Write(data / "marlo_cache.dat.gz1", backend::ServerCache::EncodeCompressed(eng::Value("not a record")));
    // This file is good and has yaw 80, yet it is not used: the step back to the previous file
    // applies when the newest does not unpack, not when its content is no record.
    Write(data / "marlo_cache.dat.gz2", good);
    rig.Start(false);
    EXPECT_FLOAT_EQ(CurrentYaw(rig), 145);
    EXPECT_FALSE(fs::exists(data / "marlo_cache.dat.gz2"));
}

TEST(SnapshotFiles, TwoWritesKeepTheFirstAsThePreviousAndAFailedWriteKeepsBoth) {
    BackendRig rig;
    rig.Start(false);
    const fs::path data = rig.Folder() / "data";
    auto& cache = rig.Client().GetServerCache();
    // The first write becomes the previous file when the second one is made, so two are needed
    // before gz2 can be expected.
    ASSERT_TRUE(cache.WriteOutSerializeCache());
    ASSERT_TRUE(cache.WriteOutSerializeCache());
    ASSERT_TRUE(fs::exists(data / "marlo_cache.dat.gz2"));

    // Touches no file and reports failure through both the return value and the error text, which
    // the cache repeats in its log line.
    struct FullDisk : eng::FileWriter {
        bool Write(const fs::path&, std::string_view, std::string& error) override {
            error = "disk full";
            return false;
        }
    };
    // file_size throws when the file is missing, so the comparisons below also show that both
    // files still exist.
    auto sizeOf = [&](const char* name) { return fs::file_size(data / name); };
    auto newest = sizeOf("marlo_cache.dat.gz1"), previous = sizeOf("marlo_cache.dat.gz2");
    cache.SetFileWriter(std::make_unique<FullDisk>());
    EXPECT_FALSE(cache.WriteOutSerializeCache());
    // A second failure matters: if files were moved along before the new one was written, one
    // failure could still leave a copy, but two would push both out.
    EXPECT_FALSE(cache.WriteOutSerializeCache());
    EXPECT_EQ(sizeOf("marlo_cache.dat.gz1"), newest);
    EXPECT_EQ(sizeOf("marlo_cache.dat.gz2"), previous);
    int reported = 0;
    for (const auto& line : rig.ErrorLines())
        reported += line.find("Failed to serialize. Reason: disk full") != std::string::npos;
    EXPECT_EQ(reported, 2);
    rig.ErrorLines().clear();
}

TEST(SnapshotFiles, ALengthThatCannotBeTrueIsRefusedBeforeAllocating) {
    std::string record = SnapshotWithYaw(1);
    for (int32_t n : {-1, 0, backend::ServerCache::MAX_SNAPSHOT_BYTES + 1}) {
        std::string bytes = record;
        // Overwrites the length in front of the data, lowest byte first. For -1 all four bytes
        // become 0xff; the compressed part stays intact, so only the length can cause the refusal.
        for (int i = 0; i < 4; ++i) bytes[size_t(i)] = char((uint32_t(n) >> (8 * i)) & 0xff);
        EXPECT_FALSE(backend::ServerCache::DecodeCompressed(bytes)) << n;
    }
    EXPECT_TRUE(backend::ServerCache::DecodeCompressed(record));
    // Three bytes are too few even for the length.
    EXPECT_FALSE(backend::ServerCache::DecodeCompressed(record.substr(0, 3)));
}

TEST(SnapshotFiles, ARestoredAnswerWhoseObjectsAreGoneIsWrittenAgainWithoutThem) {
    backend::ServerCache cache(nullptr);
    // The answer names "gone" and "also-gone", but cacheObjects is empty, so none of its ids can
    // be resolved.
    eng::Value record =
        eng::Table{{"cacheObjects", eng::Table()},
                   {"cacheRequests", eng::Table{{"key", eng::Table{{"creationTime", int64_t(3)},
                                                                   {"order", eng::List{"gone"}},
                                                                   {"hitIds", eng::List{"gone"}},
                                                                   {"helperIds", eng::List{"also-gone"}}}}}},
                   {"localCache", eng::Table()}};
    ASSERT_TRUE(cache.ReadInRecord(record));
    eng::Value written = cache.BuildRecord();
    EXPECT_TRUE(written["cacheObjects"].AsTable()->Empty());
    // The answer itself survives with its creation time; only its objects are absent from the new
    // record.
    EXPECT_EQ(written["cacheRequests"]["key"]["creationTime"].GetLong(), 3);
}

TEST(SnapshotFiles, ANewVersionKeepsOnlyTheEconomyAndTakesThePackagedRest) {
    BackendRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.settingsUpdates == 1; }));
    // Makes sure that a downloaded document is in the cache. Otherwise the final check for 1 would
    // also pass if nothing had been replaced.
    ASSERT_GT(rig.Settings().GetGameSettings()->updatedOn, 1000);
    auto bank = std::make_shared<backend::Bank>();
    bank->ParseResponse(
        eng::Table{{"object_id", "bank-1"}, {"object_type", "bank"}, {"balances", eng::Table{{"coins", 7}}}}, true);
    bank->SetWriteToDisk();
    // Put straight into the client's cache; the pause below writes it to the snapshot together
    // with the settings.
    rig.Client().GetServerCache().SetObject("bank-1", bank);
    rig.Client().DoOnApplicationPause(true);
    EXPECT_EQ(eng::Preferences::GetString("installed_on_version_key"), "1.4.1.1483");
    rig.Stop();

    // The saved version is set back, so the next start sees 1.4.0.1400 stored while it runs as
    // 1.4.1.1483 and treats that as an update.
    rig.beforeClient = [] { eng::Preferences::SetString("authGameEditionVersion", "1.4.0.1400"); };
    rig.Start(false);
    EXPECT_TRUE(rig.Client().IsNewVersion());
    EXPECT_EQ(eng::Preferences::GetString("authGameEditionVersion"), "1.4.1.1483");
    EXPECT_EQ(eng::Preferences::GetString("installed_on_version_key"), "1.4.1.1483");
    // The bank comes from the old snapshot although the settings next to it were dropped, so the
    // balance of 7 survives the update.
    auto kept = rig.Client().GetObjectFromCache<backend::Bank>("bank-1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->balances->at("coins"), 7);
    EXPECT_EQ(rig.Settings().GetGameSettings()->updatedOn, 1);  // the packaged document
}
