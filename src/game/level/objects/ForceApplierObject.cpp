/*
 * The end of the countdown arms the pad's triggers and clears its hit count. A character entering
 * the force trigger switches that trigger off and starts the launch animation, and a player's
 * runner is also pushed. The trigger comes back either when the animation ends or after a short
 * delay, depending on m_resetOnAnimFinish. Foam hits add up until the pad is disabled.
 */
#include "game/level/objects/ForceApplierObject.h"

#include "core/ui/UIAnimator.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ParticleSystem.h"

void ForceApplierObject::OnCreate() {
    if (m_particleEffect) m_particleEffect->Stop();
    Play(m_idleAnimationName);
    GameplayEvents::CountdownFinishedEvent.Add(this, &ForceApplierObject::GameplayEvents_CountdownFinishedEvent);
}

void ForceApplierObject::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &ForceApplierObject::GameplayEvents_CountdownFinishedEvent);
}

void ForceApplierObject::Play(const std::string& name, std::function<void()> done) {
    if (m_uiAnimator) m_uiAnimator->PlayAnimation(name, std::move(done));
}

void ForceApplierObject::SetTriggers(bool on) {
    if (m_forceTrigger) m_forceTrigger->SetEnabled(on);
    for (auto& stopper : m_stopperTriggers)
        if (stopper) stopper->SetEnabled(on);
}

void ForceApplierObject::GameplayEvents_CountdownFinishedEvent() {
    if (m_particleEffect) m_particleEffect->Play();
    SetTriggers(true);
    m_triggerHitCount = 0;
    m_disabled = false;
}

bool ForceApplierObject::TriggerHit() {
    // With two stoppers the second hit disables the pad; with none listed the first one does.
    if (++m_triggerHitCount >= int(m_stopperTriggers.size())) DisableObject();
    return true;
}

void ForceApplierObject::DisableObject() {
    // Routines already waiting check this flag, so they can't switch the force trigger back on
    // after the pad is disabled.
    m_disabled = true;
    if (m_particleEffect) m_particleEffect->Stop();
    Play(m_deactivatedAnimationName);
    SetTriggers(false);
}

eng::Vec3 ForceApplierObject::GetForceDir() const {
    const float a = m_forceAngle * eng::kDegToRad;
    // The angle tilts from up (y) towards forward (z): 25 degrees gives about (0, 0.91, 0.42), a
    // unit vector, so m_forceAmount alone sets the strength.
    return {0, std::cos(a), std::sin(a)};
}

void ForceApplierObject::OnForceTriggerHit(eng::Collider& other) {
    if (other.Owner().Layer() != eng::Layers::NameToLayer("Character")) return;
    // Off at once, so that further colliders of the same runner don't launch it again.
    if (m_forceTrigger) m_forceTrigger->SetEnabled(false);
    StartRoutine(Activation());
    if (CharacterPlayer* runner = other.Owner().GetInParent<CharacterPlayer>()) {
        runner->PushInDirection(GetForceDir() * m_forceAmount, eng::ForceMode::Impulse,
                                CharacterPlayer::State::FALLING);
        if (!m_resetOnAnimFinish) StartRoutine(ReArm());
    }
}

eng::Routine ForceApplierObject::Activation() {
    co_await eng::Seconds(m_activateAnimDelay);
    Play(m_activatedAnimationName, [this] {
        if (m_resetOnAnimFinish && m_forceTrigger && !m_disabled) m_forceTrigger->SetEnabled(true);
        Play(m_idleAnimationName);
    });
}

eng::Routine ForceApplierObject::ReArm() {
    co_await eng::Seconds(TRIGGER_DELAY);
    if (m_forceTrigger && !m_disabled) m_forceTrigger->SetEnabled(true);
}
