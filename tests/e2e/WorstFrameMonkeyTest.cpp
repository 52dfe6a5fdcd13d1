// The monkey that acts at the worst frames. A scout plays the game by a seeded player's habits and notes the
// frame of every change a player can see: a screen's change, a pop-up's opening and closing, an advert's start
// and end, the countdown's end, the finish line. Each trial then plays the same game again (the rig repeats a
// run exactly) up to a few frames before or after one of those, and there taps a control, drops the focus or
// the network, or quits and starts again. From there a race must be reached within 60 s of game time through
// the ways on that buy, watch and agree to nothing; all along, the coins may fall only for a purchase, and
// each level's earnings must be paid exactly once, doubled or tripled only when that was asked for.
//
// PELLOMAR_MONKEY_SEED picks another game, PELLOMAR_MONKEY_TRIALS how many trials each advert behaviour gets,
// PELLOMAR_MONKEY_SECONDS how long the scout plays, PELLOMAR_MONKEY_ADVERTS ("fail,noFill") which behaviours.
#include "e2e/WaysOn.h"
#include "platform/app/DriverProbe.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using eng::DriverProbe;

long Setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

constexpr long kSecond = 60;  // frames

// What a player sees change: the screen, the pop-ups, an advert, the runner's state.
struct Look {
    std::string screen, popups, runner;
    bool advert = false;

    static Look Now() {
        Look look;
        look.screen = DriverProbe::ReadField("screen").GetString();
        const eng::Value popups = DriverProbe::ReadField("popups");
        if (const eng::List* list = popups.AsList())
            for (const eng::Value& p : *list) look.popups += p.GetString() + " ";
        look.advert = DriverProbe::ReadField("advert").GetBool();
        const eng::Value runner = DriverProbe::ReadField("runner");
        look.runner = runner["state"].GetString();
        return look;
    }
    std::string Key() const { return screen + "|" + popups + "|" + (advert ? "advert" : "") + "|" + runner; }
    bool operator==(const Look&) const = default;
};

// The changes between two looks, as the events the monkey acts around.
std::vector<std::string> Changes(const Look& was, const Look& now) {
    std::vector<std::string> events;
    if (was.screen != now.screen) events.push_back("screen " + was.screen + " to " + now.screen);
    if (was.popups != now.popups) events.push_back("pop-ups [" + was.popups + "] to [" + now.popups + "]");
    if (was.advert != now.advert) events.push_back(now.advert ? "advert shows" : "advert ends");
    if (was.runner == "WAITING" && now.runner == "RUNNING") events.push_back("countdown ends");
    if (was.runner != now.runner && now.runner == "FINISHED") events.push_back("finish line");
    return events;
}

bool IsPurchase(const std::string& control) {
    for (const char* buying : {"UpgradeFoam", "UpgradeSpeed", "UpgradeOffline", "Cosmetic", "Buy", "Claim"})
        if (control == buying) return true;
    return false;
}

struct Event {
    long frame;
    std::string what;
};

enum class Act { Tap, Focus, Network, Restart };
const char* Name(Act act) {
    switch (act) {
        case Act::Tap:
            return "tap";
        case Act::Focus:
            return "focus lost";
        case Act::Network:
            return "network lost";
        case Act::Restart:
            return "quit and restart";
    }
    return "?";
}

/// One game on fresh folders, played frame by frame by a seeded player, with the checks that hold all along.
class Game {
public:
    Game(const std::string& adverts, uint64_t seed) : m_random(seed) {
        m_home.Write("config/pellomar/device.json", R"({"adverts": ")" + adverts + R"("})");
        m_options.home = m_home.Path();
        m_options.seed = seed;
        m_rig = std::make_unique<test::GameRig>(m_options);
        m_look = Look::Now();
    }

    long FrameCount() const { return m_frame; }
    const std::vector<Event>& Events() const { return m_events; }
    const std::vector<std::string>& Keys() const { return m_keys; }
    test::GameRig& Rig() { return *m_rig; }
    std::string Story() const {
        std::string text;
        size_t from = m_notes.size() > 40 ? m_notes.size() - 40 : 0;
        for (size_t i = from; i < m_notes.size(); ++i) text += m_notes[i] + "\n";
        return text;
    }

    /// The player plays until this frame.
    void PlayUntil(long frame) {
        while (m_frame < frame && !::testing::Test::HasFailure()) {
            if (m_frame >= m_nextDecision) Decide();
            Frame();
        }
    }

    /// Does what a trial does at its frame.
    void Act(Act act, uint64_t pick) {
        Note(fmt::format("ACT {}", Name(act)));
        switch (act) {
            case Act::Tap: {
                std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
                if (controls.empty()) return Note("nothing to tap");
                Tap(controls[pick % controls.size()]);  // the trial asks for each in turn
                break;
            }
            case Act::Focus:
                m_rig->SetFocus(false);
                for (long i = 0; i < long(1 + pick % 90); ++i) Frame();
                m_rig->SetFocus(true);
                break;
            case Act::Network:
                m_rig->SetNetwork(false);
                break;
            case Act::Restart: {
                const eng::Value coins = DriverProbe::ReadField("coins");
                m_coinsBeforeQuit = coins.IsNull() ? -1 : coins.GetLong();
                m_rig.reset();
                m_rig = std::make_unique<test::GameRig>(m_options);
                m_pay.reset();
                m_lastCoins.reset();
                m_look = Look::Now();
                break;
            }
        }
    }

    /// Leads into a race by the ways on alone, checking all along; true when a race is on in time.
    bool ReachRace(double seconds) {
        m_rig->SetAutoplay(false);
        for (long waited = 0; waited < long(seconds * kSecond) && !::testing::Test::HasFailure(); waited += 15) {
            if (test::RaceOn(*m_rig)) return true;
            for (const char* way : test::kWaysOn)
                if (test::Pressable(way)) {
                    Tap(way);
                    break;
                }
            for (int i = 0; i < 15; ++i) Frame();
        }
        return test::RaceOn(*m_rig);
    }
    /// Runs on without touching anything, checking all along.
    void Idle(double seconds) {
        for (long i = 0; i < long(seconds * kSecond) && !::testing::Test::HasFailure(); ++i) Frame();
    }

private:
    struct Payment {
        int64_t before = 0;   // the coins on arriving at the level-complete screen
        int64_t earned = -1;  // what it showed as earned
        int multiplier = 1;   // asked for by Double or Triple
        long checkAt = -1;    // the frame by which the payment must be complete
    };

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    void Note(const std::string& what) {
        // A run of the same note (a dead control tapped again and again) is one line.
        if (what == m_lastNote) {
            m_notes.back() = fmt::format("{:6} {} (x{})", m_noteFrame, what, ++m_noteRepeats);
            return;
        }
        m_lastNote = what;
        m_noteFrame = m_frame;
        m_noteRepeats = 1;
        m_notes.push_back(fmt::format("{:6} {}", m_frame, what));
    }
    void Later(double seconds) { m_nextDecision = m_frame + std::max(1L, long(seconds * kSecond)); }

    void Tap(const std::string& control) {
        Note("tap " + control);
        if (IsPurchase(control)) {
            CheckPayment(true);
            m_lastPurchase = m_frame;
        }
        if (m_pay && m_look.screen == "LevelCompleteScreen") {
            if (control == "Double") m_pay->multiplier = 2;
            if (control == "Triple") m_pay->multiplier = 3;
        }
        const bool autoplay = m_autoplay;
        SetAutoplay(false);
        m_rig->Tap(control);
        m_frame += 2;
        SetAutoplay(autoplay);
        Check();
    }
    void SetAutoplay(bool on) {
        m_autoplay = on;
        m_rig->SetAutoplay(on);
    }

    void Frame() {
        m_rig->Frame();
        ++m_frame;
        Check();
    }

    // The player's habits: the way through pop-ups and adverts, a race by the pilot, a choice of payout.
    void Decide() {
        Later(0.1);
        if (m_look.advert) {
            if (m_advertLeave < 0) m_advertLeave = m_frame + long(Uniform(0.2, 8) * kSecond);
            if (m_frame >= m_advertLeave && test::Pressable("Dismiss")) Tap("Dismiss");
            return;
        }
        m_advertLeave = -1;
        const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
        auto has = [&](const char* c) { return std::find(controls.begin(), controls.end(), c) != controls.end(); };
        auto any = [&] { return controls[size_t(Uniform(0, double(controls.size())))]; };
        if (!m_look.popups.empty()) {
            SetAutoplay(false);
            if (controls.empty()) return;
            Tap(has("Dismiss") && Chance(0.6) ? std::string("Dismiss") : any());
            Later(Uniform(0.2, 1.5));
        } else if (m_look.screen == "LevelCompleteScreen") {
            SetAutoplay(false);
            if (controls.empty()) return;
            const double roll = Uniform(0, 1);
            if (has("Triple") && roll < 0.3)
                Tap("Triple");
            else if (has("Double") && roll < 0.5)
                Tap("Double");
            else if (has("Collect") && roll < 0.9)
                Tap("Collect");
            else
                Tap(any());
            Later(Uniform(0.3, 3));
        } else if (m_look.screen == "StartScreen") {
            SetAutoplay(false);
            if (controls.empty()) return;
            const double roll = Uniform(0, 1);
            if (has("StartRace") && roll < 0.6)
                Tap("StartRace");
            else
                Tap(any());
            Later(Uniform(0.3, 2));
        } else if (m_look.screen == "GameScreen") {
            if (!m_autoplay) SetAutoplay(true);
            if (has("Turbo") && Chance(0.05)) Tap("Turbo");
            if (has("Restart") && Chance(0.002)) Tap("Restart");
        }
    }

    // The checks of every frame.
    void Check() {
        const Look now = Look::Now();
        for (const std::string& what : Changes(m_look, now)) {
            m_events.push_back({m_frame, what});
            Note(what);
        }
        if (now.screen == "LevelCompleteScreen" && m_look.screen != "LevelCompleteScreen") {
            CheckPayment(true);
            const eng::Value coins = DriverProbe::ReadField("coins");
            m_pay = Payment{coins.GetLong(), -1, 1, -1};
        }
        if (m_pay && now.screen == "LevelCompleteScreen" && m_pay->earned < 0) m_pay->earned = Earned();
        if (m_pay && m_look.screen == "LevelCompleteScreen" && now.screen != "LevelCompleteScreen")
            m_pay->checkAt = m_frame + 5 * kSecond;  // long enough for a late reward
        m_look = now;
        m_keys.resize(size_t(m_frame) + 1);
        m_keys[size_t(m_frame)] = now.Key();

        const eng::Value coinsValue = DriverProbe::ReadField("coins");
        if (!coinsValue.IsNull()) {
            const int64_t coins = coinsValue.GetLong();
            if (m_coinsBeforeQuit >= 0) {
                EXPECT_GE(coins, m_coinsBeforeQuit) << "coins lost across a restart\n" << Story();
                m_coinsBeforeQuit = -1;
            }
            if (m_lastCoins && coins < *m_lastCoins)
                EXPECT_LE(m_frame - m_lastPurchase, 3 * kSecond)
                    << "coins fell from " << *m_lastCoins << " to " << coins << " without a purchase\n"
                    << Story();
            m_lastCoins = coins;
        }
        if (m_pay && m_pay->checkAt >= 0 && m_frame >= m_pay->checkAt) CheckPayment(false);
        EXPECT_TRUE(m_rig->Errors().empty()) << m_rig->Errors().front() << "\n" << Story();
    }

    // A level's earnings are paid once: as shown, or times what was asked for.
    void CheckPayment(bool early) {
        if (!m_pay) return;
        Payment pay = *m_pay;
        m_pay.reset();
        if (pay.earned <= 0 || (early && pay.checkAt < 0)) return;
        const int64_t paid = DriverProbe::ReadField("coins").GetLong() - pay.before;
        const bool once = paid == pay.earned || paid == pay.earned * pay.multiplier;
        EXPECT_TRUE(once) << "earned " << pay.earned << " (times " << pay.multiplier << " asked) but paid " << paid
                          << (paid < pay.earned ? ": a reward lost" : ": paid twice") << "\n"
                          << Story();
    }

    static int64_t Earned() {
        const std::vector<std::string> texts = eng::UiSystem::Get().VisibleTexts();
        auto at = std::find(texts.begin(), texts.end(), "YOU EARNED");
        if (at == texts.end() || at + 1 == texts.end()) return -1;
        return std::strtoll((at + 1)->c_str(), nullptr, 10);
    }

    test::TempFolder m_home;
    test::GameRigOptions m_options;
    std::unique_ptr<test::GameRig> m_rig;
    std::mt19937_64 m_random;
    long m_frame = 0;
    long m_nextDecision = 0;
    long m_advertLeave = -1;
    long m_lastPurchase = -1000000;
    bool m_autoplay = false;
    Look m_look;
    std::vector<Event> m_events;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_notes;
    std::string m_lastNote;
    long m_noteFrame = 0;
    int m_noteRepeats = 0;
    std::optional<int64_t> m_lastCoins;
    int64_t m_coinsBeforeQuit = -1;
    std::optional<Payment> m_pay;
};

// The scout's game: the events of `frames` frames of play, and what the screen showed at each frame.
struct Scouted {
    std::vector<Event> events;
    std::vector<std::string> keys;
};
Scouted Scout(const char* adverts, uint64_t seed, long frames) {
    SCOPED_TRACE(fmt::format("scout, adverts {}, seed {}", adverts, seed));
    Game scout(adverts, seed);
    scout.PlayUntil(frames);
    return {scout.Events(), scout.Keys()};
}

// Plays the scout's game again up to `frame`, acts there, and checks the way back into a race. A tap is tried
// on each control that can be pressed at that frame, one game each.
void Trial(const char* adverts, uint64_t seed, const Scouted& scouted, long frame, Act act, uint64_t pick) {
    for (size_t control = 0;; ++control) {
        Game game(adverts, seed);
        game.PlayUntil(frame);
        const bool same = size_t(game.FrameCount()) < scouted.keys.size() &&
                          game.Keys()[size_t(game.FrameCount())] == scouted.keys[size_t(game.FrameCount())];
        const size_t controls = eng::UiSystem::Get().PressableControls().size();
        game.Act(act, act == Act::Tap ? control : pick);
        EXPECT_TRUE(game.ReachRace(60)) << (same ? "" : "(the replay had parted from the scout's game)\n")
                                        << test::OnScreen(game.Rig()) << "\n"
                                        << game.Story();
        game.Idle(6);
        if (::testing::Test::HasFailure() || act != Act::Tap || control + 1 >= controls) return;
    }
}

TEST(WorstFrameMonkey, ActsAroundEveryVisibleChangeAndTheGameAlwaysLeadsBackIntoARace) {
    const uint64_t seed = uint64_t(Setting("PELLOMAR_MONKEY_SEED", 1));
    const long trials = Setting("PELLOMAR_MONKEY_TRIALS", 6);
    const long scoutFrames = Setting("PELLOMAR_MONKEY_SECONDS", 100) * kSecond;
    const char* only = std::getenv("PELLOMAR_MONKEY_ADVERTS");
    for (const char* adverts : {"fill", "lateReward", "fail", "noFill"}) {
        if (only && std::string(only).find(adverts) == std::string::npos) continue;
        const Scouted scouted = Scout(adverts, seed, scoutFrames);
        if (::testing::Test::HasFailure()) return;
        ASSERT_GE(scouted.events.size(), 4u) << "the scout saw too little of the game";
        std::mt19937_64 choose(seed * 7919 + std::hash<std::string>()(adverts));
        for (long t = 0; t < trials; ++t) {
            const Event& event = scouted.events[choose() % scouted.events.size()];
            const long offset = long(choose() % 7) - 3;
            const uint64_t roll = choose() % 100;
            const Act act = roll < 55 ? Act::Tap : roll < 70 ? Act::Focus : roll < 80 ? Act::Network : Act::Restart;
            const uint64_t pick = choose();
            const long frame = std::max(1L, event.frame + offset);
            SCOPED_TRACE(fmt::format("adverts {}, seed {}: {} at frame {} ({:+} from \"{}\")", adverts, seed, Name(act),
                                     frame, offset, event.what));
            Trial(adverts, seed, scouted, frame, act, pick);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// What the monkey found, kept as trials of their own: the game, the event (its first showing) and the offset.
struct Kept {
    const char* name;
    const char* adverts;
    uint64_t seed;
    const char* event;
    long offset;
    Act act;
};

void PrintTo(const Kept& kept, std::ostream* out) { *out << kept.name; }

class KeptMoments : public ::testing::TestWithParam<Kept> {};

TEST_P(KeptMoments, LeadBackIntoARace) {
    const Kept& c = GetParam();
    SCOPED_TRACE(
        fmt::format("adverts {}, seed {}: {} {:+} from \"{}\"", c.adverts, c.seed, Name(c.act), c.offset, c.event));
    const Scouted scouted = Scout(c.adverts, c.seed, 100 * kSecond);
    auto event =
        std::find_if(scouted.events.begin(), scouted.events.end(), [&](const Event& e) { return e.what == c.event; });
    ASSERT_NE(event, scouted.events.end()) << "the scout's game has changed; find the moment again";
    Trial(c.adverts, c.seed, scouted, event->frame + c.offset, c.act, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WorstFrameMonkey, KeptMoments,
    ::testing::Values(
        // Double's advert closed and Collect tapped before its reward came: Collect and Double stay, dead.
        Kept{"CollectAsDoublesAdvertCloses", "fill", 1, "advert ends", -3, Act::Tap},
        Kept{"DismissDoublesAdvertAndCollectAtOnce", "fill", 3, "pop-ups [] to [PopUpProgressReward ]", -3, Act::Tap}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
