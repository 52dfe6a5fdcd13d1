/*
 * Poses a racer's limbs by formula. Each state pairs a name and timing with a function that takes
 * a time t and writes a whole pose through Pose, which reaches the limbs by name.
 * AddRacerAnimations fills the controller's table first, because the animator is then given its
 * states from that table, name by name. The pose functions keep nothing between calls.
 */
#include "content/game/Animations.h"

#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/runner/Character.h"
#include "platform/scene/Object.h"

#include <cmath>

namespace content {

namespace {

using eng::Object;

constexpr float kTau = 6.2831853f;

/// Sets a limb's rotation about x (forward swing) and z (out to the side), in degrees.
void Swing(Object& model, const char* limb, float forward, float side = 0) {
    // A model without this limb is left as it is. The forward swing is applied first and the
    // sideways tilt after it; the minus sign makes a positive angle carry a hanging limb towards
    // +z.
    if (Object* o = model.Find(limb))
        o->SetLocalRotation(eng::AngleAxis(side, {0, 0, 1}) * eng::AngleAxis(-forward, {1, 0, 0}));
}

void Body(Object& model, float lean, float bob) {
    if (Object* b = model.Find("Body")) {
        b->SetLocalRotation(eng::AngleAxis(lean, {1, 0, 0}));
        b->SetLocalPosition({0, 0.95f + bob, 0});
    }
    // The head is moved but not turned, so it needs its own forward shift to stay over a leaning
    // body: a lean of 12 degrees gives 0.6 * sin(12), about 0.12.
    if (Object* h = model.Find("Head")) h->SetLocalPosition({0, 1.58f + bob, std::sin(lean * eng::kDegToRad) * 0.6f});
}

void Pose(Object& model, float legL, float legR, float armL, float armR, float lean, float bob) {
    Swing(model, "LegL", legL);
    Swing(model, "LegR", legR);
    Swing(model, "ArmL", armL);
    // The right arm stays on the gun; the hand holds it (Character's grip).
    Swing(model, "ArmR", armR);
    Body(model, lean, bob);
}

}  // namespace

void AddRacerAnimations(Object& model) {
    auto& controller = model.Add<core::UiAnimationController>();
    controller.m_useUnscaledTime = false;  // racers move in game time, slow motion included
    using State = core::UiAnimationController::State;
    controller.m_states = {
        State{Character::ANIM_IDLE, 1.6f, true, "",
              [](Object& m, float t) { Pose(m, 0, 0, 10, 70, 0, 0.02f * std::sin(t * kTau)); }},
        State{Character::ANIM_RUN, 0.5f, true, "",
              [](Object& m, float t) {
                  const float s = std::sin(t * kTau);
                  // The bob peaks twice per cycle, as the legs pass each other: at t = 0.25 they
                  // stand at 40 and -40 with no bob, at t = 0.5 both are at 0 with a bob of 0.05.
                  Pose(m, 40 * s, -40 * s, -35 * s, 75, 12, 0.05f * std::abs(std::cos(t * kTau)));
              }},
        State{Character::ANIM_UMOTIONCLIMB, 0.6f, true, "",
              [](Object& m, float t) {
                  const float s = std::sin(t * kTau);
                  Pose(m, 50 + 35 * s, 50 - 35 * s, 150 + 25 * s, 110, -8, 0);
              }},
        State{Character::ANIM_UMOTIONJUMP, 0.3f, false, "",
              [](Object& m, float t) { Pose(m, 60 * t, 20 * t, 160 * t, 80, 5, 0.1f * t); }},
        State{Character::ANIM_UMOTIONFALL, 0.4f, true, "",
              [](Object& m, float t) {
                  const float s = std::sin(t * kTau);
                  Pose(m, 20 + 10 * s, -10 - 10 * s, 140, 90, 0, 0);
              }},
        State{Character::ANIM_UMOTIONLAND, 0.2f, false, Character::ANIM_RUN,
              [](Object& m, float t) { Pose(m, 30 * (1 - t), 30 * (1 - t), 30, 75, 20 * (1 - t), -0.12f * (1 - t)); }},
        State{Character::ANIM_UMOTIONCELEBRATION, 0.5f, true, "",
              [](Object& m, float t) {
                  const float s = std::sin(t * kTau);
                  Pose(m, 0, 0, 170 + 10 * s, 170 - 10 * s, 0, 0.12f * std::abs(s));
              }},
    };
    auto& animator = model.Add<core::UIAnimator>();
    for (const State& s : controller.m_states) animator.AddState(s.name);
}

}  // namespace content
