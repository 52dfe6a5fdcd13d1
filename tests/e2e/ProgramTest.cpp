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

extern char** environ;

namespace {

struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs the game's program, which stands beside this test, with these variables added to the environment.
Outcome RunGame(const test::TempFolder& home, std::vector<std::string> variables) {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellomar";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        bool replaced = v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("XDG_") ||
                        v.starts_with("PELLOMAR_ASSETS=");
        if (!replaced) env.push_back(v);
    }
    for (const char* name : {"DATA", "CONFIG", "CACHE"})
        env.push_back(std::string("XDG_") + name + "_HOME=" + (home / name).string());
    env.insert(env.end(), variables.begin(), variables.end());
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string errors = (home / "stderr").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Outcome out;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0) ::waitpid(pid, &out.status, 0);
    posix_spawn_file_actions_destroy(&actions);
    out.status = WIFEXITED(out.status) ? WEXITSTATUS(out.status) : -1;
    std::ifstream in(errors);
    out.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return out;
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
