#pragma once

#include "game/level/objects/FoamTrigger.h"

namespace eng {
class Rigidbody;
}

/// A loose body that tumbles about until foam freezes it in place, where it becomes ground to climb.
class KinematicByFoam : public eng::Component, public IFoamTriggerInterface {
public:
    // Authored.
    eng::Ref<eng::Rigidbody> m_bodyToFreeze;
    bool m_resetOnDeath = true;
    int m_layerMaskOnFrozen = 0;  ///< the layer the object takes once frozen

    void Reset();
    bool TriggerHit() override;
    bool Frozen() const { return m_isFrozen; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void GameplayEvents_CountdownFinishedEvent() { Reset(); }
    void GameplayEvents_RacerDiedEvent(bool isPlayer) {
        if (isPlayer && m_resetOnDeath) Reset();
    }

    eng::Vec3 m_initialPosition{0};
    eng::Quat m_initialRotation = eng::kIdentity;
    int m_initialLayermask = 0;
    bool m_isFrozen = false;
};

/// A body pushed away from whatever of one layer touches it.
class PushAwayFromCollision : public eng::Component {
public:
    // Authored.
    float m_pushForce = 30;
    std::string m_layerToCausePush = "Character";

    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionStay(const eng::Collision& collision) override;

protected:
    void OnFirstFrame() override;

private:
    eng::Rigidbody* m_rigidBody = nullptr;
};
