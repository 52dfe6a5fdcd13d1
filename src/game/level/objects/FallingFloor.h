#pragma once

#include "game/level/objects/FoamTrigger.h"

namespace eng {
class Rigidbody;
}

/// A plank that drops under the runner unless foam has held it up first; it comes back after the player's
/// death.
class FallingFloor : public eng::Component, public IFoamTriggerInterface {
public:
    // Authored.
    eng::Ref<eng::Rigidbody> m_fallingPlank;
    eng::Ref<eng::Collider> m_fallTrigger;
    float m_minTorque = -45, m_maxTorque = 0;

    void Reset();
    /// Relayed from the fall trigger.
    void OnPlayerHitFallTrigger(eng::Collider& other);
    bool TriggerHit() override {
        m_canFall = false;
        return false;
    }
    bool HasFallen() const { return m_hasFallen; }
    bool CanFall() const { return m_canFall; }
    /// The fall trigger may sit on the floor's own object.
    void OnTriggerEnter(eng::Collider& other) override { OnPlayerHitFallTrigger(other); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void GameplayEvents_RacerDiedEvent(bool isPlayer) {
        if (isPlayer) Reset();
    }

    bool m_hasFallen = false, m_canFall = true;
    eng::Vec3 m_initialPosition{0};
    eng::Quat m_initialRotation = eng::kIdentity;
};
