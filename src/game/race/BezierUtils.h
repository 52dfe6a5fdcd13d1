#pragma once

#include "platform/math/Math.h"

/// The quadratic curve that the camera's intro and the runner's flight back from the staircase follow.
struct BezierUtils {
    /// (1 - t)² start + 2t(1 - t) control + t² end; t is not clamped.
    static eng::Vec3 Bezier2(eng::Vec3 start, eng::Vec3 control, eng::Vec3 end, float t) {
        const float u = 1 - t;
        return u * u * start + 2 * t * u * control + t * t * end;
    }
};
