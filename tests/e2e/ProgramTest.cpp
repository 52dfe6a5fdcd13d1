#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  ///< the exit status, or -1 when a signal ended it
    std::string errors;
};

// Starts one of the programs that stand beside this test, with the XDG folders under `home` and these variables
// added to the environment; its standard error goes to the file `errors` in `home`.
pid_t Spawn(const test::TempFolder& home, const char* name, std::vector<std::string> args,
            std::vector<std::string> variables, const std::string& errors) {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        bool replaced = v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("XDG_") ||
                        v.starts_with("PELLOMAR_ASSETS=") || v.starts_with("TMPDIR=");
        if (!replaced) env.push_back(v);
    }
    for (const char* folder : {"DATA", "CONFIG", "CACHE"})
        env.push_back(std::string("XDG_") + folder + "_HOME=" + (home / folder).string());
    env.insert(env.end(), variables.begin(), variables.end());
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    std::vector<char*> argv{path.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string errorsPath = (home / errors).string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

Outcome Wait(const test::TempFolder& home, pid_t pid, const std::string& errors) {
    Outcome out;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.errors = home.Read(errors);
    return out;
}

Outcome RunGame(const test::TempFolder& home, std::vector<std::string> variables) {
    return Wait(home, Spawn(home, "pellomar", {}, std::move(variables), "stderr"), "stderr");
}

TEST(Program, BadStartsEndWithOneLineAndTheirStatus) {
    struct Case {
        const char* what;
        const char* deviceJson;  // null: none
        bool dataIsAFile;
        bool assets;
        int status;
        const char* says;
    };
    for (auto c : {Case{"no display", nullptr, false, true, 1, "no display"},
                   {"a bad device.json", R"({"adverts": "always"})", false, true, 2, "\"adverts\""},
                   {"an unwritable data folder", nullptr, true, true, 1, "data folder"},
                   {"no packaged resources", nullptr, false, false, 1, "packaged resources"}}) {
        test::TempFolder home;
        if (c.deviceJson) home.Write("CONFIG/pellomar/device.json", c.deviceJson);
        if (c.dataIsAFile) home.Write("DATA", "a file where the folder should be");
        Outcome out = RunGame(home, {"PELLOMAR_ASSETS=" + (home / (c.assets ? "" : "missing")).string()});
        EXPECT_EQ(out.status, c.status) << c.what << ": " << out.errors;
        EXPECT_NE(out.errors.find(c.says), std::string::npos) << c.what << ": " << out.errors;
        EXPECT_EQ(std::count(out.errors.begin(), out.errors.end(), '\n'), 1) << c.what << ": " << out.errors;
    }
}

// The recording tool runs the game in folders of its own for each race, so two runs side by side never meet;
// when it cannot start at all, it says why in one line and ends with status 2 rather than a core dump.
TEST(Program, RecordRunsSideBySideKeepApartAndAFailedStartIsOneLine) {
    test::TempFolder home;
    const std::vector<std::string> trial = {"--trial", "--level", "harbour_01", "--limit", "3"};
    home.Write("notAFolder", "a file where the temporary folder should be");
    Outcome failed = Wait(
        home, Spawn(home, "pellomar-record", trial, {"TMPDIR=" + (home / "notAFolder").string()}, "failed"), "failed");
    EXPECT_EQ(failed.status, 2) << failed.errors;
    EXPECT_TRUE(failed.errors.starts_with("pellomar-record: ")) << failed.errors;
    EXPECT_EQ(std::count(failed.errors.begin(), failed.errors.end(), '\n'), 1) << failed.errors;

    std::filesystem::create_directories(home / "tmp");
    const std::string tmp = "TMPDIR=" + (home / "tmp").string();
    pid_t first = Spawn(home, "pellomar-record", trial, {tmp}, "first");
    pid_t second = Spawn(home, "pellomar-record", trial, {tmp}, "second");
    for (auto [name, pid] : {std::pair{"first", first}, std::pair{"second", second}}) {
        Outcome out = Wait(home, pid, name);
        EXPECT_EQ(out.status, 1) << name << " (unfinished in 3 s is status 1): " << out.errors;
        EXPECT_EQ(out.errors.find("error"), std::string::npos) << name << ": " << out.errors;
    }
    EXPECT_TRUE(std::filesystem::is_empty(home / "tmp"));  // each took its folders away again
}

// On a virtual display the window opens, keeps running, and a SIGTERM closes it as closing the window would.
TEST(Program, RunsInAWindowUntilTerminated) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempFolder home;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellomar";
    home.Write("run.sh", "\"" + program.string() +
                             "\" 2>\"$1/stderr\" &\n"
                             "pid=$!\nsleep 3\nkill -0 $pid || exit 90\nkill -TERM $pid\nwait $pid\n");
    // Under the sanitizers, the session bus and the display's GL driver keep a few allocations until exit;
    // they are not the game's, so leaks are not counted here (memory errors still are).
    std::string command = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 XDG_DATA_HOME=" + (home / "DATA").string() +
                          " XDG_CONFIG_HOME=" + (home / "CONFIG").string() +
                          " XDG_CACHE_HOME=" + (home / "CACHE").string() + " PELLOMAR_ASSETS=" + home.Path().string() +
                          " xvfb-run -a -s '-screen 0 1080x1920x24' sh " + (home / "run.sh").string() + " " +
                          home.Path().string();
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << ": " << home.Read("stderr");
    EXPECT_EQ(home.Read("stderr").find("error"), std::string::npos) << home.Read("stderr");
}

}  // namespace
