#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace eng {

/// An axis-aligned box by its corners, as level geometry is laid out.
struct AxisBox {
    Vec3 min{0};
    Vec3 max{0};
};

/// Joins boxes that lie flush against each other (or overlap) and match on the other two axes into single
/// boxes. A capsule sliding over the seam between two floor boxes catches on the edge of the second and is
/// bumped up by some centimetres; over one box there is no edge. The order of what is not merged stays.
std::vector<AxisBox> MergeFlushBoxes(std::vector<AxisBox> boxes, float tolerance = 1e-3f);

}  // namespace eng
