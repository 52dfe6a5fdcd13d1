/*
 * Runs a client against a development server through BackendRig and compares what the client holds
 * with what the server logged. A test starts its rig, pumps it with RunUntil until a counter or
 * list moves, and asserts only after that, since answers arrive while the rig runs. Restart and
 * Stop separate what is only in memory from what was stored in preferences, key storage or the
 * snapshot file. LogOf and ReadAll supply the evidence: request lines chosen by path, and the raw
 * bytes of a file.
 */
#include "backend/cache/ResponseObjectHandler.h"
#include "platform/data/Gzip.h"
#include "platform/data/Json.h"
#include "platform/storage/Preferences.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using test::BackendRig;

namespace {

// A file that cannot be opened gives an empty string, not an error, so the snapshot is checked for
// content before it is searched for the key.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Matches by prefix: rfind with position 0 can only match at the start. "users" therefore also
// selects "users/<id>", and the result holds copies of the lines.
std::vector<eng::Table> LogOf(tools::DevServer& server, const std::string& path) {
    std::vector<eng::Table> lines;
    for (auto& line : server.RequestLog())
        if (line["path"].GetString().rfind(path, 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(BackendOverTls, CleanInstallCreatesItsPlayerThenFetchesSettingsAndLevelsSigned) {
    BackendRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.newPlayers == 1; }));
    EXPECT_FALSE(rig.Client().GetAuthPlayer().authPlayerId.empty());
    EXPECT_EQ(rig.Client().GetAuthPlayer().authInstallId.size(), 44u);
    // The settings manager asks again for a new player; the level list is asked for by the game.
    rig.Levels().GetLevels();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.settingsUpdates >= 1 && !rig.levelLists.empty(); }));
    EXPECT_EQ(rig.Settings().GetGameSettings()->gameID, "pellomar");

    auto created = LogOf(rig.Remote(), "users");
    // Because LogOf takes a prefix, one line here also means that no "users/<id>" fetch followed
    // the creation.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["method"].GetString(), "POST");
    EXPECT_EQ(created[0]["signature"].GetString(), "unsigned");
    for (const char* path : {"games-settings", "pellomar/levels"}) {
        auto lines = LogOf(rig.Remote(), path);
        // Without this check, the loop over an empty list would pass without testing a signature.
        ASSERT_FALSE(lines.empty()) << path;
        for (auto& line : lines) EXPECT_EQ(line["signature"].GetString(), "valid") << path;
    }
    const auto& levels = rig.levelLists.back();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) ASSERT_TRUE(level);
    EXPECT_TRUE(rig.ErrorLines().empty());
}

TEST(BackendOverTls, ARestartFetchesThePlayerInsteadOfCreatingAnother) {
    BackendRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.newPlayers == 1; }));
    // A copy of the id, so that it still stands for the first run after Restart.
    std::string playerId = rig.Client().GetAuthPlayer().authPlayerId;
    rig.Restart();
    EXPECT_EQ(rig.Client().GetAuthPlayer().authPlayerId, playerId);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.gotPlayers == 1; }));
    // The count still includes the creation before the restart, so 1 means that the second run
    // added none.
    EXPECT_EQ(rig.newPlayers, 1);
    EXPECT_EQ(rig.Remote().PlayerCount(), 1u);
    auto fetches = LogOf(rig.Remote(), "users/" + playerId);
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0]["signature"].GetString(), "valid");
    EXPECT_EQ(rig.Players().GetPlayer()->objectID, playerId);
}

TEST(BackendOverTls, ChangedSettingsApplyAndSurviveAnOfflineRestart) {
    BackendRig rig;
    rig.Start();
    eng::Table document = rig.Remote().GetDocument("settings");
    // Only the yaw is given. The pitch of 20 expected below shows that a camera field missing from
    // the table still ends up with a usable value.
    document.Set("pellomarSettings", eng::Table{{"cameraSettings", eng::Table{{"cameraYaw", 90}}}});
    rig.Remote().SetDocument("settings", document);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.settingsUpdates >= 1; }));
    auto current = rig.Settings().GetGameSettings();
    ASSERT_TRUE(current->pellomarSettings && current->pellomarSettings->cameraSettings);
    EXPECT_FLOAT_EQ(current->pellomarSettings->cameraSettings->cameraYaw, 90);
    EXPECT_FLOAT_EQ(current->pellomarSettings->cameraSettings->cameraPitch, 20);

    rig.Restart(false);
    // The first pull takes the stored document at once, before any answer could arrive.
    auto restored = rig.Settings().GetGameSettings();
    ASSERT_TRUE(restored->pellomarSettings && restored->pellomarSettings->cameraSettings);
    EXPECT_FLOAT_EQ(restored->pellomarSettings->cameraSettings->cameraYaw, 90);
    // Gives the client time to replace the restored document; the yaw must still be 90 afterwards.
    rig.RunFor(3);
    EXPECT_FLOAT_EQ(rig.Settings().GetGameSettings()->pellomarSettings->cameraSettings->cameraYaw, 90);
}

TEST(BackendOverTls, TheSigningKeyIsInNoPreferenceSnapshotOrLog) {
    BackendRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.newPlayers == 1 && rig.settingsUpdates >= 1; }));
    std::string key = rig.Client().GetAuthPlayer().authCreationKey;
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(rig.Secrets()["authCreationKey"], key);
    // The pause makes the client write its snapshot, so it has to come before Stop and before the
    // file is read.
    rig.Client().DoOnApplicationPause(true);
    rig.Stop();

    EXPECT_EQ(ReadAll(rig.Folder() / "data" / eng::Preferences::FILE_NAME).find(key), std::string::npos);
    std::string snapshot = ReadAll(rig.Folder() / "data" / "marlo_cache.dat.gz1");
    ASSERT_FALSE(snapshot.empty());
    // The first four bytes hold the length, and the gzip stream starts after them. The search
    // needs the unpacked text, since a key would not be recognisable in compressed bytes.
    auto content = eng::Gzip::Decompress(snapshot.substr(4));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->find(key), std::string::npos);
    for (const std::string& line : rig.LogLines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    // Encoding the whole logged line as JSON lets one search cover all its fields.
    for (auto& line : rig.Remote().RequestLog())
        EXPECT_EQ(eng::Json::Encode(eng::Value(line)).value_or("").find(key), std::string::npos);
}

TEST(BackendOverTls, AKeyLeftInThePreferencesByAnEarlierVersionMovesIntoKeyStorage) {
    BackendRig rig;
    // The hook puts the old entry in place before the client reads its preferences; set after
    // Start, it would come too late to be moved.
    rig.beforeClient = [] { eng::Preferences::SetString("authCreationKey", "legacy-key"); };
    rig.Start(false);
    EXPECT_EQ(rig.Client().GetAuthPlayer().authCreationKey, "legacy-key");
    EXPECT_EQ(rig.Secrets()["authCreationKey"], "legacy-key");
    EXPECT_FALSE(eng::Preferences::HasKey("authCreationKey"));
}
