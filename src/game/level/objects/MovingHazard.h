#pragma once

#include "game/level/objects/FoamTrigger.h"

class AGMover;
namespace core {
class UIAnimator;
}

/// A spiked barrel carried back and forth by a mover. Enough globules on it stop it and pull its spikes in.
class MovingHazard : public eng::Component, public IFoamTriggerInterface {
public:
    static constexpr const char* ANIM_SPIKES_OUT = "HazardSpikedBarrel-SpikesOut";
    static constexpr const char* ANIM_SPIKES_IN = "HazardSpikedBarrel-Disengage";

    // Authored.
    int m_numGlobulesToStop = 5;
    eng::Ref<eng::Object> m_killBox;
    eng::Ref<core::UIAnimator> m_animator;

    bool TriggerHit() override;
    bool Stopped() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void GameplayEvents_CountdownFinishedEvent();

    AGMover* m_agMover = nullptr;
    int m_globuleCount = 0;
};
