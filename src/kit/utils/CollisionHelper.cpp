#include "kit/utils/CollisionHelper.h"

#include "platform/physics/Collider.h"

namespace kit {

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(const eng::Object& target,
                                                           std::span<eng::Object* const> objectsToCheck,
                                                           float distance) {
    // Without a shape nothing can be proved clear, so the spawner tries another place.
    const auto* own = target.Get<eng::Collider>();
    if (!own) return true;
    // The engine's shapes are all convex, so every pair can be measured.
    for (const eng::Object* other : objectsToCheck) {
        if (!other || other == &target) continue;
        eng::Vec3 apart = other->Position() - target.Position();
        if (glm::dot(apart, apart) >= distance * distance) continue;
        const auto* collider = other->Get<eng::Collider>();
        if (collider && own->Penetrates(*collider)) return true;
    }
    return false;
}

}  // namespace kit
