#pragma once

#include "kit/ghosts/GhostData.h"

#include <vector>

namespace kit {

/// What a ghost player drives: the racer that replays a recorded run.
class IGhostPlayerInterface {
public:
    virtual ~IGhostPlayerInterface() = default;
    /// Place the racer at this pose; metadata is that of the newest frame passed in this step, null when none.
    virtual void SetRecordData(eng::Vec3 position, eng::Quat rotation, const std::vector<GhostMetadata>* metadata) = 0;
    /// One recorded event (0 to 30) of a passed frame, with that frame's metadata.
    virtual void TriggerEvent(int recordedEvent, const std::vector<GhostMetadata>* metadata) = 0;
    /// The run has reached its end.
    virtual void Finish() = 0;
    /// The playback clock advances only while this is true.
    virtual bool IsMoving() = 0;
    /// Speed factor of the clock when rubber banding is on.
    virtual float RubberbandingValue() = 0;
    /// How far the racer stands from the place the run was recorded at (a racer in a lane beside the recorded
    /// one adds it to every replayed position). The blend-in from where the racer stood starts from that place.
    virtual eng::Vec3 ReplayOffset() const { return eng::Vec3(0); }
};

}  // namespace kit
