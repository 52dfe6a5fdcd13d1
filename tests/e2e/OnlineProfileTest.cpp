#include "platform/data/Json.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

// A loopback port that nothing listens on right now.
int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

std::vector<eng::Value> Requests(const std::string& log) {
    std::vector<eng::Value> lines;
    std::stringstream stream(log);
    for (std::string line; std::getline(stream, line);)
        if (auto value = eng::Json::Decode(line); value && value->IsTable() && (*value)["path"].IsString())
            lines.push_back(*value);
    return lines;
}

// Two runs of `./play --online` on one profile, each in a window on a virtual display: the second finds the
// player that the first created and is served with valid signatures.
TEST(OnlineProfile, TheSecondRunGoesOnWithTheSamePlayer) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempFolder home;
    const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string script = std::string(PELLOMAR_SOURCE_DIR) + "/tools/setup/play-online";
    const int port = FreePort();
    ASSERT_NE(port, 0);
    // Each run lasts until the settings and the catalogue were asked for, and three seconds more; then it is
    // closed by a signal.
    home.Write("run.sh",
               "\"$1\" \"$2\" \"$3\" >\"$4\" 2>\"$5\" &\npid=$!\n"
               "for _ in $(seq 900); do grep -q '\"path\":\"games-settings\"' \"$4\" &&\n"
               "  grep -q '\"path\":\"products\"' \"$4\" && break\n"
               "  kill -0 $pid 2>/dev/null || exit 91; sleep 0.1; done\n"
               "sleep 3\nkill -TERM $pid\nwait $pid\n");
    std::vector<std::vector<eng::Value>> runs;
    for (int run = 1; run <= 2; ++run) {
        std::string log = (home / ("server" + std::to_string(run))).string();
        std::string errors = (home / ("game" + std::to_string(run))).string();
        // No session bus: the game keeps its key in the profile and the keyring of whoever runs the tests is
        // left alone.
        std::string command =
            "env -u DBUS_SESSION_BUS_ADDRESS -u PELLOMAR_ASSETS XDG_STATE_HOME=" + (home / "state").string() +
            " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" + " xvfb-run -a -s '-screen 0 1080x1920x24' sh " +
            (home / "run.sh").string() + " " + script + " " + bin.string() + " " + std::to_string(port) + " " + log +
            " " + errors;
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run << ": status " << status << "\n"
                                                                   << home.Read("game" + std::to_string(run));
        runs.push_back(Requests(home.Read("server" + std::to_string(run))));
    }

    std::string player;
    for (const eng::Value& line : runs[0])
        if (line["method"].GetString() == "POST" && line["path"].GetString() == "users") player = "created";
    ASSERT_EQ(player, "created") << "the first run created no player";
    for (const eng::Value& line : runs[0])
        if (line["signature"].GetString() == "valid") player = line["player"].GetString();

    std::set<std::string> served;
    for (const eng::Value& line : runs[1]) {
        const std::string path = line["path"].GetString(), signature = line["signature"].GetString();
        EXPECT_NE(line["status"].GetInt(), 401) << path << " " << line["status"].GetString();
        EXPECT_NE(path, "users") << "the second run created a player";
        // Requests in the backend's envelope; the counters and the analytics upload carry none.
        if (signature.empty() || signature == "plain") continue;
        EXPECT_EQ(signature, "valid") << path;
        EXPECT_EQ(line["player"].GetString(), player) << path;
        if (line["status"].GetInt() == 200) served.insert(path.substr(0, path.find('/')));
    }
    for (const char* path : {"users", "games-settings", "products", "inventory"})
        EXPECT_TRUE(served.count(path)) << path << " was not served in the second run";

    // The server's state holds the signing keys: only its owner may read it.
    struct stat st{};
    ASSERT_EQ(::stat((home / "state/pellomar-online/server/state.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
