/*
 * Checks the animator by building controllers in code, running frames of known length and reading
 * the result from the bones' positions. The clips mostly hold a bone at a constant x, so the x
 * that comes out shows directly how much weight a state or layer had. State phases are read in
 * normalised time, where 1 is one pass through the clip. Clip events are checked through a
 * listener on the animator's own object.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

#include <memory>

namespace {

using namespace eng;

/// Holds a bone still at one x for a second.
std::shared_ptr<AnimationClip> HoldX(const std::string& name, const std::string& bone, float x, bool loop = true) {
    // Two equal keys, at 0 and 1, make the clip one second long, so at normal speed its normalised
    // time equals the seconds played.
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->Position(bone, {{0, {x, 0, 0}}, {1, {x, 0, 0}}});
    return clip;
}

class Animation : public test::EngineFixture {
protected:
    /// A root with an Animator and two bones, "Arm" and "Leg".
    Animator& Rig(std::shared_ptr<AnimatorController> controller) {
        Construction construction;
        Object& root = Object::Create("Rig");
        Object::Create("Arm", &root);
        Object::Create("Leg", &root);
        auto& animator = root.Add<Animator>();
        animator.m_controller = std::move(controller);
        return animator;
    }
    float X(Animator& a, const char* bone) { return a.Owner().Find(bone)->LocalPosition().x; }
    /// Runs frames of 50 ms (the engine caps longer ones) for this much time.
    void Run(double seconds) {
        // Repeated subtraction of 0.05 leaves a rounding remainder; the small threshold keeps that
        // from becoming an extra frame. A time that does not divide evenly ends in a shorter
        // frame: 0.12 runs as 0.05, 0.05 and 0.02.
        for (; seconds > 1e-6; seconds -= 0.05) Frame(std::min(seconds, 0.05));
    }
};

TEST_F(Animation, CrossFadeBlendsOverTheNormalisedDurationOfTheStateItLeaves) {
    auto controller = std::make_shared<AnimatorController>();
    // A layer lists its name, weight, bone mask, states and starting state. With the starting
    // state left empty, the first one listed, Idle, is entered.
    controller->layers.push_back(
        {"Base", 1, {}, {{"Idle", HoldX("idle", "Arm", 0)}, {"Run", HoldX("run", "Arm", 1)}}, ""});
    Animator& a = Rig(controller);
    Frames(2);
    EXPECT_TRUE(a.CurrentState(0).IsName("Idle"));
    a.CrossFade("Run", 0.5f);  // half of Idle's second
    Run(0.25);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.CurrentState(0).IsName("Idle"));
    EXPECT_TRUE(a.NextState(0)->IsName("Run"));
    // A quarter of a second into a fade of half a second is a weight of 0.5, and the arm stands
    // halfway between Idle's 0 and Run's 1.
    EXPECT_NEAR(a.FadeWeight(0), 0.5f, 1e-4f);
    EXPECT_NEAR(X(a, "Arm"), 0.5f, 1e-4f);
    a.CrossFade("Run", 0.5f);  // already on its way: no restart
    // In all 0.55 s have passed, beyond the 0.5 s fade. Had the second call restarted it, the fade
    // would still be at 0.3 of 0.5 s and in transition.
    Run(0.3);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(a.CurrentState(0).shortNameHash, AnimatorController::Hash("Run"));
    EXPECT_NEAR(a.CurrentState(0).normalizedTime, 0.55f, 1e-4f);  // Run played from the start of the fade
    EXPECT_NEAR(X(a, "Arm"), 1, 1e-5f);
    // Play cuts at once; a normalised time sets the phase.
    a.Play("Idle", 0, 0.75f);
    // Read before another frame runs, so Play must change the state itself and not wait for the
    // next update.
    EXPECT_NEAR(a.CurrentState(0).normalizedTime, 0.75f, 1e-5f);
    // A frame of no length poses the bones for the new state without moving its phase on.
    Frame(0.0);
    EXPECT_NEAR(X(a, "Arm"), 0, 1e-5f);
}

TEST_F(Animation, StateHashesAreNonNegativeSoThatMinusOneMeansNone) {
    // The empty name is in the list too, since its hash must not collide with the -1 of a layer
    // that has no state.
    for (const char* name : {"Run", "UmotionClimb", "Character_Fall", "UmotionIdle_01", "Outro", "Intro", ""})
        EXPECT_GE(AnimatorController::Hash(name), 0) << name;
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({"Empty", 1, {}, {}, ""});
    Animator& a = Rig(controller);
    Frame();
    EXPECT_EQ(a.CurrentState(0).shortNameHash, -1);
    EXPECT_FALSE(a.CurrentClipLength(0));
}

TEST_F(Animation, SpeedAndTimeScaleDriveThePhase) {
    struct Case {
        float speed, stateSpeed, timeScale;
        bool unscaled;
        float expected;  // normalised time after half a second of real time
    };
    // Expected is 0.5 s times the animator's speed, the state's speed and the time scale, the last
    // left out when unscaled: 0.5 × 0.15 = 0.075, but 0.5 unscaled. At double speed the result is
    // 1, not 0: a looping state's normalised time runs on and does not wrap.
    for (auto [speed, stateSpeed, timeScale, unscaled, expected] :
         {Case{1, 1, 1, false, 0.5f}, Case{2, 1, 1, false, 1}, Case{1, 0.5f, 1, false, 0.25f},
          Case{1, 1, 0.15f, false, 0.075f}, Case{1, 1, 0.15f, true, 0.5f}, Case{0, 1, 1, false, 0}}) {
        // A fresh engine for each row, so that the rig and time scale of the previous row do not
        // carry over.
        Engine::Shutdown();
        Engine::Start(m_options);
        auto controller = std::make_shared<AnimatorController>();
        AnimatorState state{"Run", HoldX("run", "Arm", 0)};
        state.speed = stateSpeed;
        controller->layers.push_back({"Base", 1, {}, {state}, ""});
        Animator& a = Rig(controller);
        a.SetSpeed(speed);
        a.m_unscaledTime = unscaled;
        Time::SetScale(timeScale);
        Run(0.5);
        EXPECT_NEAR(a.CurrentState(0).normalizedTime, expected, 1e-4f)
            << speed << " " << stateSpeed << " " << timeScale << " " << unscaled;
    }
}

TEST_F(Animation, UpperLayersBlendByWeightOnlyOnTheirMask) {
    auto controller = std::make_shared<AnimatorController>();
    auto base = std::make_shared<AnimationClip>("base", true);
    base->Position("Arm", {{0, {0, 0, 0}}, {1, {0, 0, 0}}}).Position("Leg", {{0, {0, 0, 0}}, {1, {0, 0, 0}}});
    auto wave = std::make_shared<AnimationClip>("wave", true);
    wave->Position("Arm", {{0, {2, 0, 0}}, {1, {2, 0, 0}}}).Position("Leg", {{0, {2, 0, 0}}, {1, {2, 0, 0}}});
    controller->layers.push_back({"Base", 1, {}, {{"Run", base}}, ""});
    // The mask names the arm alone. At weight 0.5 the arm lies halfway from the base's 0 to the
    // wave's 2, while the leg keeps the base pose although the wave clip moves it too.
    controller->layers.push_back({"Arms", 0.5f, {"Arm"}, {{"Wave", wave}}, ""});
    Animator& a = Rig(controller);
    Frame();
    EXPECT_NEAR(X(a, "Arm"), 1, 1e-5f);
    EXPECT_NEAR(X(a, "Leg"), 0, 1e-5f);
    a.SetLayerWeight(1, 1);
    Frame();
    EXPECT_NEAR(X(a, "Arm"), 2, 1e-5f);
}

/// Notes the clip events that reach the animator's object.
class EventLog : public Component, public AnimatorListener {
public:
    // Event names in the order they fired, whichever clip they came from.
    std::vector<std::string> m_names;
    void OnAnimationEvent(const AnimationEvent& e) override { m_names.push_back(e.name); }
};

TEST_F(Animation, ClipEventsFireOncePerPassAndStatesMoveOnByThemselves) {
    auto controller = std::make_shared<AnimatorController>();
    auto run = HoldX("run", "Leg", 0);
    run->Event(0, "Start").Event(0.5f, "Step");
    auto land = std::make_shared<AnimationClip>("land", false);
    land->Position("Leg", {{0, {-1, 0, 0}}, {0.4f, {0, 0, 0}}}).Event(0.4f, "Landed");
    AnimatorState landState{"Land", land};
    // Land moves on to Run when its clip ends, and a fade of 0 makes that a cut. Run is listed
    // first in the layer, so Land has to be named as the starting state.
    landState.next = "Run";
    landState.fade = 0;
    controller->layers.push_back({"Base", 1, {}, {{"Run", run}, landState}, "Land"});
    Animator& a = Rig(controller);
    auto& log = a.Owner().Add<EventLog>();
    Run(0.5);  // Land plays through and hands over to Run
    // Land ends at 0.4 s, firing the event on its very last moment. The remaining 0.1 s is spent
    // in Run, enough for the event at 0 but not for the one at 0.5.
    EXPECT_EQ(log.m_names, (std::vector<std::string>{"Landed", "Start"}));
    EXPECT_TRUE(a.CurrentState(0).IsName("Run"));
    log.m_names.clear();
    a.Play("Run", 0, 0);
    for (int i = 0; i < 32; ++i) Frame(0.1);  // 3.2 loops
    // Passed at 0.5, 1.5 and 2.5; the run stops before 3.5.
    EXPECT_EQ(std::count(log.m_names.begin(), log.m_names.end(), "Step"), 3);
    EXPECT_EQ(std::count(log.m_names.begin(), log.m_names.end(), "Start"), 4);  // at 0, 1, 2 and 3
    // A frame longer than the clip still passes each event once per loop.
    log.m_names.clear();
    Frame(0.09);
    // Called directly so that two seconds arrive in a single step. From a little past 3 loops this
    // crosses 3.5 and 4.5 and stops short of 5.5.
    a.Update(2);
    EXPECT_EQ(std::count(log.m_names.begin(), log.m_names.end(), "Step"), 2);
}

}  // namespace
