/*
 * Starts the door pattern when the countdown ends and stops it when a globule enters the trigger.
 */
#include "game/level/objects/RoutineDoors.h"

#include "game/race/GameplayEvents.h"
#include "kit/splines/PatternMovement.h"
#include "platform/physics/Collider.h"

void RoutineDoors::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &RoutineDoors::GameplayEvents_CountdownFinishedEvent);
}

void RoutineDoors::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &RoutineDoors::GameplayEvents_CountdownFinishedEvent);
}

void RoutineDoors::GameplayEvents_CountdownFinishedEvent() {
    if (m_routinePattern) m_routinePattern->PlayPattern();
}

void RoutineDoors::OnDoorTriggerHit(eng::Collider& other) {
    // Other colliders, such as a runner passing through, must not jam the doors.
    if (!other.Owner().CompareTag("Globule")) return;
    if (m_routinePattern) m_routinePattern->StopPattern();
    // One globule is enough, so the trigger has no more work to do.
    if (m_foamTrigger) m_foamTrigger->SetEnabled(false);
    m_jammed = true;
}
