#pragma once

#include "platform/scene/Object.h"

#include <span>

namespace kit {

/// Tells a spawner whether a freshly placed object would overlap what it placed before.
class CollisionHelper {
public:
    /// True when the target has no collider, or when one of the listed objects nearer than `distance`
    /// overlaps it; null entries, the target itself and objects without a collider are passed over.
    static bool DoesIntersectWithOtherSpawnedObjects(const eng::Object& target,
                                                     std::span<eng::Object* const> objectsToCheck, float distance);
};

}  // namespace kit
