#include "platform/physics/FlushBoxes.h"

#include <cmath>

namespace eng {

namespace {
// The merge of two boxes, when they share their extent on two axes and touch or overlap on the third.
bool Merge(const AxisBox& a, const AxisBox& b, float tolerance, AxisBox& out) {
    int along = -1;
    for (int axis = 0; axis < 3; ++axis) {
        bool same =
            std::fabs(a.min[axis] - b.min[axis]) <= tolerance && std::fabs(a.max[axis] - b.max[axis]) <= tolerance;
        if (same) continue;
        if (along >= 0) return false;
        along = axis;
    }
    if (along < 0) {
        out = a;  // the same box twice
        return true;
    }
    if (a.min[along] > b.max[along] + tolerance || b.min[along] > a.max[along] + tolerance) return false;
    out = a;
    out.min[along] = std::min(a.min[along], b.min[along]);
    out.max[along] = std::max(a.max[along], b.max[along]);
    return true;
}
}  // namespace

std::vector<AxisBox> MergeFlushBoxes(std::vector<AxisBox> boxes, float tolerance) {
    // Merging can make a box that now matches another: repeat until nothing joins.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                AxisBox joined;
                if (!Merge(boxes[i], boxes[j], tolerance, joined)) continue;
                boxes[i] = joined;
                boxes.erase(boxes.begin() + j);
                merged = true;
                --j;
            }
    }
    return boxes;
}

}  // namespace eng
