/*
 * Keeps the mover off until the countdown ends, then starts it, puts the spikes out and turns the
 * kill box on. Foam hits are counted until they stop the hazard, and the next countdown starts the
 * count afresh.
 */
#include "game/level/objects/MovingHazard.h"

#include "core/ui/UIAnimator.h"
#include "game/level/objects/AGMover.h"
#include "game/race/GameplayEvents.h"

void MovingHazard::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &MovingHazard::GameplayEvents_CountdownFinishedEvent);
}

void MovingHazard::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &MovingHazard::GameplayEvents_CountdownFinishedEvent);
}

void MovingHazard::OnFirstFrame() {
    m_agMover = Owner().Get<AGMover>();
    if (m_agMover) m_agMover->SetEnabled(false);
    m_globuleCount = 0;
}

void MovingHazard::GameplayEvents_CountdownFinishedEvent() {
    if (m_agMover) m_agMover->SetEnabled(true);
    if (m_animator) m_animator->PlayAnimation(ANIM_SPIKES_OUT);
    if (m_killBox) m_killBox->SetActive(true);
    m_globuleCount = 0;
}

bool MovingHazard::TriggerHit() {
    // Only the hit that makes the count equal stops the hazard: with 5 needed, hits 1 to 4 and 6
    // onwards return false.
    if (++m_globuleCount != m_numGlobulesToStop) return false;
    if (m_agMover) m_agMover->SetEnabled(false);
    if (m_killBox) m_killBox->SetActive(false);
    if (m_animator) m_animator->PlayAnimation(ANIM_SPIKES_IN);
    return true;
}

bool MovingHazard::Stopped() const { return m_globuleCount >= m_numGlobulesToStop; }
