// The player's progress survives whatever happens to the process and its files: killed at any moment, a full
// disk, or a saved file cut short or overwritten with rubbish. The game always starts again, never with less
// than its last finished save, and a race can always be reached.
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/storage/FileWriter.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using eng::Value;

namespace {

struct Progress {
    int64_t level = -1, coins = -1;
};

// Every write fails, as on a full disk.
class FullDisk : public eng::FileWriter {
public:
    bool Write(const fs::path&, std::string_view, std::string& error) override {
        error = "No space left on device";
        return false;
    }
};

class NothingLost : public ::testing::Test {
protected:
    static std::unique_ptr<test::GameRig> Launch(const fs::path& home, bool fullDisk = false) {
        test::GameRigOptions options;
        options.home = home;
        options.seed = 11;
        if (fullDisk) options.preferencesWriter = [] { return std::make_unique<FullDisk>(); };
        return std::make_unique<test::GameRig>(options);
    }
    static bool Pressable(const std::string& control) {
        const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
        return std::find(controls.begin(), controls.end(), control) != controls.end();
    }
    static Progress Read(test::GameRig& rig) {
        const Value state(rig.State());
        return {state["level"].GetLong(-1), state["coins"].GetLong(-1)};
    }
    // From wherever the game stands, the pilot races one level and its coins are collected; true when the
    // start screen of the next level is reached.
    static bool PlayOne(test::GameRig& rig) {
        bool collected = false;
        for (double t = 0; t < 240 && rig.IsRunning(); t += 0.25) {
            if (collected && Pressable("StartRace")) return true;
            const char* control = nullptr;
            for (const char* name : {"Dismiss", "Collect"})
                if (Pressable(name)) {
                    control = name;
                    break;
                }
            if (!control && Pressable("StartRace") && !collected) control = "StartRace";
            if (control) {
                rig.SetAutoplay(false);
                rig.Release();
                rig.Frame();
                rig.Tap(control);
                collected = collected || control == std::string_view("Collect");
            } else {
                rig.SetAutoplay(true);
            }
            rig.Wait(0.25);
        }
        return false;
    }
    // After a start: past the pop-ups of a first launch, a race is on or can be started.
    static bool RaceReachable(test::GameRig& rig) {
        for (double t = 0; t < 20; t += 0.25) {
            if (Pressable("Dismiss")) rig.Tap("Dismiss");
            if (Pressable("StartRace") || Value(rig.State())["runner"]["state"].GetString() == "RUNNING") return true;
            rig.Wait(0.25);
        }
        return false;
    }
    static std::vector<fs::path> SavedFiles(const fs::path& home) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(home / "data"))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), home));
        std::sort(files.begin(), files.end());
        return files;
    }

    // A fresh install's first race, collected and saved by a clean quit: what each test then puts at risk.
    Progress PlayFirstRace() {
        auto rig = Launch(m_home.Path());
        EXPECT_TRUE(PlayOne(*rig));
        EXPECT_TRUE(rig->Errors().empty());
        return Read(*rig);
    }

    test::TempFolder m_home;
};

TEST_F(NothingLost, AFullDiskLosesOnlyWhatCouldNotBeWrittenAndThePlayGoesOn) {
    const Progress saved = PlayFirstRace();
    ASSERT_GE(saved.level, 1);
    ASSERT_GT(saved.coins, 0);
    {
        auto rig = Launch(m_home.Path(), true);
        ASSERT_TRUE(PlayOne(*rig)) << "a full disk stopped the play";
        const Progress played = Read(*rig);
        EXPECT_GT(played.coins, saved.coins);  // the game plays on in memory
        EXPECT_TRUE(rig->Errors().empty());
    }
    auto rig = Launch(m_home.Path());
    EXPECT_TRUE(RaceReachable(*rig));
    const Progress after = Read(*rig);
    EXPECT_EQ(after.level, saved.level);
    EXPECT_EQ(after.coins, saved.coins);
}

TEST_F(NothingLost, EverySavedFileCutShortOrFilledWithRubbishStillStarts) {
    const Progress saved = PlayFirstRace();
    const std::vector<fs::path> files = SavedFiles(m_home.Path());
    ASSERT_FALSE(files.empty());
    std::mt19937 random(5);
    for (const fs::path& file : files) {
        for (const bool rubbish : {false, true}) {
            SCOPED_TRACE(file.string() + (rubbish ? " filled with rubbish" : " cut short"));
            test::TempFolder copy;
            fs::copy(m_home.Path(), copy.Path(), fs::copy_options::recursive);
            std::string bytes = copy.Read(file);
            if (rubbish)
                for (char& c : bytes) c = char(random());
            else
                bytes.resize(bytes.size() / 2);
            std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << bytes;

            auto rig = Launch(copy.Path());
            EXPECT_TRUE(RaceReachable(*rig));
            const Progress after = Read(*rig);
            EXPECT_TRUE(rig->Errors().empty()) << rig->Errors().front();
            EXPECT_GE(after.coins, 0);
            EXPECT_LE(after.level, saved.level);
            // Only the preferences hold the progress, and they keep their previous version beside them.
            if (file.filename().string().find("preferences") == std::string::npos) {
                EXPECT_EQ(after.level, saved.level);
                EXPECT_EQ(after.coins, saved.coins);
            }
        }
    }
}

// A preferences file that a hand, an older version or another tool has touched: entries of kinds the store
// never writes beside the game's own, and saved numbers in another form than the one the game writes. Every
// readable value is kept, and a number counts in any of its forms.
TEST_F(NothingLost, ForeignEntriesAndNumbersInAnotherFormKeepTheProgress) {
    struct Case {
        const char *level, *coins;
    };
    for (auto [level, coins] :
         {Case{"3", "\"1234\""}, {"\"3\"", "1234"}, {"3.0", "\" 1234\""}, {"\" 3 \"", "1234.0"}}) {
        SCOPED_TRACE(fmt::format("level {} coins {}", level, coins));
        test::TempFolder home;
        const std::string bucket =
            fmt::format(R"({{"progress_manager_level": {}, "simple_bank_money": {}}})", level, coins);
        eng::Table file{{"BUCKET_GAMEPLAYSUBMODULE", bucket}};
        std::string text = eng::Json::Encode(Value(std::move(file))).value();
        text.insert(1, R"("flag": true, "nothing": null, "nested": {"a": 1}, "huge": 99999999999, "list": [1], )");
        home.Write("data/pellomar/preferences.json", text);
        for (int start = 0; start < 2; ++start) {
            auto rig = Launch(home.Path());
            EXPECT_TRUE(RaceReachable(*rig));
            const Progress progress = Read(*rig);
            EXPECT_EQ(progress.level, 3) << "start " << start;
            EXPECT_EQ(progress.coins, 1234) << "start " << start;
            EXPECT_TRUE(rig->Errors().empty());
        }
    }
}

// The store sheet's Buy and the window's close in one frame: the player has paid, so the purchase arrives at
// the next start, as a real store delivers what the game never confirmed.
TEST_F(NothingLost, APurchasePaidForAsTheWindowClosesArrivesAtTheNextStart) {
    m_home.Write("config/pellomar/device.json", R"({"store": "ask"})");
    eng::Table file{{"BUCKET_GAMEPLAYSUBMODULE", R"({"progress_manager_level": 3})"}};
    m_home.Write("data/pellomar/preferences.json", eng::Json::Encode(Value(std::move(file))).value());
    {
        auto rig = Launch(m_home.Path());
        ASSERT_TRUE(RaceReachable(*rig));
        ASSERT_EQ(rig->Tap("NoAds"), std::nullopt);
        rig->Wait(0.5);
        ASSERT_EQ(rig->Tap("Buy"), std::nullopt);
        rig->Quit();
    }
    for (int start = 0; start < 2; ++start) {
        auto rig = Launch(m_home.Path());
        EXPECT_TRUE(RaceReachable(*rig));
        rig->Wait(1);
        EXPECT_TRUE(Pressable("StartRace"));
        EXPECT_FALSE(Pressable("NoAds")) << "start " << start << ": no-ads is not owned";
        EXPECT_TRUE(rig->Errors().empty());
    }
}

// The driver plays race after race in a process of its own, killed at a random moment; each start afterwards
// has at least the progress of the one before.
TEST_F(NothingLost, KilledAtRandomMomentsItStartsWithTheLastFinishedSaveOrTheOneUnderWay) {
    Progress last = PlayFirstRace();
    const std::string driver = (fs::read_symlink("/proc/self/exe").parent_path() / "pellomar-drive").string();
    std::string script;
    for (int race = 0; race < 20; ++race)
        script += "tap StartRace\nautoplay on\nwait 60\nautoplay off\ntap Dismiss\ntap Collect\nwait 2\n";
    const fs::path scriptFile = m_home / "script.txt";
    std::ofstream(scriptFile) << script;

    std::mt19937 random(3);
    for (int kill = 0; kill < 6; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, scriptFile.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string home = m_home.Path().string();
        std::string homeFlag = "--home";
        char* argv[] = {const_cast<char*>(driver.c_str()), homeFlag.data(), home.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, driver.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::milliseconds(200 + random() % 1500));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        auto rig = Launch(m_home.Path());
        EXPECT_TRUE(RaceReachable(*rig));
        const Progress now = Read(*rig);
        EXPECT_GE(now.level, last.level);
        EXPECT_GE(now.coins, last.coins);
        EXPECT_TRUE(rig->Errors().empty());
        last = now;
    }
}

}  // namespace
