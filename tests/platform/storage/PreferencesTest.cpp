/*
 * Exercises saving and reloading of preferences in a temporary folder. Most tests set values,
 * flush, open the folder again and read back, so they see what reached the disk and not just what
 * was in memory. Failures are produced by a writer that runs out of space, by damaging the saved
 * file, and by killing a child process while it flushes.
 */
#include "platform/storage/Preferences.h"

#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace {

using eng::Preferences;

class PreferencesTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // Closed while the engine is still up and the folder still exists, since m_folder is
        // destroyed after TearDown.
        Preferences::Close();
        EngineFixture::TearDown();
    }
    test::TempFolder m_folder;
};

/// A disk that fills up on command.
class FillingWriter : public eng::FileWriter {
public:
    // The flag stays with the test, which can thus switch the failure on and off after handing the
    // writer over.
    explicit FillingWriter(bool* full) : m_full(full) {}
    bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) override {
        if (!*m_full) return FileWriter::Write(path, bytes, error);
        // Leaves half of the bytes behind before reporting failure, as a disk that fills up midway
        // would.
        FileWriter::Write(path, bytes.substr(0, bytes.size() / 2), error);
        error = "cannot write " + path.string() + ": No space left on device";
        return false;
    }

private:
    bool* m_full;
};

TEST_F(PreferencesTest, KindsSurviveAReopen) {
    Preferences::Open(m_folder.Path());
    Preferences::SetInt("int", -2147483647);
    // 2.0 could be written as a plain 2 and come back as an integer; the reads below require that
    // it keeps its kind, so GetInt returns its fallback.
    Preferences::SetFloat("whole", 2.0f);
    // 0.1 has no exact binary form, so the exact comparison after the reopen needs enough digits
    // in the file to restore the same float.
    Preferences::SetFloat("fraction", 0.1f);
    Preferences::SetFloat("huge", 3e38f);
    Preferences::SetString("text", "quote \" slash \\ line\n ünï");
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Flush());

    Preferences::Open(m_folder.Path());
    EXPECT_EQ(Preferences::GetInt("int"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole", -1), 2.0f);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1) << "a float stays a float";
    EXPECT_EQ(Preferences::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("huge"), 3e38f);
    EXPECT_EQ(Preferences::GetString("text"), "quote \" slash \\ line\n ünï");
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5) << "a text is not an integer";
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Open(m_folder.Path());
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST_F(PreferencesTest, RefusesFloatsThatJsonCannotHold) {
    Preferences::Open(m_folder.Path());
    Preferences::SetFloat("f", 1.5f);
    // JSON has no form for infinity or NaN, so these two calls must leave the earlier 1.5 in
    // place.
    Preferences::SetFloat("f", std::numeric_limits<float>::infinity());
    Preferences::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Open(m_folder.Path());
    EXPECT_EQ(Preferences::GetFloat("f"), 1.5f);
}

TEST_F(PreferencesTest, FullDiskKeepsTheFileAndRetriesAtTheNextFlush) {
    ExpectErrors(1);
    bool full = false;
    Preferences::Open(m_folder.Path(), std::make_unique<FillingWriter>(&full));
    Preferences::SetInt("level", 1);
    ASSERT_TRUE(Preferences::Flush());
    const std::string saved = m_folder.Read(Preferences::FILE_NAME);

    full = true;
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Flush());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("No space left"), std::string::npos);
    // The writer did put half a file somewhere, so unchanged contents here show that new bytes do
    // not go straight over the good file.
    EXPECT_EQ(m_folder.Read(Preferences::FILE_NAME), saved);
    EXPECT_EQ(Preferences::GetInt("level"), 2) << "the change is kept in memory";

    full = false;
    // A failed flush must leave the change marked as unsaved, or this call would find nothing to
    // do and level 2 would be lost at the reopen.
    EXPECT_TRUE(Preferences::Flush()) << "no new change, but the failed one is written now";
    Preferences::Open(m_folder.Path());
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, UnreadableNewestFallsBackAndIsSetAsideForGood) {
    ExpectErrors(2);
    Preferences::Open(m_folder.Path());
    Preferences::SetInt("level", 1);
    ASSERT_TRUE(Preferences::Flush());
    // Two flushes leave two versions on disk: the newest with level 2 and the previous one with
    // level 1, which is the fallback used below.
    Preferences::SetInt("level", 2);
    ASSERT_TRUE(Preferences::Flush());

    std::string newest = m_folder.Read(Preferences::FILE_NAME);
    const std::string broken = newest.substr(0, newest.size() / 2);
    m_folder.Write(Preferences::FILE_NAME, broken);
    Preferences::Open(m_folder.Path());
    EXPECT_EQ(Preferences::GetInt("level"), 1);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(m_folder.Read("preferences.json.unreadable-1"), broken);

    Preferences::SetInt("level", 3);
    // The broken file was set aside, so it does not become the previous version here: level 3 is
    // now the newest and level 1 is still behind it.
    ASSERT_TRUE(Preferences::Flush());
    // Valid JSON, but an array instead of an object, and so just as unreadable as a truncated
    // file. It gets the next free number, and the first set-aside file is kept.
    m_folder.Write(Preferences::FILE_NAME, "[1, 2]");
    Preferences::Open(m_folder.Path());
    EXPECT_EQ(Preferences::GetInt("level"), 1) << "the previous version, the one before 3";
    EXPECT_EQ(m_folder.Read("preferences.json.unreadable-1"), broken);
    EXPECT_EQ(m_folder.Read("preferences.json.unreadable-2"), "[1, 2]");
}

// A child flushes complete versions in a loop and is killed at random moments; whatever is on disk then must
// read as one whole version.
TEST_F(PreferencesTest, KillingTheProcessDuringFlushesLeavesReadablePreferences) {
    // A fixed seed gives the same series of delays in each run, though where a kill lands still
    // depends on scheduling.
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences::Open(m_folder.Path());
            // Goes on from the version found on disk. The loop has no exit, so the child cannot
            // return into the test runner and ends by the kill alone.
            for (int version = Preferences::GetInt("version") + 1;; ++version) {
                Preferences::SetInt("version", version);
                // All fifty keys carry the version's number, so a file mixing two versions would
                // show up as a key that differs from "version".
                for (int k = 0; k < 50; ++k) Preferences::SetString("key" + std::to_string(k), std::to_string(version));
                Preferences::Flush();
            }
        }
        ::usleep(std::uniform_int_distribution<int>(200, 15000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        Preferences::Open(m_folder.Path());
        int version = Preferences::GetInt("version", -1);
        if (version == -1) continue;  // killed before its first flush
        for (int k = 0; k < 50; ++k)
            ASSERT_EQ(Preferences::GetString("key" + std::to_string(k)), std::to_string(version)) << "round " << round;
    }
    // Guards against a run in which each round was skipped and nothing was tested.
    EXPECT_GT(Preferences::GetInt("version"), 0);
    for (auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();
}

}  // namespace
