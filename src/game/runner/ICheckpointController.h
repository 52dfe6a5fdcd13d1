#pragma once

#include "platform/math/Math.h"

/// The respawn memory of a racer: where it comes back after a death.
class ICheckpointController {
public:
    virtual ~ICheckpointController() = default;
    virtual void SetCheckpoint(eng::Vec3 position) = 0;
    /// The last checkpoint reached, or the starting position when none was.
    virtual eng::Vec3 GetStoredCheckpointPosition() const = 0;
    virtual void SetInitialPosition(eng::Vec3 position) = 0;
};
