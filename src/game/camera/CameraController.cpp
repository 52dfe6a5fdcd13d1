/*
 * Places the race camera around a target from a yaw, pitch and distance, and switches between a
 * start pose, an intro flight and steady following. Events drive the switches: a generated level
 * sets the start pose, a game start launches the intro routine, and a restart asks for a snap once
 * the next level is there. OnStep moves the camera only while m_followTarget is set, which both
 * routines do as their last move, so that they and the follow step don't write the pose at once.
 */
#include "game/camera/CameraController.h"

#include "game/level/LevelManager.h"
#include "game/race/BezierUtils.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Tuning.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "settings/GameSettingsEvents.h"

using eng::Vec3;

// Each subscription here needs its matching Remove in OnDestroy, or the event would keep calling a
// destroyed camera.
void CameraController::Init() {
    LevelManager::LevelGenerated.Add(this, &CameraController::LevelManager_LevelGenerated);
    GameplayEvents::RacerDiedEvent.Add(this, &CameraController::GameplayEvents_RacerDiedEvent);
    GameplayEvents::GameStarted.Add(this, &CameraController::GameplayEvents_GameStarted);
    GameplayEvents::RestartedGame.Add(this, &CameraController::GameplayEvents_RestartedGame);
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this,
                                                          &CameraController::GameSettingsEvents_GameSettingsUpdated);
    SetCameraValues();
}

void CameraController::OnDestroy() {
    MonoSingleton::OnDestroy();
    LevelManager::LevelGenerated.Remove(this, &CameraController::LevelManager_LevelGenerated);
    GameplayEvents::RacerDiedEvent.Remove(this, &CameraController::GameplayEvents_RacerDiedEvent);
    GameplayEvents::GameStarted.Remove(this, &CameraController::GameplayEvents_GameStarted);
    GameplayEvents::RestartedGame.Remove(this, &CameraController::GameplayEvents_RestartedGame);
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this,
                                                             &CameraController::GameSettingsEvents_GameSettingsUpdated);
}

// Without tuning data the current values stay. The values in use are also stored for ResetCamera,
// as yaw, pitch and distance in x, y and z rather than as a position.
void CameraController::SetCameraValues() {
    if (const auto* s = Tuning::Camera()) {
        m_yaw = s->cameraYaw;
        m_pitch = s->cameraPitch;
        m_distance = s->cameraDistance;
        m_lookOffset = {0, s->cameraLookOffsetY, s->cameraLookOffsetZ};
    }
    m_initialCameraPos = {m_yaw, m_pitch, m_distance};
}

Vec3 CameraController::FollowPosition(Vec3 target, float yaw, float pitch, float distance, float yLimit,
                                      float characterScale) {
    // A larger character scale brings the camera closer: at scale 2 a distance of 14 becomes 7.
    const float d = distance / characterScale;
    // Below the limit the height stops following, so a falling runner drops away from the camera.
    const float y = std::max(target.y, yLimit);
    const float yawR = yaw * eng::kDegToRad, pitchR = pitch * eng::kDegToRad;
    // The height uses the tangent of the pitch, so a steep pitch lifts the camera faster than it circles.
    return {target.x + std::sin(yawR) * std::cos(pitchR) * d, y + std::tan(pitchR) * d,
            target.z + std::cos(yawR) * std::cos(pitchR) * d};
}

// Falls back to the world origin without a target and to scale 1 without a game manager.
Vec3 CameraController::GetFollowPos(float yaw, float pitch, float distance) const {
    const GameManager* game = GameManager::Existing();
    const Vec3 target = m_target ? m_target->Position() : Vec3(0);
    return FollowPosition(target, yaw, pitch, distance, m_yLimit, game ? game->CharacterScale() : 1);
}

// Only z counts: with the camera at z = 50 and a range of 12, anything below z = 38 is off screen.
bool CameraController::IsOffScreen(Vec3 position) const { return position.z < Owner().Position().z - m_visibleRange; }

void CameraController::SetTarget(eng::Object* point) {
    m_target = point ? eng::Ref<eng::Object>(point) : eng::Ref<eng::Object>();
}

eng::Object* CameraController::Target() const { return m_target.Get(); }

// A direction of almost no length has no heading, so the rotation is left as it was.
void CameraController::Face(Vec3 direction) {
    if (eng::Length(direction) > 1e-5f) Owner().SetRotation(eng::LookRotation(eng::Normalized(direction)));
}

// Needs a target; OnStep checks for one first. The offset is in world units, so the camera aims at
// a point beside the target, not at a fixed angle from it.
void CameraController::LookAtCharacterWithOffset() { Face(m_target->Position() - Owner().Position() + m_lookOffset); }

void CameraController::OnStep() {
    if (!m_target || !m_followTarget) return;
    Owner().SetPosition(GetFollowPos(m_yaw, m_pitch, m_distance));
    LookAtCharacterWithOffset();
}

void CameraController::StopIntro() {
    StopRoutine(m_intro);
    m_intro = {};
}

void CameraController::LevelManager_LevelGenerated() {
    // A restart's level arrives while the intro may still be flying: the intro must not fight the new pose.
    StopIntro();
    // Following must be off here, or the next step would overwrite the start pose.
    m_followTarget = false;
    if (m_target) {
        const Vec3 position = GetFollowPos(m_startYaw, m_startPitch, m_startDistance);
        Owner().SetPosition(position);
        // The direction is cut to length 1 before the offset is added, so the offset tilts the
        // view equally at any distance; 0.3 up on a level direction is about 17 degrees.
        Face(eng::Normalized(m_target->Position() - position) + m_startLookOffset);
    }
    if (m_snapPending) {
        m_snapPending = false;
        // A snap from an earlier restart may still be waiting for its target; only one may run.
        StopRoutine(m_snap);
        m_snap = StartRoutine(TrySnapToRacePos());
    }
}

void CameraController::GameplayEvents_GameStarted() {
    StopIntro();
    m_intro = StartRoutine(PanToFollowPos(false));
}

void CameraController::GameplayEvents_RestartedGame() {
    StopIntro();
    // Dropping the old target makes the snap wait for the new runner instead of framing the
    // previous one.
    m_target = {};
    // The snap must come after the new level is generated, or the start pose would override it and leave the
    // camera standing still.
    m_snapPending = true;
}

eng::Routine CameraController::PanToFollowPos(bool waitForTarget) {
    if (waitForTarget) {
        // Gives up after MAX_DELAY_TIME seconds of game time; the check below then ends the
        // routine.
        for (float waited = 0; !m_target && waited < MAX_DELAY_TIME; waited += eng::Time::Delta())
            co_await eng::NextFrame();
    }
    if (!m_target) co_return;
    const Vec3 s = Owner().Position();
    // The curve's start and control point are fixed once, while its end is worked out again every
    // frame.
    const Vec3 c = GetFollowPos(m_transitionPosData.x, m_transitionPosData.y, m_transitionPosData.z);
    for (float timer = 0; timer <= INTRO_TRANSITION_TIME;) {
        timer += eng::Time::Delta();
        if (timer > INTRO_TRANSITION_TIME) break;
        // The target can go away between frames, so it is tested again after every wait.
        if (!m_target) co_return;
        const float t = timer / INTRO_TRANSITION_TIME;
        // The end moves with the runner, so the path lands on the pose the follow step will take.
        const Vec3 e = GetFollowPos(m_yaw, m_pitch, m_distance);
        Owner().SetPosition(BezierUtils::Bezier2(s, c, e, t));
        const Vec3 look = BezierUtils::Bezier2(m_startLookOffset, m_transitionLookOffset, m_lookOffset, t);
        const eng::Quat wanted = eng::LookRotation(eng::Normalized(m_target->Position() - Owner().Position() + look));
        // Turns by a growing share of the remaining angle: gently at first, almost fully on the
        // wanted direction near the end.
        Owner().SetRotation(eng::Slerp(Owner().Rotation(), wanted, eng::Clamp01(t)));
        co_await eng::NextFrame();
    }
    if (!m_target) co_return;
    // The loop stops short of t = 1, so the exact follow pose is set here before OnStep takes
    // over.
    const Vec3 e = GetFollowPos(m_yaw, m_pitch, m_distance);
    Face(m_target->Position() - e + m_lookOffset);
    Owner().SetPosition(e);
    m_followTarget = true;
    m_intro = {};
}

eng::Routine CameraController::TrySnapToRacePos() {
    for (float waited = 0; !m_target && waited < MAX_DELAY_TIME; waited += eng::Time::Delta())
        co_await eng::NextFrame();
    // Without a runner there is nothing to follow: stay where the level's start pose put the camera.
    if (!m_target) co_return;
    const Vec3 follow = GetFollowPos(m_yaw, m_pitch, m_distance);
    // Aims from the follow position, not from where the camera is now, so it can come before the
    // move.
    Face(m_target->Position() - follow + m_lookOffset);
    Owner().SetPosition(follow);
    m_followTarget = true;
}

void CameraController::ResetCamera() {
    if (m_animator) {
        m_animator->Play("Null", 0, 0);
        m_animator->SetEnabled(false);
    }
    // Restores the values last stored by SetCameraValues; the camera itself moves only when a pose
    // is next worked out from them.
    m_yaw = m_initialCameraPos.x;
    m_pitch = m_initialCameraPos.y;
    m_distance = m_initialCameraPos.z;
}
