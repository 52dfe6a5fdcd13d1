#pragma once

/// The event numbers of a recorded run: one bit each in a recorded frame. The runner reports them while a
/// recording runs; the rival replays them.
enum class GhostEvent {
    START_SHOOTING = 0,
    END_SHOOTING = 1,
    RUN = 2,
    CLIMB = 3,
    PLACE_GLOBULE = 4,
    DIE = 5,
    RESURRECT = 6,
    IDLE = 7,
};

/// The metadata keys of a recorded frame.
enum class GhostMetadataKey {
    ROTATION = 0,     ///< gun pitch in floatValue
    GLOBULE_POS = 1,  ///< a globule's position in vector3Value
    CHECK_POINT = 2,
};
