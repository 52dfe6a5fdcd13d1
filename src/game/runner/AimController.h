#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Weapon;

/// Turns the finger into aiming and spraying: while it is down the gun sprays, the world slows and the tank
/// drains; dragging tilts the gun; lifting it stops the spray, restores normal time and lets the tank refill.
class AimController : public eng::Component {
public:
    static constexpr float TIME_BETWEEN_HAPTICS = 0.2f;  ///< real seconds between spray pulses
    static constexpr float TOP_MAX_ANGLE = 60.0f;
    static constexpr float BOTTOM_MAX_ANGLE = 90.0f;

    // Authored.
    float m_normalFireRate = 24;  ///< globules per second of game time
    float m_initialAngle = -20;   ///< pitch of the first shot of a life, degrees

    bool CanShoot() const;
    void SetInitialAngle();
    void SetInitialDownPos(eng::Vec2 position) { m_downPos = position; }
    /// The pitch after a drag from `from` to `to` (pixels) over `dt` game seconds: the rate clamp keeps it
    /// below `maxSpeed` degrees per real second.
    static float DraggedPitch(float pitch, eng::Vec2 from, eng::Vec2 to, float screenWidth, float sensitivity,
                              float maxSpeed, float dt, float timeScale);
    Weapon* GetWeapon() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ControlStep();
    void InifitnyControlMove(eng::Vec2 pointer);
    void SprayPulse();
    void EndSpray();

    void GameplayEvents_CountdownFinishedEvent() { m_raceInProgress = true; }
    void GameplayEvents_RaceComplete() { m_raceInProgress = false; }
    void GameplayEvents_TurboActivated() { m_turboActivated = true; }
    void GameplayEvents_EnableMinigameEvent() { m_miniGameActive = true; }
    void GameplayEvents_RacerDiedEvent(bool isPlayer);

    eng::Ref<Weapon> m_weapon;  // the gun moves under the model at a celebration, and goes with it at a swap
    eng::Vec2 m_downPos{0};
    float m_trajectoryChange = 0;
    float m_turboFireRateMultiplier = 1;
    float m_hapticShootingTimer = 0;
    bool m_turboActivated = false;
    bool m_miniGameActive = false;
    bool m_raceInProgress = false;
    bool m_hasFiredOnce = false;
    bool m_wasFiring = false;
    bool m_stopEventSent = true;
};
