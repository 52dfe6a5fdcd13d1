#pragma once

#include "platform/math/Math.h"

namespace eng {

/// A half-line in world space, as cameras make them from screen points and casts take them.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< unit length

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
