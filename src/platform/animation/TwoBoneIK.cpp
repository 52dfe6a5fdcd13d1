#include "platform/animation/TwoBoneIK.h"

#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The shortest rotation taking direction a onto direction b.
Quat FromTo(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return kIdentity;
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(a, kRight);
        if (glm::length(axis) < 1e-4f) axis = glm::cross(a, kUp);
        return glm::angleAxis(float(M_PI), glm::normalize(axis));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(a, b)));
}
}  // namespace

void SolveTwoBoneIK(Object& upper, Object& lower, Object& end, Vec3 target, float weight, Vec3 hint) {
    weight = Clamp01(weight);
    if (weight <= 0) return;
    Vec3 a = upper.Position(), b = lower.Position(), c = end.Position();
    Vec3 goal = glm::mix(c, target, weight);
    float l1 = glm::length(b - a), l2 = glm::length(c - b);
    if (l1 < 1e-5f || l2 < 1e-5f) return;
    float reach = std::clamp(glm::length(goal - a), std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);

    // The bend axis: the limb's own plane, or the hint's when the limb is straight.
    Vec3 axis = glm::cross(b - a, c - b);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(hint, goal - a);  // the middle joint towards the hint
    if (glm::length(axis) < 1e-6f) axis = glm::cross(b - a, kUp);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(b - a, kRight);
    axis = glm::normalize(axis);

    // Bend the lower joint until the two bones span the reach (law of cosines), then swing the whole limb
    // so that its end points at the goal.
    float current = std::acos(std::clamp(glm::dot(Normalized(a - b), Normalized(c - b)), -1.0f, 1.0f));
    float wanted = std::acos(std::clamp((l1 * l1 + l2 * l2 - reach * reach) / (2 * l1 * l2), -1.0f, 1.0f));
    Quat bend = glm::angleAxis(current - wanted, axis);
    lower.SetRotation(glm::normalize(bend * lower.Rotation()));
    Vec3 bent = lower.Position() + bend * (c - b);  // where the end is now
    Quat swing = FromTo(bent - a, goal - a);
    Quat endRotation = end.Rotation();
    upper.SetRotation(glm::normalize(swing * upper.Rotation()));
    end.SetRotation(endRotation);  // the hand keeps its world rotation unless asked otherwise
}

}  // namespace eng
