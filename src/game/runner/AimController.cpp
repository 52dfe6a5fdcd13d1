/*
 * Runs the spray as a small per-frame state machine driven by the pointer, the runner's state and
 * the foam left. While shooting is allowed, a held pointer first aims, then fires, slows time and
 * spends foam; otherwise the spray is wound down and the tank may refill. Two flags carry the
 * spray across frames: one says that slow motion is still to be undone, the other that the end of
 * the spray has already gone to the recording. Race events only set flags or reset the aim, and
 * the next frame acts on them.
 */
#include "game/runner/AimController.h"
#include "game/race/GameServices.h"

#include "core/facade/Vantrel.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Weapon.h"
#include "game/level/Level.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/race/Tuning.h"
#include "game/rival/GhostEvents.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/ghosts/GhostManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace {
void Record(GhostEvent event) {
    if (kit::GhostManager* ghosts = IfExists<kit::GhostManager>()) ghosts->RecordEvent(int(event));
}
}  // namespace

void AimController::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &AimController::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::RaceComplete.Add(this, &AimController::GameplayEvents_RaceComplete);
    GameplayEvents::TurboActivated.Add(this, &AimController::GameplayEvents_TurboActivated);
    GameplayEvents::EnableMinigameEvent.Add(this, &AimController::GameplayEvents_EnableMinigameEvent);
    GameplayEvents::RacerDiedEvent.Add(this, &AimController::GameplayEvents_RacerDiedEvent);
}

void AimController::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &AimController::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::RaceComplete.Remove(this, &AimController::GameplayEvents_RaceComplete);
    GameplayEvents::TurboActivated.Remove(this, &AimController::GameplayEvents_TurboActivated);
    GameplayEvents::EnableMinigameEvent.Remove(this, &AimController::GameplayEvents_EnableMinigameEvent);
    GameplayEvents::RacerDiedEvent.Remove(this, &AimController::GameplayEvents_RacerDiedEvent);
}

void AimController::OnFirstFrame() {
    m_weapon = Owner().GetInChildren<Weapon>(true);
    if (const auto* player = Tuning::Player()) m_turboFireRateMultiplier = player->turboFireRateMulti;
}

Weapon* AimController::GetWeapon() const { return m_weapon.Get(); }

// Asked anew each frame, because the runner can leave a shooting state while the finger stays
// down: death and the staircase fall both do so.
bool AimController::CanShoot() const {
    if (!m_raceInProgress) return false;
    const Level* level = Level::Instance();
    const CharacterPlayer* player = level ? level->GetPlayer() : nullptr;
    if (!player) return false;
    const CharacterPlayer::State s = player->GetState();
    return s != CharacterPlayer::State::WAITING && s != CharacterPlayer::State::DEAD &&
           s != CharacterPlayer::State::FINISHED;
}

void AimController::OnFrame() {
    if (CanShoot()) {
        ControlStep();
    } else if (m_wasFiring) {
        // Spraying can end without the finger lifting (the staircase fall): nothing else would end its slow
        // motion.
        EndSpray();
    }
}

void AimController::EndSpray() {
    if (Weapon* weapon = m_weapon.Get()) weapon->StopFiring();
    GameManager::SetTimeScaleNormal();
    m_wasFiring = false;
    // START_SHOOTING is recorded on every spraying frame, but END_SHOOTING once per spray; this
    // flag is shared with ControlStep so that whichever ends the spray first reports it.
    if (!m_stopEventSent) {
        m_stopEventSent = true;
        Record(GhostEvent::END_SHOOTING);
    }
}

void AimController::SetInitialAngle() {
    if (Weapon* weapon = m_weapon.Get()) weapon->SetAimTrajectory(m_initialAngle);
}

void AimController::ControlStep() {
    const eng::Input::Pointer& pointer = eng::Input::GetPointer();
    const bool overControl = eng::EventSystem::Selected() != nullptr;
    if (pointer.down && !overControl) {
        InifitnyControlMove(pointer.position);
        if (FoamManager::HasEnoughFoam()) {
            Record(GhostEvent::START_SHOOTING);
            m_stopEventSent = false;
            // The drag has already been applied above, so the first shot of a life overrides it
            // and leaves at m_initialAngle wherever the finger came down.
            if (!m_hasFiredOnce) {
                m_hasFiredOnce = true;
                SetInitialAngle();
            }
            SprayPulse();
            GameManager::SetTimeScaleSlow();
            const float rate = m_normalFireRate * (m_turboActivated ? m_turboFireRateMultiplier : 1);
            if (Weapon* weapon = m_weapon.Get()) weapon->TryFireSequence(true, rate);
            const GameManager* game = GameManager::Existing();
            const bool ftue = game && game->FTUEActive();
            // Spraying is free in the tutorial and during turbo; once the minigame is on, turbo no
            // longer spares the tank.
            if (!ftue && !(m_turboActivated && !m_miniGameActive)) FoamManager::TryUseFoam();
            m_wasFiring = true;
            return;
        }
    }
    // Reached with the finger up, on a control, or with too little foam. In the last two cases the
    // gun stops, but normal time and the refill wait until the finger lifts.
    if (Weapon* weapon = m_weapon.Get()) weapon->StopFiring();
    if (!pointer.down) {
        if (m_wasFiring) {
            GameManager::SetTimeScaleNormal();
            m_wasFiring = false;
        }
        if (!m_miniGameActive) FoamManager::TryReplenishFoam();
    }
    if (!m_stopEventSent) {
        m_stopEventSent = true;
        Record(GhostEvent::END_SHOOTING);
    }
}

float AimController::DraggedPitch(float pitch, eng::Vec2 from, eng::Vec2 to, float screenWidth, float sensitivity,
                                  float maxSpeed, float dt, float timeScale) {
    if (dt <= 0 || screenWidth <= 0) return pitch;
    // Both axes are divided by the screen width, so a pixel counts the same either way. For 108
    // pixels on a 1080 wide screen, sensitivity 90 and dt 0.02, the rate is 450 degrees per game
    // second. A maxSpeed of 200 at time scale 0.5 allows 400, so the pitch drops by 8 degrees
    // instead of 9.
    float rate = ((to.x - from.x) / screenWidth + (to.y - from.y) / screenWidth) * sensitivity / dt;
    const float limit = maxSpeed / timeScale;
    if (std::abs(rate) > limit) rate = rate > 0 ? limit : -limit;
    return std::clamp(pitch - rate * dt, -TOP_MAX_ANGLE, BOTTOM_MAX_ANGLE);
}

void AimController::InifitnyControlMove(eng::Vec2 pointer) {
    const float scale = eng::Time::Scale();
    const float dt = eng::Time::Delta();
    // A frame of zero length has no rate: skip it rather than aim at a NaN.
    Weapon* weapon = m_weapon.Get();
    // m_downPos is left alone here, so the movement of a skipped frame is still counted in the
    // next one.
    if (scale <= 0 || dt <= 0 || !weapon) return;
    const auto* player = Tuning::Player();
    const float sensitivity = player ? player->controlSensitivity : 0;
    const float maxSpeed = player ? player->maxControlSpeed : 0;
    const float width = eng::Input::ScreenSize().x;
    const float pitch =
        DraggedPitch(weapon->GetCurrentTrajectoryValue(), m_downPos, pointer, width, sensitivity, maxSpeed, dt, scale);
    m_trajectoryChange = (weapon->GetCurrentTrajectoryValue() - pitch) / dt;
    m_downPos = pointer;
    weapon->SetAimTrajectory(pitch);
}

void AimController::SprayPulse() {
    // Real time, so slow motion, which is on while spraying, does not stretch the gap between
    // pulses.
    m_hapticShootingTimer += eng::Time::UnscaledDelta();
    if (m_hapticShootingTimer >= TIME_BETWEEN_HAPTICS) {
        GameServices::TriggerHaptics(GameServices::Haptic::LIGHT);
        m_hapticShootingTimer = 0;
    }
}

void AimController::GameplayEvents_RacerDiedEvent(bool isPlayer) {
    if (!isPlayer) return;
    // Makes the next spray count as the first of a new life, so ControlStep sets the initial angle
    // again.
    m_hasFiredOnce = false;
    SetInitialAngle();
    GameManager::SetTimeScaleNormal();
}
