/*
 * Drives the player's runner through a state machine stepped from OnStep: it runs, steps up,
 * climbs, hops and falls according to sphere and ray probes against the climbable and ground
 * layers. ClimbCheck makes most of the choices between moving states and leaves its hits for the
 * climbing step to turn into a wall direction. Longer sequences, such as death, pushes and the
 * flight that ends a staircase climb, are routines that park the machine in a state without a step
 * while they move the body. The finish line either ends the race or opens the staircase, where a
 * fall finishes the race instead of killing.
 */
#include "game/runner/CharacterPlayer.h"
#include "game/race/GameServices.h"

#include "core/facade/Vantrel.h"
#include "game/camera/CameraController.h"
#include "game/foam/FoamManager.h"
#include "game/foam/UpgradeDecayData.h"
#include "game/foam/Weapon.h"
#include "game/hooks/BucketGameplay.h"
#include "game/hud/UnitHUD.h"
#include "game/race/BezierUtils.h"
#include "game/race/GameManager.h"
#include "game/race/GameUpgrades.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/race/Tuning.h"
#include "game/rival/GhostEvents.h"
#include "game/runner/Character.h"
#include "game/runner/ICheckpointController.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/cosmetics/UnlockManager.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

#include <limits>
#include <numeric>

using eng::Vec3;
using State = CharacterPlayer::State;

namespace {
void Record(GhostEvent event) {
    if (kit::GhostManager* ghosts = IfExists<kit::GhostManager>()) ghosts->RecordEvent(int(event));
}
void Haptic() { GameServices::TriggerHaptics(GameServices::Haptic::MEDIUM); }
}  // namespace

std::string_view CharacterPlayer::StateName(State state) {
    // Indexed by the enum value, so the names must stay in the order of State; values outside the
    // range give NONE.
    static constexpr std::string_view names[] = {"WAITING",  "RUNNING", "CLIMBING", "DEAD",
                                                 "FINISHED", "STEP_UP", "FALLING",  "HOP"};
    return state >= State::WAITING && state < State::SIZE ? names[int(state)] : "NONE";
}

void CharacterPlayer::OnCreate() {
    m_killBoxLayer = eng::Layers::NameToLayer("Killbox");
    m_character = Owner().GetInChildren<Character>(true);
    // Binds member functions to this runner. A null pointer becomes an empty hook, so WAITING,
    // DEAD and FINISHED have no step and leave the body to routines and physics.
    auto reg = [this](State s, void (CharacterPlayer::*enter)(), void (CharacterPlayer::*step)(),
                      void (CharacterPlayer::*exit)()) {
        m_stateMachine.RegisterState(int(s),
                                     enter ? kit::StateMachine::Function([this, enter] { (this->*enter)(); }) : nullptr,
                                     step ? kit::StateMachine::Function([this, step] { (this->*step)(); }) : nullptr,
                                     exit ? kit::StateMachine::Function([this, exit] { (this->*exit)(); }) : nullptr);
    };
    reg(State::WAITING, nullptr, nullptr, nullptr);
    reg(State::RUNNING, &CharacterPlayer::RunningEnter, &CharacterPlayer::RunningStep, nullptr);
    reg(State::CLIMBING, &CharacterPlayer::ClimbEnter, &CharacterPlayer::ClimbStep, nullptr);
    reg(State::DEAD, &CharacterPlayer::DeadEnter, nullptr, nullptr);
    reg(State::FINISHED, &CharacterPlayer::FinishedEnter, nullptr, nullptr);
    reg(State::STEP_UP, &CharacterPlayer::StepUpEnter, &CharacterPlayer::StepUpStep, nullptr);
    reg(State::FALLING, &CharacterPlayer::FallingEnter, &CharacterPlayer::FallingStep, &CharacterPlayer::FallingExit);
    reg(State::HOP, &CharacterPlayer::HopEnter, &CharacterPlayer::HopStep, nullptr);
    RequestState(State::WAITING);

    GameplayEvents::CountdownFinishedEvent.Add(this, &CharacterPlayer::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::TurboActivated.Add(this, &CharacterPlayer::GameplayEvents_TurboActivated);
    kit::UnlockManager::CosmeticEquipped.Add(this, &CharacterPlayer::UnlockManager_CosmeticEquipped);
    kit::UpgradeManager::UpgradeUpgraded.Add(this, &CharacterPlayer::UpgradeManager_UpgradeUpgraded);
    m_checkpointController = Owner().Get<ICheckpointController>();
    // Gives the controller a place to return to before any checkpoint has been reached.
    if (m_checkpointController && m_rigidbody) m_checkpointController->SetInitialPosition(m_rigidbody->Position());
}

void CharacterPlayer::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &CharacterPlayer::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::TurboActivated.Remove(this, &CharacterPlayer::GameplayEvents_TurboActivated);
    kit::UnlockManager::CosmeticEquipped.Remove(this, &CharacterPlayer::UnlockManager_CosmeticEquipped);
    kit::UpgradeManager::UpgradeUpgraded.Remove(this, &CharacterPlayer::UpgradeManager_UpgradeUpgraded);
    // The gauge lives under the HUD parent, outside the level: it goes with its runner.
    if (eng::Object* hud = m_activeUnitHud.Get()) eng::Object::Destroy(*hud);
}

void CharacterPlayer::OnFirstFrame() {
    m_currentSpeed = 0;
    const GameManager* game = GameManager::Existing();
    const float scale = game ? game->CharacterScale() : 1;
    // Undoes a parent's scale: an offset of 4 at scale 2 becomes 2, which spans 4 again once
    // scaled.
    if (m_focusPoint) m_focusPoint->SetLocalPosition(m_focusPoint->LocalPosition() / scale);
    if (CameraController* camera = CameraController::Existing()) camera->SetTarget(m_focusPoint.Get());
    if (m_character)
        if (auto* cosmetics = IfExists<kit::CosmeticManager>())
            m_character->UpdateCosmeticComponents(cosmetics->GetClientIDOfCurrentCosmetic());
    if (const auto* player = Tuning::Player()) m_climbSpeedMulti = player->climbSpeedMulti;
    m_maxSpeed = m_originalMaxSpeed = UpgradeDecayData::GetSpeedValue();
    // Level 0 shows no gauge, and without a GameManager there is no HUD parent to put it under.
    if (kit::GameProgressManager::CurrentLevel() != 0 && game && !m_unitHudModel.empty()) {
        if (eng::Object* hud = eng::Templates::Instantiate(m_unitHudModel, game->GetHudParent())) {
            hud->SetLocalScale(eng::Vec3(1));
            m_activeUnitHud = hud;
            if (UnitHUD* gauge = hud->Get<UnitHUD>()) {
                gauge->SetTarget(&Owner());
                gauge->SetChar(this);
            }
        }
    }
}

Character* CharacterPlayer::GetCharacter() const { return m_character.Get(); }

UnitHUD* CharacterPlayer::ActiveUnitHud() const {
    eng::Object* hud = m_activeUnitHud.Get();
    return hud ? hud->Get<UnitHUD>() : nullptr;
}

void CharacterPlayer::OnStep() {
    // Nothing moves while time stands still, and StuckCheck divides by the scale, which must not
    // be zero there.
    if (eng::Time::Scale() <= std::numeric_limits<float>::min()) return;
    m_stateMachine.Update();
    if (!InState(State::WAITING)) StuckCheck();
}

bool CharacterPlayer::IsPlayerMoving() const {
    switch (GetState()) {
        case State::RUNNING:
        case State::CLIMBING:
        case State::STEP_UP:
        case State::FALLING:
        case State::HOP:
            return true;
        default:
            return false;
    }
}

bool CharacterPlayer::IsGrounded() {
    return eng::Physics::OverlapSphere(Owner().Position(), GROUNDED_DIST, m_groundedCollidersHit, m_groundedLayermask,
                                       eng::QueryTriggers::Ignore) > 0;
}

bool CharacterPlayer::CheckClimbSphere(Vec3 origin, float radius, std::span<eng::Ref<eng::Collider>> results) {
    return eng::Physics::OverlapSphere(origin, radius, results, m_climbLayerMask, eng::QueryTriggers::Ignore) > 0;
}

void CharacterPlayer::UseSlowMotion(float ratio) {
    ratio = eng::Clamp01(ratio);
    m_slowedByTutorial = ratio > 0;
    // Worked out from the original speed, so repeated calls do not add up: with an original of 8,
    // a ratio of 0.25 gives 6 however often it is set, and a ratio of 1 stops the runner.
    m_maxSpeed = m_originalMaxSpeed * (1 - ratio);
    if (m_character) m_character->ChangeAnimationSpeed(1 - ratio);
}

void CharacterPlayer::StopSlowMotion() {
    m_slowedByTutorial = false;
    if (m_character) m_character->ChangeAnimationSpeed(1);
    ConfigureMaxSpeed();
}

void CharacterPlayer::ConfigureMaxSpeed() { m_maxSpeed = m_originalMaxSpeed = UpgradeDecayData::GetSpeedValue(); }

void CharacterPlayer::Acceleration() {
    // The cap also acts downwards at once: at a speed of 8, a maximum lowered to 2 makes the next
    // step use 2, with no braking phase.
    m_currentSpeed = std::min(m_currentSpeed + m_acceleration * eng::Time::FixedDelta(), m_maxSpeed);
}

void CharacterPlayer::MoveFoward() {
    Acceleration();
    const Vec3 v = m_rigidbody->Velocity();
    // Adds only the missing forward speed, so a body at 5 that should do 6 gets 1. Sideways and
    // vertical speed stay with physics, which lets gravity work while running.
    m_rigidbody->AddForce({0, 0, std::abs(m_currentSpeed) - v.z}, eng::ForceMode::VelocityChange);
}

void CharacterPlayer::Face(Vec3 forward) { m_rigidbody->MoveRotation(eng::LookRotation(forward)); }

void CharacterPlayer::PlayAnimation(const char* name, float crossFade) {
    if (m_character) m_character->PlayAnimation(name, crossFade);
}

// --- States -------------------------------------------------------------------------------------------------

void CharacterPlayer::RunningEnter() {
    const int last = m_stateMachine.GetLastState();
    // After a fall, FallingExit asks for the landing clip, and starting the run clip here would
    // compete with it.
    if (last != int(State::CLIMBING) && last != int(State::FALLING)) PlayAnimation(Character::ANIM_RUN, 0.25f);
    Record(GhostEvent::RUN);
    Face(eng::kForward);
}

void CharacterPlayer::RunningStep() {
    MoveFoward();
    if (!IsGrounded()) RequestState(State::FALLING);
    // The short wait after entering a state keeps the runner from flipping between running and
    // climbing on successive steps at an edge.
    if (m_stateMachine.GetStateTime() > STATE_WAIT_TIME) ClimbCheck();
}

void CharacterPlayer::ClimbEnter() {
    // Drops the running or falling speed, so the climb builds up its own from rest.
    m_rigidbody->SetVelocity(Vec3(0));
    PlayAnimation(Character::ANIM_UMOTIONCLIMB, 0.1f);
    Record(GhostEvent::CLIMB);
}

void CharacterPlayer::ClimbStep() {
    const float dt = eng::Time::Delta();
    // Uses the hits of the last ClimbCheck and empties them. With none, the normal is zero: the
    // blend below then only shortens the facing, and normalising restores it, so the runner keeps
    // its tilt.
    const Vec3 n = AverageNormOfSurroundingGeometry();
    const GameManager* game = GameManager::Existing();
    const float minigame = game && game->MinigameActive() ? MINIGAME_CLIMB_MULTI : 1;
    const Vec3 wanted = Owner().Up() * m_maxSpeed * m_climbSpeedMulti * minigame;
    const float k = eng::Clamp01(CLIMB_DIR_LERP_SPEED * dt);
    // A smoothed speed error kept between steps. With k at 0.2, a stored 0, a wanted speed of 5
    // and an actual 3, this step adds 0.4, so the climb speeds up gradually.
    m_climbingDirection = eng::Lerp(m_climbingDirection, wanted - m_rigidbody->Velocity(), k);
    const Vec3 facing = Owner().Forward();
    // Turns towards the negated normal, that is, into the wall. x is held at zero so that the
    // runner never yaws out of its lane.
    Vec3 turned{0, eng::LerpUnclamped(facing.y, -n.y, k), eng::LerpUnclamped(facing.z, -n.z, k)};
    // A blend that cancels out has no direction to normalise, so the old rotation stays.
    if (eng::Length(turned) > 1e-4f) Face(eng::Normalized(turned));
    m_rigidbody->AddForce(m_climbingDirection, eng::ForceMode::VelocityChange);
    if (m_stateMachine.GetStateTime() > STATE_WAIT_TIME) ClimbCheck();
}

void CharacterPlayer::StepUpEnter() {
    Face(eng::kForward);
    const int last = m_stateMachine.GetLastState();
    if (last != int(State::CLIMBING) && last != int(State::FALLING)) PlayAnimation(Character::ANIM_RUN, 0.25f);
    Record(GhostEvent::RUN);
    m_previousPosition = Owner().Position();
}

void CharacterPlayer::StepUpStep() {
    const Vec3 p = m_rigidbody->Position();
    // The lift is a direct move along the body's up axis, capped at m_stepUpForce per step, while
    // MoveFoward supplies the forward speed that carries the runner onto the ledge.
    m_rigidbody->MovePosition(p + Owner().Up() * m_stepUpForce * eng::Clamp01(eng::Time::Delta() * STEP_UP_SMOOTHING));
    MoveFoward();
    if (m_stateMachine.GetStateTime() >= STATE_WAIT_TIME) ClimbCheck();
}

void CharacterPlayer::FallingEnter() {
    Face(eng::kForward);
    if (m_stateMachine.GetLastState() != int(State::CLIMBING)) PlayAnimation(Character::ANIM_UMOTIONFALL, 0.25f);
    m_previousPosition = Owner().Position();
}

void CharacterPlayer::FallingStep() {
    // Checked without a wait, unlike in the running state, so a falling runner can catch a wall at
    // once. Only the ground test waits, because the ground just left may still be within reach of
    // the sphere.
    ClimbCheck();
    if (m_stateMachine.GetStateTime() > FAll_WAIT_TIME && IsGrounded()) RequestState(State::RUNNING);
}

void CharacterPlayer::FallingExit() { PlayAnimation(Character::ANIM_UMOTIONLAND, 0.1f); }

void CharacterPlayer::HopEnter() {
    PlayAnimation(Character::ANIM_UMOTIONJUMP, 0);
    Face(eng::kForward);
}

void CharacterPlayer::HopStep() {
    // The ground test and the forward push hold off until the upward impulse has had time to lift
    // the body.
    if (m_stateMachine.GetStateTime() <= HOP_WAIT_TIME) return;
    if (IsGrounded()) {
        RequestState(State::RUNNING);
    } else {
        // Carries the runner over the edge it has just climbed; falling itself adds no forward
        // speed.
        m_rigidbody->AddForce(Owner().Forward() * m_hopForceForwards, eng::ForceMode::Impulse);
        RequestState(State::FALLING);
    }
}

// --- Probes -------------------------------------------------------------------------------------------------

Vec3 CharacterPlayer::AverageNormOfSurroundingGeometry() {
    const Vec3 probe = m_climbMiddleRaycast ? m_climbMiddleRaycast->Position() : Owner().Position();
    Vec3 sum{0};
    int count = 0;
    for (eng::Ref<eng::Collider>& hit : m_middleCollidersHit) {
        const eng::Collider* c = hit.Get();
        // Each slot is cleared as it is read, so a collider from an earlier probe cannot count
        // again unless ClimbCheck finds it anew.
        hit.Reset();
        if (!c) continue;
        // The line from the nearest surface point to the probe stands in for the surface normal.
        // Dropping x keeps side walls from turning the runner.
        Vec3 v = probe - c->ClosestPoint(probe);
        v.x = 0;
        // Skips colliders whose nearest point is the probe itself, which give no direction, and
        // surfaces facing nearly upwards, which are floor rather than wall.
        if (eng::Length(v) < 1e-15f || eng::Angle(v, eng::kUp) < MIN_CLIMB_NORMAL) continue;
        sum += eng::Length(v) < 1e-5f ? Vec3(0) : eng::Normalized(v);
        ++count;
    }
    // The mean of unit vectors may be shorter than one: two at right angles give about 0.71, which
    // turns the climber more weakly at a corner.
    return count ? sum / float(count) : Vec3(0);
}

void CharacterPlayer::ClimbCheck() {
    // States such as WAITING, DEAD and FINISHED must not be left through a probe, only by the
    // routines and events that manage them.
    if (!IsPlayerMoving()) return;
    const Vec3 bottom = m_climbBottomRaycast ? m_climbBottomRaycast->Position() : Owner().Position();
    const Vec3 middle = m_climbMiddleRaycast ? m_climbMiddleRaycast->Position() : Owner().Position();
    const int a = eng::Physics::OverlapSphere(bottom, CLIMB_SPHERE_BOTTOM_RADIUS, m_bottomCollidersHit,
                                              m_climbLayerMask, eng::QueryTriggers::Ignore);
    // These hits have a second use: AverageNormOfSurroundingGeometry reads them in the next
    // climbing step.
    const int b = eng::Physics::OverlapSphere(middle, CLIMB_SPHERE_TOP_RADIUS, m_middleCollidersHit, m_climbLayerMask,
                                              eng::QueryTriggers::Ignore);
    if (InState(State::CLIMBING) && m_climbHeadRaycast) {
        const Vec3 head = m_climbHeadRaycast->Position();
        const bool ahead = eng::Physics::Raycast(head, Owner().Forward(), CLEARED_CLIMB_RAY_DIST, m_climbLayerMask,
                                                 eng::QueryTriggers::Ignore);
        const bool roof = eng::Physics::Raycast(head, Owner().Up(), CLEARED_CLIMB_ROOF_DIST, m_climbLayerMask,
                                                eng::QueryTriggers::Ignore);
        // Nothing ahead of the head and nothing above it means that the top is reached, so the
        // runner is thrown up and HOP then moves it forwards.
        if (!ahead && !roof) PushInDirection(eng::kUp * m_climbHopForce, eng::ForceMode::Impulse, State::HOP);
    }
    // The middle probe outranks the bottom one: a wall at body height is climbed, an obstacle only
    // at foot height is stepped onto. A climber that still touches at the bottom keeps climbing,
    // and with no contact at all the runner runs unless it is already running or falling.
    if (b > 0) {
        if (!InState(State::CLIMBING)) RequestState(State::CLIMBING);
    } else if (a > 0) {
        if (!InState(State::CLIMBING) && !InState(State::STEP_UP)) RequestState(State::STEP_UP);
    } else if (!InState(State::RUNNING) && !InState(State::FALLING)) {
        RequestState(State::RUNNING);
    }
}

void CharacterPlayer::StuckCheck() {
    // Samples are taken every POS_LIST_UPDATE frames, so each stored distance covers that many
    // frames of movement.
    if (eng::Time::FrameCount() % POS_LIST_UPDATE != 0 || InState(State::FINISHED)) return;
    const Vec3 p = Owner().Position();
    // A tutorial zone stops the runner on purpose until the player has sprayed: that is no hang, and it must
    // not count towards one once the zone lets go. Anywhere else in the tutorial a runner stuck on its own foam
    // gets it shrunk away as in every race, or only Restart, which a new player does not know, would end it.
    const GameManager* game = GameManager::Existing();
    if (game && game->FTUEActive() && m_slowedByTutorial) {
        m_frameDistances.clear();
        m_previousPosition = p;
        return;
    }
    // Divided by the time scale, so slow motion alone never counts as being stuck.
    m_frameDistances.push_back(eng::Length(p - m_previousPosition) / eng::Time::Scale());
    // The first verdict needs one sample more than POS_LIST_SIZE; after the oldest is dropped,
    // exactly that many remain, which makes the divisor right. While the mean stays low, each
    // further sample sends the event again.
    if (int(m_frameDistances.size()) > POS_LIST_SIZE) {
        m_frameDistances.pop_front();
        const float mean = std::accumulate(m_frameDistances.begin(), m_frameDistances.end(), 0.0f) / POS_LIST_SIZE;
        if (mean < RESTART_THRESHOLD) GameplayEvents::SendShrinkFoamEvent();
    }
    // On the staircase a runner can also wedge itself under the step above and rock there, running and
    // stepping up in turn, with the tank spent: a climb that has got nowhere for a while ends as a fall does.
    if (m_inMinigame && !m_fallingToEnd && !m_hasFinished) {
        const float now = float(eng::Time::GameTime());
        // A negative time means that no anchor is set yet. Distance is measured from the anchor
        // and not along the path, so rocking back and forth does not restart the clock, while real
        // progress does.
        if (m_minigameStuckSince < 0 || eng::Length(p - m_minigameAnchor) > MINIGAME_STUCK_DISTANCE) {
            m_minigameAnchor = p;
            m_minigameStuckSince = now;
        } else if (now - m_minigameStuckSince >= MINIGAME_STUCK_TIME) {
            EndClimbAsFall();
        }
    }
    m_previousPosition = p;
}

// --- Pushes -------------------------------------------------------------------------------------------------

void CharacterPlayer::PushInDirection(Vec3 force, eng::ForceMode mode, State newState) {
    StartRoutine(PushAfterNewState(force, mode, newState));
}

// Enters a state first and pushes afterwards, so that speed changes made on entering do not
// swallow the push.
eng::Routine CharacterPlayer::PushAfterNewState(Vec3 force, eng::ForceMode mode, State newState) {
    if (InState(newState)) {
        // Through WAITING for a frame, so the state's enter runs again.
        RequestState(State::WAITING);
        co_await eng::NextFrame();
    }
    RequestState(newState);
    // The wait is bounded, so a state that is never taken up cannot hold the routine for good; the
    // push then happens anyway.
    for (int frames = 0; !InState(newState) && frames < MAX_FRAME_DELAY; ++frames) co_await eng::NextFrame();
    co_await eng::NextFrame();
    // Clears both the wanted and the actual speed, so the push alone decides the motion and
    // MoveFoward later accelerates from zero. The force is applied along the body's own axes.
    m_currentSpeed = 0;
    m_rigidbody->SetVelocity(Vec3(0));
    m_rigidbody->AddRelativeForce(force, mode);
}

// --- Race events --------------------------------------------------------------------------------------------

void CharacterPlayer::GameplayEvents_CountdownFinishedEvent() {
    if (m_character) m_character->InitialiseWeapon();
    RequestState(State::RUNNING);
    FoamManager::SetupInitialFoamAmount();
    m_hasFinished = false;
}

void CharacterPlayer::GameplayEvents_TurboActivated() {
    // Only the current maximum is raised; the original stays as it was, so CrossedEndLine can take
    // the turbo speed back.
    if (const auto* player = Tuning::Player()) m_maxSpeed *= player->turboSpeedMulti;
    if (m_character) m_character->TurboActivated();
}

void CharacterPlayer::UnlockManager_CosmeticEquipped(const std::string& id) {
    if (m_character) m_character->UpdateCosmeticComponents(id);
}

void CharacterPlayer::UpgradeManager_UpgradeUpgraded(const std::string& name) {
    // The index selects the entry in m_upgradeParticles, so that array must be filled in this
    // order. Upgrades with other names show no effect.
    int index = -1;
    if (name == GameUpgrades::SPEED) index = 0;
    if (name == GameUpgrades::FOAM) index = 1;
    if (name == GameUpgrades::OFFLINE_EARNINGS) index = 2;
    if (index < 0 || m_upgradeParticles[index].empty()) return;
    if (eng::Object* copy = eng::Templates::Instantiate(m_upgradeParticles[index], m_upgradeParticleParent.Get()))
        copy->SetActive(true);
}

// --- Death, finish and staircase ------------------------------------------------------------------------------

void CharacterPlayer::OnTriggerEnter(eng::Collider& other) {
    // A negative layer index means that the layer was not found, and then no trigger counts as a
    // kill box.
    if (other.Owner().Layer() != m_killBoxLayer || m_killBoxLayer < 0) return;
    if (m_inMinigame) {
        EndClimbAsFall();
    } else if (!InState(State::DEAD)) {
        RequestState(State::DEAD);
    }
}

void CharacterPlayer::DeadEnter() {
    // A finger held at the moment of death would otherwise leave the ragdoll falling in slow
    // motion.
    GameManager::SetTimeScaleNormal();
    Haptic();
    Record(GhostEvent::DIE);
    Vantrel::IncrementAndSetInt(BucketGameplay::NUM_DEATHS, {}, 1);
    // DEAD has no step of its own: this routine is what brings the runner back.
    StartRoutine(DeathSequence());
    if (m_character) m_character->Ragdoll(true);
}

eng::Routine CharacterPlayer::DeathSequence() {
    co_await eng::NextFrame();
    if (m_character) {
        m_character->DisableIK();
        if (Weapon* weapon = m_character->GetWeapon()) weapon->FakePistol(true);
    }
    // Paused a frame after DIE was recorded and resumed at the end of this routine.
    if (kit::GhostManager* ghosts = IfExists<kit::GhostManager>()) ghosts->PauseRecording();
    co_await eng::Seconds(DEATH_TIME);
    FoamManager::ResetFoamToMax();
    // Sent before the body is moved, so a listener that reads the position still finds the place
    // of death. AimController uses it to restore the first-shot angle.
    GameplayEvents::SendRacerDiedEvent(true);
    const Vec3 back =
        m_checkpointController ? m_checkpointController->GetStoredCheckpointPosition() : Owner().Position();
    m_rigidbody->SetVelocity(Vec3(0));
    m_rigidbody->SetAngularVelocity(Vec3(0));
    Owner().SetPose(back, eng::LookRotation(eng::kForward));
    // Hands the new pose to physics at once, so probes made before the next simulation step do not
    // look around the place of death.
    eng::Physics::SyncTransforms();
    if (m_character) {
        // After the move, because the bones are restored in local space and so follow the body to
        // the checkpoint.
        m_character->Ragdoll(false);
        if (Weapon* weapon = m_character->GetWeapon()) weapon->FakePistol(false);
        m_character->EnableIK();
    }
    // Holds the runner in place for half a second, as WAITING neither moves nor checks for being
    // stuck.
    RequestState(State::WAITING);
    PlayAnimation(Character::ANIM_IDLE, 0.25f);
    co_await eng::Seconds(0.5);
    RequestState(State::RUNNING);
    co_await eng::NextFrame();
    Record(GhostEvent::RESURRECT);
    if (kit::GhostManager* ghosts = IfExists<kit::GhostManager>()) ghosts->ResumeRecording();
}

bool CharacterPlayer::CrossedEndLine() {
    GameManager* game = GameManager::Existing();
    m_didPlayerWin = game && game->RunnerFinished(false);
    // Set on a loss too; from here a kill box leads to EndClimbAsFall and no longer to DEAD.
    m_inMinigame = true;
    GameplayEvents::SendFinishLineEvent();
    if (m_character) m_character->TurboDeactivated();
    m_maxSpeed = m_originalMaxSpeed;
    // A loss or the tutorial ends the race at the line. Only a win outside the tutorial goes on to
    // the staircase, with the foam set up for it.
    if (!m_didPlayerWin || (game && game->FTUEActive())) {
        RaceFinished();
    } else {
        // The line becomes the place that a staircase fall flies back to until another checkpoint
        // is stored.
        if (m_checkpointController) m_checkpointController->SetCheckpoint(Owner().Position());
        StartRoutine(HapticBurst());
        GameplayEvents::SendEnableMinigameEvent();
        FoamManager::SetupMinigameFoam();
    }
    return m_didPlayerWin;
}

void CharacterPlayer::RaceFinished() {
    // Several paths can end a race, and this lets one of them report it; the end of the next
    // countdown clears the flag.
    if (m_hasFinished) return;
    if (GameManager* game = GameManager::Existing()) game->RaceCompleted();
    RequestState(State::FINISHED);
    m_hasFinished = true;
}

eng::Routine CharacterPlayer::HapticBurst() {
    for (int i = 0; i < 5; ++i) {
        Haptic();
        // Random pauses make the five pulses uneven, like a rattle.
        co_await eng::Seconds(eng::Random::Shared().Value() * 0.15f);
    }
}

void CharacterPlayer::EndClimbAsFall() {
    // Both the kill box and StuckCheck can ask for this, possibly while the flight is already
    // under way, which must not start twice.
    if (m_fallingToEnd || m_hasFinished) return;
    m_fallingToEnd = true;
    // WAITING stops the climbing step, the stuck check and the spray, so nothing but the routine
    // moves the body.
    RequestState(State::WAITING);
    StartRoutine(MoveToLastPlatform());
}

eng::Routine CharacterPlayer::MoveToLastPlatform() {
    GameManager::SetTimeScaleNormal();
    Haptic();
    co_await eng::NextFrame();
    // A held finger may have brought slow motion back before the runner stopped counting as moving.
    GameManager::SetTimeScaleNormal();
    PlayAnimation(Character::ANIM_UMOTIONJUMP, 0);
    // Without collisions and forces, the flight can pass through the steps between the runner and
    // the platform.
    if (m_capsuleCollider) m_capsuleCollider->SetEnabled(false);
    m_rigidbody->SetKinematic(true);
    co_await eng::Seconds(MINIGAME_RESPAWN_HOLD_TIME);
    const Vec3 p = m_checkpointController ? m_checkpointController->GetStoredCheckpointPosition() : Owner().Position();
    m_rigidbody->SetVelocity(Vec3(0));
    m_rigidbody->SetAngularVelocity(Vec3(0));
    const Vec3 a = Owner().Position();
    const eng::Quat startFacing = Owner().Rotation();
    const Vec3 b = p + Vec3(0, MINIGAME_RESPAWN_OFFSET_Y, 0);
    // The control point lies at the target's height above the start, so the path rises first and
    // then swings across. From y 2, z 50 to y 12, z 40 it is y 12, z 50, and a quadratic curve is
    // at y 9.5, z 47.5 halfway.
    const Vec3 c{b.x, b.y, a.z};
    const eng::Quat endFacing = eng::LookRotation(eng::kForward);
    for (float timer = 0;;) {
        timer += eng::Time::Delta();
        if (timer > MINIGAME_RESPAWN_TIME) break;
        m_rigidbody->MoveRotation(eng::Slerp(startFacing, endFacing, timer));
        m_rigidbody->MovePosition(BezierUtils::Bezier2(a, c, b, timer / MINIGAME_RESPAWN_TIME));
        co_await eng::NextFrame();
    }
    if (m_character) {
        m_character->DisableIK();
        if (Weapon* weapon = m_character->GetWeapon()) weapon->FakePistol(false);
    }
    RaceFinished();
    RequestState(State::FINISHED);
    // The loop stops before drawing a step past the end, so the last one may fall short; this sets
    // the exact resting place.
    Owner().SetPose(b, endFacing);
}

void CharacterPlayer::FinishedEnter() {
    StartRoutine(HapticBurst());
    StartRoutine(PullInFocusPoint());
    const GameManager* game = GameManager::Existing();
    if (m_character) {
        // After the staircase the celebration starts without its opening pause, which Celebrate
        // keeps for a win at the line.
        if (game && game->PlayerHasWon())
            m_character->Celebrate(m_inMinigame);
        else
            PlayAnimation(Character::ANIM_IDLE, 0.25f);
    }
}

eng::Routine CharacterPlayer::PullInFocusPoint() {
    if (!m_focusPoint) co_return;
    // Read once, so the curve scales the starting offset and not one already reduced. With k at
    // 0.5, an offset of (1, 2, 6) becomes (0.5, 2, 3): the height stays.
    const Vec3 f = m_focusPoint->LocalPosition();
    // A duration of zero skips the loop, and with it the division by the duration.
    for (float timer = 0; timer < m_focusPointPullInDuration; timer += eng::Time::Delta()) {
        const float k = m_focusPointPullInCurve.Evaluate(timer / m_focusPointPullInDuration);
        // Checked again in each round, as the point may have been destroyed while the routine
        // waited.
        if (!m_focusPoint) co_return;
        m_focusPoint->SetLocalPosition({k * f.x, f.y, k * f.z});
        co_await eng::NextFrame();
    }
}
