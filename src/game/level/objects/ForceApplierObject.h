#pragma once

#include "game/level/objects/FoamTrigger.h"

#include <string>
#include <vector>

namespace core {
class UIAnimator;
}
namespace eng {
class ParticleSystem;
}

/// A bounce pad that launches the runner. Foam on every one of its stoppers disables it.
class ForceApplierObject : public eng::Component, public IFoamTriggerInterface {
public:
    static constexpr float TRIGGER_DELAY = 0.2f;  ///< seconds

    // Authored.
    float m_forceAmount = 9;
    float m_forceAngle = 25;  ///< degrees forward from straight up
    eng::Ref<eng::ParticleSystem> m_particleEffect;
    eng::Ref<core::UIAnimator> m_uiAnimator;
    std::string m_idleAnimationName = "Idle", m_activatedAnimationName = "Launch", m_deactivatedAnimationName = "Off";
    float m_activateAnimDelay = 0;
    std::vector<eng::Ref<eng::Collider>> m_stopperTriggers;
    eng::Ref<eng::Collider> m_forceTrigger;
    bool m_resetOnAnimFinish = false;

    bool TriggerHit() override;
    void DisableObject();
    /// Relayed from the force trigger.
    void OnForceTriggerHit(eng::Collider& other);
    eng::Vec3 GetForceDir() const;
    bool Disabled() const { return m_disabled; }
    /// The force trigger may sit on the pad's own object.
    void OnTriggerEnter(eng::Collider& other) override { OnForceTriggerHit(other); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Play(const std::string& name, std::function<void()> done = nullptr);
    void SetTriggers(bool on);
    eng::Routine Activation();
    eng::Routine ReArm();
    void GameplayEvents_CountdownFinishedEvent();

    int m_triggerHitCount = 0;
    bool m_disabled = false;
};
