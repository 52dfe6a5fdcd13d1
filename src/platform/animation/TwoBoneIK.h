#pragma once

#include "platform/math/Math.h"

namespace eng {

class Object;

/// Turns a limb of three joints (upper, lower, end, each the child of the one before) so that the end
/// reaches `target`, bending in the plane the limb already bends in (or towards `hint` when it is straight).
/// `weight` 0 leaves the limb as it is, 1 reaches as far as the limb allows. Only rotations change.
void SolveTwoBoneIK(Object& upper, Object& lower, Object& end, Vec3 target, float weight, Vec3 hint);

}  // namespace eng
