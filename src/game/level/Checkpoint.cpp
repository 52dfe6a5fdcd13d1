/*
 * Hands the checkpoint's own position, not the contact point, to the controller found above the
 * touching collider.
 */
#include "game/level/Checkpoint.h"

#include "game/runner/ICheckpointController.h"
#include "platform/physics/Collider.h"

void Checkpoint::OnTriggerEnter(eng::Collider& other) {
    if (ICheckpointController* controller = other.Owner().GetInParent<ICheckpointController>())
        controller->SetCheckpoint(Owner().Position());
}
