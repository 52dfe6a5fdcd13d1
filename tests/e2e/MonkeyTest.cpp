/*
 * Drives the running game with random input and checks after each step that it has logged no
 * errors and that the coin balance is not below zero. One seed feeds both the game's options and
 * the generator behind every choice. Each step draws a number, acts through the rig and adds to a
 * history that the checks print. When the time is used up, the network comes back, bad server
 * answers are dropped and a race must still be reachable. The test repeats this for each advert
 * behaviour, offline and against a local server.
 */
#include "e2e/AdsGame.h"
#include "kit/bank/SimpleBank.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// A longer or another run: PELLOMAR_MONKEY_SECONDS (game seconds of play per case) and PELLOMAR_MONKEY_SEED.
double Budget() {
    const char* text = std::getenv("PELLOMAR_MONKEY_SECONDS");
    // Text that is no number reads as 0: Play then takes no step, and the case only checks that a
    // race can be reached.
    return text ? std::atof(text) : 40;
}
uint64_t Seed() {
    const char* text = std::getenv("PELLOMAR_MONKEY_SEED");
    // This seeds the first case and each later case adds one, so from the default 1 the "fail"
    // adverts against the server run on 6.
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

/// Plays the real game at random: taps on what can be pressed, drags anywhere, races by the pilot, focus and
/// network changes, a server that goes bad, and restarts of the game on its folders. It notes what it did, so
/// that a failure can be replayed from the seed.
class Monkey {
public:
    // The server is borrowed and null in an offline case; it has to outlive the monkey.
    Monkey(test::GameRigOptions options, test::LocalServer* server, bool online, uint64_t seed)
        : m_options(std::move(options)), m_server(server), m_random(seed), m_online(online) {
        Start();
    }

    test::GameRig& Rig() { return *m_rig; }
    const std::string& History() const { return m_history; }

    void Play(double seconds) {
        // Failed checks are not fatal, so play goes on after them. A step is never cut short: a 20
        // second autoplay begun at 39 of 40 seconds ends at 59.
        while (m_played < seconds && !::testing::Test::HasFatalFailure()) {
            Step();
            Check();
        }
    }

    /// Tries to get back into a race with everything well again: the way out of each screen and pop-up,
    /// then the start button.
    bool ReachRace(double seconds) {
        m_rig->SetNetwork(true);
        // An override with answers left would otherwise go on spoiling requests while the way back
        // is tried.
        if (m_server) m_server->Server().ClearOverrides();
        m_rig->SetAutoplay(false);
        for (double waited = 0; waited < seconds; waited += 0.5) {
            // A pressable Restart is the sign that a race is on.
            if (Has("Restart")) return true;
            for (const char* way : {"StartRace", "Dismiss", "Collect", "Resume", "Agree"}) {
                if (Has(way)) {
                    m_rig->Tap(way);
                    break;
                }
            }
            m_rig->Wait(0.5);
            Check();
        }
        // The last round's tap may have started the race, so it is looked for once more.
        return Has("Restart");
    }

    void Check() {
        EXPECT_TRUE(m_rig->Errors().empty()) << m_history;
        if (kit::SimpleBank::Exist()) EXPECT_GE(kit::SimpleBank::Instance()->Money(), 0) << m_history;
    }

private:
    void Start() {
        m_rig = std::make_unique<test::GameRig>(m_options);
        // A new rig takes over the current network state, so a restart while offline stays
        // offline.
        m_rig->SetNetwork(m_online);
        m_rig->Wait(2);
    }
    static bool Has(const std::string& control) { return test::Pressable(control); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    eng::Vec2 Point() { return {float(Uniform(0, test::GameRig::WIDTH)), float(Uniform(0, test::GameRig::HEIGHT))}; }
    void Wait(double seconds) {
        m_rig->Wait(seconds);
        // Only waits made here use up the budget; the two seconds in Start and the waits in
        // ReachRace do not count.
        m_played += seconds;
    }
    void Note(const std::string& what) { m_history += fmt::format("{:.1f}s {}\n", m_played, what); }

    void Step() {
        // The limits are cumulative: a roll of 60 fails the first two tests and lands in autoplay,
        // which has 17 chances in 100.
        const double roll = Uniform(0, 100);
        if (roll < 40) {
            std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
            if (controls.empty()) return Wait(0.5);
            // The cast drops the fraction: with three controls, 2.7 picks index 2. An empty list
            // has to be dealt with before this.
            const std::string& control = controls[size_t(Uniform(0, double(controls.size())))];
            // Restarting a race at every chance would keep the monkey from ever finishing one.
            if (control == "Restart" && Uniform(0, 1) > 0.15) return Wait(0.5);
            Note("tap " + control);
            m_rig->Tap(control);
            Wait(Uniform(0.1, 1.5));
        } else if (roll < 58) {
            const eng::Vec2 from = Point(), to = Point();
            Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
            m_rig->Press(from);
            // The game runs on between press, move and release, so it sees a held drag and not one
            // instant.
            Wait(Uniform(0.05, 0.6));
            m_rig->Move(to);
            Wait(Uniform(0.05, 1.0));
            m_rig->Release();
        } else if (roll < 75) {
            Note("autoplay");
            m_rig->SetAutoplay(true);
            Wait(Uniform(3, 20));
            m_rig->SetAutoplay(false);
        } else if (roll < 82) {
            Wait(Uniform(0.5, 3));
        } else if (roll < 88) {
            Note("focus away and back");
            m_rig->SetFocus(false);
            Wait(Uniform(0, 2));
            m_rig->SetFocus(true);
        } else if (roll < 93) {
            m_online = !m_online;
            Note(m_online ? "network on" : "network off");
            m_rig->SetNetwork(m_online);
        } else if (roll < 98) {
            if (m_server) ServerTurns();
        } else {
            Note("restart");
            // Start builds the new rig before its assignment drops the old one, so without this
            // two games would be alive on the same folders.
            m_rig.reset();
            Start();
        }
    }

    // The server answers its next requests badly: an error, a damaged body or a late answer.
    void ServerTurns() {
        static const char* const kPaths[] = {"users", "games-settings", "pellomar/levels", "analytics", "gdpr"};
        // The 5 has to match the number of paths, as the index runs from 0 to 4.
        const char* path = kPaths[size_t(Uniform(0, 5))];
        const int kind = int(Uniform(0, 4));
        tools::DevServer::Override o;
        o.path = path;
        // One to three answers, since 3.9 is cut to 3.
        o.times = int(Uniform(1, 4));
        if (kind == 0) {
            o.status = 500;
            o.body = R"({"error": "busy"})";
        } else if (kind == 1) {
            o.body = R"({"status": "ok", "resources": [{"object_ty)";
        } else if (kind == 2) {
            o.body = "\x1f\x8b not what it says";
        } else {
            o.status = 503;
            o.delayMs = int(Uniform(50, 400));
        }
        Note(fmt::format("server: {} answers {} ({} times)", path, o.status, o.times));
        m_server->Server().SetOverride(o);
    }

    test::GameRigOptions m_options;
    test::LocalServer* m_server;
    std::mt19937_64 m_random;
    std::unique_ptr<test::GameRig> m_rig;
    double m_played = 0;
    bool m_online = true;
    std::string m_history;
};

TEST(Monkey, PlaysOnOfflineAndAgainstABadServerUnderEveryAdvertBehaviour) {
    uint64_t seed = Seed();
    for (const char* adverts : {"fill", "noFill", "fail", "lateReward"}) {
        for (bool served : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {} seed {}", adverts, served ? "against the server" : "offline", seed));
            test::TempFolder home;
            std::unique_ptr<test::LocalServer> server;
            std::string device = fmt::format(R"("adverts": "{}")", adverts);
            if (served) {
                server = std::make_unique<test::LocalServer>(home / "server");
                device += fmt::format(
                    R"(, "hosts": {{"backendLive": "live.test", "backendTest": "uat.test", "countersLive": "counters.test",
                       "countersTest": "counters-uat.test", "content": "content.test"}},
                       "connectTo": "127.0.0.1:{}", "caFile": "{}")",
                    server->Port(), server->AuthorityFile().string());
            }
            // The monkey's constructor launches the game, so the device file is written first.
            home.Write("config/pellomar/device.json", "{" + device + "}");
            test::GameRigOptions options;
            options.home = home.Path();
            options.seed = seed;
            Monkey monkey(options, server.get(), served, seed);
            monkey.Play(Budget());
            EXPECT_TRUE(monkey.ReachRace(120)) << monkey.History();
            // ReachRace can return before checking anything, so the end state is checked here.
            monkey.Check();
            ++seed;
        }
    }
}

}  // namespace
