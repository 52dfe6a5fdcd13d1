// Plays the whole game as a new player would, by finger input alone: the tutorial, a race won up the
// staircase, a race lost to the rival, restarts, and a relaunch on the same data.
#include "core/facade/Vantrel.h"
#include "game/camera/CameraController.h"
#include "game/foam/Globule.h"
#include "game/hooks/BucketGameplay.h"
#include "game/hud/UnitHUD.h"
#include "game/level/Level.h"
#include "game/race/Tuning.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "game/runner/ICheckpointController.h"
#include "platform/data/Json.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using eng::Value;

bool Has(const Value& list, const std::string& item) {
    const eng::List* l = list.AsList();
    return l && std::any_of(l->begin(), l->end(), [&](const Value& v) { return v.GetString() == item; });
}

std::string Joined(const Value& list) {
    std::string out;
    if (const eng::List* l = list.AsList())
        for (const Value& v : *l) out += v.GetString() + " | ";
    return out;
}

class Race : public ::testing::Test {
protected:
    void Launch() {
        test::GameRigOptions options;
        options.home = m_home.Path();
        options.seed = m_seed;
        m_rig = std::make_unique<test::GameRig>(options);
    }
    void Relaunch() {
        m_rig.reset();
        Launch();
    }
    uint64_t m_seed = 7;  ///< of the rig's random numbers, set before Launch
    Value State() { return Value(m_rig->State()); }
    std::string Screen() { return State()["screen"].GetString(); }
    std::string RunnerState() { return State()["runner"]["state"].GetString(); }

    /// Runs frames until the condition holds, for at most this much real time; true when it held.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (long frames = std::lround(seconds / test::GameRig::FRAME); frames > 0; --frames) {
            if (condition()) return true;
            m_rig->Frame();
        }
        return condition();
    }
    void Tap(const std::string& name) {
        auto refused = m_rig->Tap(name);
        ASSERT_FALSE(refused) << *refused << "; on screen: " << Joined(State()["controls"]);
    }
    /// Closes what a first launch asks (the privacy question) without agreeing to anything.
    void DismissPopups() {
        RunUntil([&] { return !State()["popups"].AsList()->empty(); }, 3);
        while (!State()["popups"].AsList()->empty()) {
            ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "Dismiss"); }, 3));
            Tap("Dismiss");
            m_rig->Wait(0.5);
        }
    }
    /// A fresh install plays the tutorial, collects its coins and stands on the start screen of level 2.
    void PlayTutorial() {
        DismissPopups();
        ASSERT_TRUE(RunUntil([&] { return State()["levelId"].GetString() == "tutorial"; }, 5));
        m_rig->SetAutoplay(true);
        ASSERT_TRUE(RunUntil([&] { return Screen() == "LevelCompleteScreen"; }, 90)) << RunnerState();
        m_rig->SetAutoplay(false);
        ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "Collect"); }, 5));
        Tap("Collect");
        ASSERT_TRUE(RunUntil([&] { return Screen() == "StartScreen"; }, 10)) << Screen();
        ASSERT_TRUE(RunUntil([&] { return State()["levelId"].GetString() == "harbour_01"; }, 5));
    }
    /// From the start screen: the race starts on a tap and the runner runs once the countdown is over.
    void StartRace() {
        ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "StartRace"); }, 5));
        Tap("StartRace");
        ASSERT_EQ(Screen(), "GameScreen");
        ASSERT_TRUE(RunUntil([&] { return RunnerState() == "RUNNING"; }, 5)) << RunnerState();
    }
    int64_t Coins() { return State()["coins"].GetLong(-1); }
    /// The amount the level-complete screen shows (its only all-digit text).
    int64_t ShownEarnings() {
        const Value state = State();
        for (const Value& t : *state["texts"].AsList()) {
            const std::string s = t.GetString();
            if (!s.empty() && std::all_of(s.begin(), s.end(), ::isdigit)) return std::stoll(s);
        }
        return -1;
    }
    /// Collects the race's coins and checks that the balance grows by what the screen showed.
    void Collect() {
        ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "Collect"); }, 5));
        const int64_t before = Coins(), shown = ShownEarnings();
        EXPECT_GT(shown, 0) << Joined(State()["texts"]);
        Tap("Collect");
        ASSERT_TRUE(RunUntil([&] { return Screen() == "StartScreen"; }, 10)) << Screen();
        EXPECT_EQ(Coins(), before + shown);
    }
    template <class T>
    static int Count() {
        std::vector<T*> all;
        eng::Engine::Get().FindAll(all);
        return int(all.size());
    }
    static int RivalGlobules() {
        std::vector<Globule*> all;
        eng::Engine::Get().FindAll(all);
        // Counted by whose gun fired it, not by lane: the player's foam can spill over into the rival's track.
        return int(std::count_if(all.begin(), all.end(), [](Globule* g) { return g->PlayerIndex() == 1; }));
    }
    /// The body's bones fall freely: they are moved by the engine's physics, not by the animation.
    static bool Ragdolled(const CharacterPlayer& runner) {
        std::vector<eng::Rigidbody*> bodies;
        runner.GetCharacter()->Owner().GetAllInChildren(bodies);
        return std::any_of(bodies.begin(), bodies.end(), [&](const eng::Rigidbody* b) {
            return &b->Owner() != &runner.Owner() && !b->IsKinematic();
        });
    }
    static int BaseEarnings(int level, bool won) {
        const auto& economy = *Tuning::Economy();
        const int base = economy.baseEarnings + level * economy.earningsIncrease;
        return won ? base : int(std::nearbyint(economy.loseMultiplier * float(base)));
    }

    test::TempFolder m_home;
    std::unique_ptr<test::GameRig> m_rig;
};

TEST_F(Race, ThePrivacyQuestionIsLeftByDismissAfterAgreeing) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "TickBox"); }, 5)) << Joined(State()["controls"]);
    Tap("TickBox");
    m_rig->Frame();
    Tap("Agree");
    // The thank-you stage stays up, and its way on is the one every pop-up names alike.
    ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "Dismiss"); }, 3)) << Joined(State()["controls"]);
    EXPECT_FALSE(State()["popups"].AsList()->empty());
    Tap("Dismiss");
    EXPECT_TRUE(RunUntil([&] { return State()["popups"].AsList()->empty(); }, 3)) << Joined(State()["popups"]);
    EXPECT_TRUE(RunUntil([&] { return Has(State()["controls"], "StartRace") || RunnerState() == "RUNNING"; }, 8));
}

TEST_F(Race, AFreshInstallIsTaughtToSprayAndRacesTheNextLevelAgainstASprayingRival) {
    Launch();
    DismissPopups();
    ASSERT_TRUE(RunUntil([&] { return RunnerState() == "RUNNING"; }, 8));
    Value state = State();
    EXPECT_EQ(state["screen"].GetString(), "GameScreen");
    EXPECT_EQ(state["levelId"].GetString(), "tutorial");
    EXPECT_TRUE(state["rival"].IsNull());
    // The hint asks for the finger, and holding it sprays foam in slow motion.
    ASSERT_TRUE(RunUntil([&] { return Has(State()["texts"], "HOLD TO SPRAY\nDRAG TO AIM"); }, 10))
        << Joined(State()["texts"]);
    m_rig->SetAutoplay(true);
    ASSERT_TRUE(RunUntil([&] { return State()["globules"].GetInt() > 0; }, 10));
    EXPECT_LT(State()["timeScale"].GetFloat(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return Screen() == "LevelCompleteScreen"; }, 90)) << RunnerState();
    EXPECT_TRUE(RunUntil([&] { return Has(State()["texts"], "YOU WIN!"); }, 2));
    m_rig->SetAutoplay(false);
    Collect();
    EXPECT_EQ(State()["level"].GetInt(), 1);

    ASSERT_TRUE(RunUntil([&] { return !State()["rival"].IsNull(); }, 5));
    EXPECT_EQ(State()["levelId"].GetString(), "harbour_01");
    StartRace();
    m_rig->SetAutoplay(true);
    ASSERT_TRUE(RunUntil([&] { return RivalGlobules() > 0; }, 30)) << "the rival never sprayed";
}

TEST_F(Race, AWinClimbsTheStaircaseAndPaysByItsMultiplierAndALossReplaysTheLevel) {
    // A careful pilot ends about one staircase in five on its first step: this seed is one it climbs.
    m_seed = 13;
    Launch();
    PlayTutorial();
    StartRace();

    // Won by the pilot's finger: over the finish line and up the staircase.
    m_rig->SetAutoplay(true);
    bool climbed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            climbed = climbed || Vantrel::GetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f) > 1.0f;
            return Screen() == "LevelCompleteScreen";
        },
        240))
        << RunnerState();
    m_rig->SetAutoplay(false);
    EXPECT_TRUE(climbed) << "the runner reached no step of the staircase";
    EXPECT_TRUE(RunUntil([&] { return Has(State()["texts"], "YOU WIN!"); }, 2)) << Joined(State()["texts"]);
    const float multiplier = Vantrel::GetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f);
    EXPECT_GT(multiplier, 1.0f);
    EXPECT_EQ(ShownEarnings(), int64_t(multiplier * float(BaseEarnings(2, true))));
    Collect();
    EXPECT_EQ(State()["level"].GetInt(), 2);
    ASSERT_TRUE(RunUntil([&] { return State()["levelId"].GetString() == "harbour_02"; }, 5));

    // Lost by doing nothing: the runner falls at the first gap, ragdolls and comes back at its checkpoint; it
    // only races on, by the pilot's finger, once the rival is over the line.
    StartRace();
    ASSERT_TRUE(RunUntil([&] { return RunnerState() == "DEAD"; }, 60)) << RunnerState();
    CharacterPlayer* runner = Level::Instance()->GetPlayer();
    const eng::Ref<CharacterPlayer> lost(runner);  // read while it is alive: a later replay makes a new one
    EXPECT_TRUE(Ragdolled(*runner));
    const eng::Vec3 checkpoint = runner->Owner().Get<ICheckpointController>()->GetStoredCheckpointPosition();
    ASSERT_TRUE(RunUntil([&] { return RunnerState() == "RUNNING"; }, 10)) << RunnerState();
    EXPECT_LT(glm::distance(runner->Owner().Position(), checkpoint), 1.5f);
    EXPECT_FALSE(Ragdolled(*runner));
    // The rival's run ends on the finish line.
    const float finish = Level::Instance()->Destination()->Position().z - 1;
    ASSERT_TRUE(RunUntil([&] { return State()["rival"]["position"][2].GetFloat() > finish; }, 240))
        << "rival at " << State()["rival"]["position"][2].GetFloat() << ", finish at " << finish;
    m_rig->SetAutoplay(true);
    ASSERT_TRUE(RunUntil([&] { return Screen() == "LevelCompleteScreen"; }, 240))
        << eng::Json::Encode(State()).value_or("");
    m_rig->SetAutoplay(false);
    EXPECT_TRUE(RunUntil([&] { return Has(State()["texts"], "SO CLOSE!"); }, 2)) << Joined(State()["texts"]);
    EXPECT_EQ(ShownEarnings(), BaseEarnings(2, false));
    Collect();
    Value state = State();
    EXPECT_EQ(state["level"].GetInt(), 2);
    EXPECT_EQ(state["levelId"].GetString(), "harbour_02");
    // The replay has its own runner, and the old runner's foam gauge went with it.
    ASSERT_TRUE(RunUntil([&] { return !lost.Get() && Level::Instance() && Level::Instance()->GetPlayer(); }, 5));
    m_rig->Wait(0.5);
    EXPECT_EQ(Count<UnitHUD>(), 1);
    EXPECT_TRUE(state["errors"].AsList()->empty()) << Joined(state["errors"]);
}

TEST_F(Race, RestartWorksDuringTheCountdownAndMidRaceAndProgressSurvivesARelaunch) {
    Launch();
    PlayTutorial();
    ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "StartRace"); }, 5));
    Tap("StartRace");
    m_rig->Wait(1);
    ASSERT_EQ(RunnerState(), "WAITING");
    Tap("Restart");
    // A restart in the countdown begins a whole new countdown of 2.5 s.
    m_rig->Wait(2);
    EXPECT_EQ(RunnerState(), "WAITING");
    ASSERT_TRUE(RunUntil([&] { return RunnerState() == "RUNNING"; }, 2)) << RunnerState();

    m_rig->SetAutoplay(true);
    ASSERT_TRUE(RunUntil([&] { return State()["runner"]["position"][2].GetFloat() > 8; }, 30));
    m_rig->SetAutoplay(false);
    ASSERT_TRUE(RunUntil([&] { return Has(State()["controls"], "Restart"); }, 2));
    Tap("Restart");
    ASSERT_TRUE(RunUntil([&] { return RunnerState() == "WAITING"; }, 2)) << RunnerState();
    Value state = State();
    EXPECT_LT(state["runner"]["position"][2].GetFloat(), 1);
    EXPECT_EQ(state["globules"].GetInt(), 0);
    EXPECT_EQ(state["timeScale"].GetFloat(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return RunnerState() == "RUNNING"; }, 4)) << RunnerState();
    // The camera follows the new runner, not the place the old one was.
    const float cameraAt = CameraController::Existing()->Owner().Position().z;
    m_rig->Wait(1.5);
    EXPECT_GT(CameraController::Existing()->Owner().Position().z, cameraAt + 2);

    const int64_t coins = Coins();
    EXPECT_GT(coins, 0);
    Relaunch();
    ASSERT_TRUE(RunUntil([&] { return Screen() == "StartScreen" && State()["levelId"].IsString(); }, 10)) << Screen();
    state = State();
    EXPECT_EQ(state["level"].GetInt(), 1);
    EXPECT_EQ(state["levelId"].GetString(), "harbour_01");
    EXPECT_EQ(state["coins"].GetLong(), coins);
    EXPECT_TRUE(state["popups"].AsList()->empty()) << Joined(state["popups"]);
    EXPECT_TRUE(Has(state["texts"], "LEVEL 2")) << Joined(state["texts"]);
}

}  // namespace
