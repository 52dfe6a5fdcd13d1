#pragma once

#include "kit/states/StateMachine.h"
#include "platform/math/Curve.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

#include <array>
#include <deque>
#include <span>
#include <string>

class Character;
class ICheckpointController;
class UnitHUD;

namespace eng {
class CapsuleCollider;
class Collider;
}  // namespace eng

/// The player's runner. It runs along +z by itself, climbs whatever climbable geometry stands in front of it,
/// steps up low ledges, hops over the top of a wall it has climbed and falls where the ground gives way; the
/// player only aims and sprays, and the hardened foam becomes what it climbs. It also dies on kill boxes,
/// respawns at its last checkpoint, crosses the end line and, after a win, climbs the multiplier staircase.
class CharacterPlayer : public eng::Component {
public:
    enum class State { WAITING, RUNNING, CLIMBING, DEAD, FINISHED, STEP_UP, FALLING, HOP, SIZE };

    static constexpr float CLIMB_SPHERE_BOTTOM_RADIUS = 0.25f;
    static constexpr float CLIMB_SPHERE_TOP_RADIUS = 0.35f;
    static constexpr float MIN_CLIMB_NORMAL = 45.0f;  ///< degrees from up from which a surface is a wall
    static constexpr float STATE_WAIT_TIME = 0.2f;
    static constexpr float HOP_WAIT_TIME = 0.3f;
    static constexpr float FAll_WAIT_TIME = 0.1f;
    static constexpr float CLIMB_DIR_LERP_SPEED = 2.0f;
    static constexpr float MINIGAME_CLIMB_MULTI = 2.0f;
    static constexpr int POS_LIST_SIZE = 20;
    static constexpr int POS_LIST_UPDATE = 5;
    static constexpr float RESTART_THRESHOLD = 0.05f;
    static constexpr float MINIGAME_STUCK_TIME = 4.0f;      ///< game seconds a staircase climb may get nowhere
    static constexpr float MINIGAME_STUCK_DISTANCE = 1.0f;  ///< metres that count as getting somewhere
    static constexpr int MAX_FRAME_DELAY = 10;
    static constexpr float GROUNDED_DIST = 0.175f;
    static constexpr float CLEARED_CLIMB_RAY_DIST = 0.5f;
    static constexpr float CLEARED_CLIMB_ROOF_DIST = 1.0f;
    static constexpr float STEP_UP_SMOOTHING = 25.0f;
    static constexpr float DEATH_TIME = 2.0f;
    static constexpr float MINIGAME_RESPAWN_HOLD_TIME = 0.25f;
    static constexpr float MINIGAME_RESPAWN_TIME = 1.0f;
    static constexpr float MINIGAME_RESPAWN_OFFSET_Y = 0.5f;

    // Authored.
    float m_acceleration = 12;  ///< forward speed gained per second
    eng::Ref<eng::Object> m_focusPoint;
    std::string m_unitHudModel;  ///< template of the foam gauge
    eng::Curve m_focusPointPullInCurve = eng::Curve::EaseInOut(0, 1, 1, 0);
    float m_focusPointPullInDuration = 1;
    eng::Ref<eng::Rigidbody> m_rigidbody;
    eng::Ref<eng::CapsuleCollider> m_capsuleCollider;
    eng::LayerMask m_groundedLayermask;
    eng::LayerMask m_climbLayerMask;
    eng::Ref<eng::Object> m_climbBottomRaycast, m_climbMiddleRaycast, m_climbHeadRaycast;
    float m_climbHopForce = 5;
    float m_stepUpForce = 0.05f;
    float m_hopForceForwards = 1;
    /// Effect templates for bought upgrades (speed, foam, offline earnings), played under `m_upgradeParticleParent`.
    std::array<std::string, 3> m_upgradeParticles;
    eng::Ref<eng::Object> m_upgradeParticleParent;

    void PushInDirection(eng::Vec3 force, eng::ForceMode mode, State newState);
    bool IsPlayerMoving() const;
    bool IsGrounded();
    int GetPlayerState() const { return m_stateMachine.GetState(); }
    State GetState() const { return State(m_stateMachine.GetState()); }
    void UseSlowMotion(float ratio);
    void StopSlowMotion();
    void ConfigureMaxSpeed();
    bool CheckClimbSphere(eng::Vec3 origin, float radius, std::span<eng::Ref<eng::Collider>> results);
    void Acceleration();
    void DoAIRecord() {}
    void StartAIRecord() {}
    void FinishAIRecord() {}

    /// Called by the finish line; true when the player won.
    bool CrossedEndLine();
    void RaceFinished();

    float CurrentSpeed() const { return m_currentSpeed; }
    float MaxSpeed() const { return m_maxSpeed; }
    Character* GetCharacter() const;
    UnitHUD* ActiveUnitHud() const;
    static std::string_view StateName(State state);

    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnStep() override;
    void OnDestroy() override;

private:
    void MoveFoward();
    void Face(eng::Vec3 forward);
    void PlayAnimation(const char* name, float crossFade);
    void RequestState(State s) { m_stateMachine.SetState(int(s)); }
    bool InState(State s) const { return m_stateMachine.IsState(int(s)); }
    eng::Vec3 AverageNormOfSurroundingGeometry();
    void ClimbCheck();
    void StuckCheck();

    void RunningEnter();
    void RunningStep();
    void ClimbEnter();
    void ClimbStep();
    void DeadEnter();
    void FinishedEnter();
    void StepUpEnter();
    void StepUpStep();
    void FallingEnter();
    void FallingStep();
    void FallingExit();
    void HopEnter();
    void HopStep();

    eng::Routine PushAfterNewState(eng::Vec3 force, eng::ForceMode mode, State newState);
    eng::Routine DeathSequence();
    /// The staircase ends as a fall off it does: the runner is carried back to the last step it reached.
    void EndClimbAsFall();
    eng::Routine MoveToLastPlatform();
    eng::Routine PullInFocusPoint();
    eng::Routine HapticBurst();

    void GameplayEvents_CountdownFinishedEvent();
    void GameplayEvents_TurboActivated();
    void UnlockManager_CosmeticEquipped(const std::string& id);
    void UpgradeManager_UpgradeUpgraded(const std::string& name);

    kit::StateMachine m_stateMachine{int(State::SIZE)};
    eng::Ref<Character> m_character;
    ICheckpointController* m_checkpointController = nullptr;
    int m_killBoxLayer = -1;
    float m_currentSpeed = 0;
    float m_maxSpeed = 1;
    float m_originalMaxSpeed = 1;
    float m_climbSpeedMulti = 0.4f;
    eng::Vec3 m_climbingDirection{0};
    // Handles, not pointers: the climb step reads the middle probe's finds a physics step after the probe, and
    // foam that shrinks away or a level that unloads may have taken a collider in between.
    std::array<eng::Ref<eng::Collider>, 3> m_bottomCollidersHit{}, m_middleCollidersHit{};
    std::array<eng::Ref<eng::Collider>, 1> m_groundedCollidersHit{};
    std::deque<float> m_frameDistances;
    eng::Vec3 m_previousPosition{0};
    eng::Ref<eng::Object> m_activeUnitHud;
    bool m_inMinigame = false, m_didPlayerWin = false, m_hasFinished = false;
    bool m_fallingToEnd = false;
    eng::Vec3 m_minigameAnchor{0};    ///< where the runner was on the staircase when it last got somewhere
    float m_minigameStuckSince = -1;  ///< the game time of that, or -1 before the staircase
    bool m_slowedByTutorial = false;  ///< a tutorial zone holds the runner back (UseSlowMotion until StopSlowMotion)
};
