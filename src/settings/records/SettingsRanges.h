#pragma once

#include "backend/objects/FieldKind.h"

namespace settings {

/// The few ranges within which the settings records read their counts, waits and amounts. Each is generous:
/// a value outside is a mistake in the document, and the field takes the value that the packaged document
/// gives it instead (`backend::Range`). The packaged document itself must keep within them.
struct SettingsRanges {
    /// ms of a wait that holds a screen, a pop-up, the loading screen or the foam tank: a minute at most.
    static constexpr backend::Range WAIT_MS{0, 60000};
    /// ms of time away that offline earnings count: thirty days at most.
    static constexpr backend::Range TIME_AWAY_MS{0, 30.0 * 24 * 60 * 60 * 1000};
    /// Coins that a race pays, as a base or per level: a million at most.
    static constexpr backend::Range RACE_COINS{0, 1000000};
    /// Things built as one scene object each (staircase steps, the levels of a world): two hundred at most.
    static constexpr backend::Range BUILT_OBJECTS{0, 200};
};

}  // namespace settings
