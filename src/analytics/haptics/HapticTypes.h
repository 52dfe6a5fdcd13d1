#pragma once

namespace analytics {

/// How a pulse should feel; every kind maps to one pulse of the device's motor.
enum class HapticType {
    SELECTION = 0,
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
    NOTIFICATION = 4,
    SUCCESS = 5,
    WARNING = 6,
    FAIL = 7
};

}  // namespace analytics
