#pragma once

#include <cstddef>

namespace eng {

/// The bones of a humanoid model that code refers to by role rather than by path.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count,
};
inline constexpr size_t kHumanBoneCount = size_t(HumanBone::Count);

/// Ends of limbs that inverse kinematics can place.
enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot, Count };
inline constexpr size_t kIKGoalCount = size_t(IKGoal::Count);

}  // namespace eng
