/*
 * Holds the plank kinematic until something enters the fall trigger, then hands it to physics with
 * a random spin. Foam arriving first clears m_canFall, which blocks the drop until the next Reset.
 * The player's death runs Reset, which puts the plank back and arms the trigger again.
 */
#include "game/level/objects/FallingFloor.h"

#include "game/race/GameplayEvents.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void FallingFloor::OnCreate() {
    GameplayEvents::RacerDiedEvent.Add(this, &FallingFloor::GameplayEvents_RacerDiedEvent);
}

void FallingFloor::OnDestroy() {
    GameplayEvents::RacerDiedEvent.Remove(this, &FallingFloor::GameplayEvents_RacerDiedEvent);
}

void FallingFloor::OnFirstFrame() {
    if (m_fallingPlank) {
        // The pose has to be recorded before Reset, which writes it back to the plank.
        m_initialPosition = m_fallingPlank->Owner().Position();
        m_initialRotation = m_fallingPlank->Owner().Rotation();
    }
    Reset();
}

void FallingFloor::Reset() {
    m_hasFallen = false;
    m_canFall = true;
    if (eng::Rigidbody* plank = m_fallingPlank.Get()) {
        plank->SetKinematic(true);
        plank->SetVelocity(eng::Vec3(0));
        plank->SetAngularVelocity(eng::Vec3(0));
        plank->Owner().SetPose(m_initialPosition, m_initialRotation);
    }
    if (m_fallTrigger) m_fallTrigger->SetEnabled(true);
}

void FallingFloor::OnPlayerHitFallTrigger(eng::Collider&) {
    // Lets the plank drop once per Reset, and not at all once foam holds it.
    if (!m_canFall || m_hasFallen) return;
    m_hasFallen = true;
    if (eng::Rigidbody* plank = m_fallingPlank.Get()) {
        plank->SetKinematic(false);
        plank->AddTorque(eng::kRight * eng::Random::Shared().Range(m_minTorque, m_maxTorque), eng::ForceMode::Impulse);
    }
    if (m_fallTrigger) m_fallTrigger->SetEnabled(false);
}
