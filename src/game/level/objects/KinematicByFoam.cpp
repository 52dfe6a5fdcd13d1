/*
 * Foam turns the body kinematic and moves the object to the frozen layer; Reset undoes both and
 * returns the body to its recorded pose. Reset runs on the first frame, at the end of the
 * countdown and, if m_resetOnDeath is set, when the player dies. PushAwayFromCollision is
 * independent of this and pushes its own body while contact lasts.
 */
#include "game/level/objects/KinematicByFoam.h"

#include "game/race/GameplayEvents.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"

void KinematicByFoam::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &KinematicByFoam::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::RacerDiedEvent.Add(this, &KinematicByFoam::GameplayEvents_RacerDiedEvent);
}

void KinematicByFoam::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &KinematicByFoam::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::RacerDiedEvent.Remove(this, &KinematicByFoam::GameplayEvents_RacerDiedEvent);
}

void KinematicByFoam::OnFirstFrame() {
    // Layer and pose are recorded before the Reset below, which would otherwise apply the default
    // values.
    m_initialLayermask = Owner().Layer();
    if (m_bodyToFreeze) {
        m_initialPosition = m_bodyToFreeze->Owner().Position();
        m_initialRotation = m_bodyToFreeze->Owner().Rotation();
    }
    Reset();
}

void KinematicByFoam::Reset() {
    Owner().SetLayerRecursively(m_initialLayermask);
    if (eng::Rigidbody* body = m_bodyToFreeze.Get()) {
        body->Owner().SetPose(m_initialPosition, m_initialRotation);
        body->SetKinematic(false);
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
    }
    m_isFrozen = false;
}

bool KinematicByFoam::TriggerHit() {
    if (!m_isFrozen) {
        Owner().SetLayerRecursively(m_layerMaskOnFrozen);
        if (m_bodyToFreeze) m_bodyToFreeze->SetKinematic(true);
        m_isFrozen = true;
    }
    // False leaves the foam trigger armed, so the body can be frozen again after a Reset.
    return false;
}

void PushAwayFromCollision::OnFirstFrame() { m_rigidBody = Owner().Get<eng::Rigidbody>(); }

// Pushes from the first contact on, with the same checks as later ones.
void PushAwayFromCollision::OnCollisionEnter(const eng::Collision& collision) { OnCollisionStay(collision); }

void PushAwayFromCollision::OnCollisionStay(const eng::Collision& collision) {
    const int layer = eng::Layers::NameToLayer(m_layerToCausePush);
    // A negative index means the layer name wasn't found, so nothing is pushed.
    if (layer < 0 || !m_rigidBody || collision.GetObject().Layer() != layer) return;
    const eng::Vec3 away = Owner().Position() - collision.GetObject().Position();
    // Two objects at the same position give no direction to normalize.
    if (eng::Length(away) < 0.00001f) return;
    m_rigidBody->AddForce(eng::Normalized(away) * m_pushForce, eng::ForceMode::Force);
}
