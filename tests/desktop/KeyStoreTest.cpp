#include "backend/server/AuthDetails.h"
#include "desktop/storage/DesktopKeyStore.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// A session bus of its own with an unlocked keyring on it, as a desktop session has; runs "without a keyring"
// are those that do not name the bus, as a session without one.
class DesktopKeyStore : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v dbus-daemon dbus-send gnome-keyring-daemon >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no session bus or keyring daemon is installed";
        // A bus that starts no services by itself: the standard session bus would start a second, locked keyring
        // daemon for the first caller and the test's own would give up the name to it.
        m_home.Write(
            "bus.conf",
            "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
            "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        std::string bus = Output("dbus-daemon --config-file='" + (m_home / "bus.conf").string() +
                                 "' --fork --print-address=1 --print-pid=1");
        m_address = bus.substr(0, bus.find('\n'));
        m_busPid = std::atoi(bus.substr(bus.find('\n') + 1).c_str());
        ASSERT_FALSE(m_address.empty());
        ASSERT_GT(m_busPid, 0);
        m_home.Write("run/.keep", "");
        std::string env = "DBUS_SESSION_BUS_ADDRESS='" + m_address + "' HOME='" + m_home.Path().string() +
                          "' XDG_DATA_HOME='" + (m_home / "share").string() + "' XDG_RUNTIME_DIR='" +
                          (m_home / "run").string() + "'";
        // A password on the standard input creates and unlocks the login keyring, the default one.
        m_keyringPid = std::atoi(Output("chmod 700 '" + (m_home / "run").string() + "'; " + env +
                                        " sh -c 'printf test | gnome-keyring-daemon --foreground --unlock "
                                        "--components=secrets >/dev/null 2>&1 & echo $!'")
                                     .c_str());
        ASSERT_GT(m_keyringPid, 0);
        // The daemon takes its name on the bus before it has made the login keyring; a store before then fails.
        std::string probe = "DBUS_SESSION_BUS_ADDRESS='" + m_address +
                            "' dbus-send --session --print-reply --reply-timeout=1000 --dest=org.freedesktop.secrets "
                            "/org/freedesktop/secrets/collection/login org.freedesktop.DBus.Properties.Get "
                            "string:org.freedesktop.Secret.Collection string:Locked >/dev/null 2>&1";
        bool ready = false;
        for (int i = 0; i < 100 && !ready; ++i) {
            ready = std::system(probe.c_str()) == 0;
            if (!ready) ::usleep(50'000);
        }
        ASSERT_TRUE(ready) << "the keyring daemon made no login keyring within 5 s";
    }
    void TearDown() override {
        eng::KeyStore::SetBackend(nullptr);
        eng::Preferences::Close();
        if (m_keyringPid > 0) ::kill(m_keyringPid, SIGTERM);
        if (m_busPid > 0) ::kill(m_busPid, SIGTERM);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // One start of the game on the data folder, in a session with or without the keyring: its key store as
    // the host sets it up, and the details loaded as the backend client loads them.
    backend::AuthDetails Start(bool keyring) {
        if (keyring)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        eng::Preferences::Open(m_data.Path());
        eng::KeyStore::SetBackend(desktop::OpenKeyStore(m_data.Path()));
        backend::AuthDetails details;
        details.LoadFromPlayerPreferences();
        return details;
    }

    test::TempFolder m_home, m_data;
    std::string m_address;
    int m_busPid = 0, m_keyringPid = 0;
};

}  // namespace

TEST_F(DesktopKeyStore, TheKeyMovesIntoTheKeyringAndOutlivesRunsWithoutIt) {
    {
        backend::AuthDetails first = Start(false);
        first.authPlayerId = "player-1";
        first.authCreationKey = "signing-key";
        first.SaveToPlayerPreferences();
        EXPECT_NE(m_data.Read("keys.json").find("signing-key"), std::string::npos);
    }
    // The session now has a keyring: the key is read and moves there, out of the file.
    {
        backend::AuthDetails details = Start(true);
        EXPECT_EQ(details.authCreationKey, "signing-key");
        details.SaveToPlayerPreferences();
        EXPECT_EQ(m_data.Read("keys.json").find("signing-key"), std::string::npos) << m_data.Read("keys.json");
    }
    // And back: a run without it cannot read the key, and saving its details forgets nothing.
    {
        backend::AuthDetails details = Start(false);
        EXPECT_EQ(details.authPlayerId, "player-1");
        EXPECT_TRUE(details.authCreationKey.empty());
        details.SaveToPlayerPreferences();
    }
    for (int run = 0; run < 2; ++run) {
        backend::AuthDetails details = Start(true);
        EXPECT_EQ(details.authPlayerId, "player-1");
        EXPECT_EQ(details.authCreationKey, "signing-key") << "run " << run;
        details.SaveToPlayerPreferences();
    }
    // A key that a run without the keyring stores (a new player) is newer than the keyring's, and replaces it.
    {
        backend::AuthDetails details = Start(false);
        details.authPlayerId = "player-2";
        details.authCreationKey = "second-key";
        details.SaveToPlayerPreferences();
    }
    EXPECT_EQ(Start(true).authCreationKey, "second-key");
    EXPECT_EQ(m_data.Read("keys.json").find("second-key"), std::string::npos);
    EXPECT_EQ(Start(true).authCreationKey, "second-key");
}
