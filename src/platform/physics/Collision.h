#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace eng {

class Collider;
class Object;
class Rigidbody;

/// Where two colliders touch, as seen from the receiving side.
struct ContactPoint {
    Vec3 point{0};         ///< world position, on the surface of the other collider
    Vec3 normal{0};        ///< unit, pointing from the other collider towards this one
    float separation = 0;  ///< metres; negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// A contact between two solid colliders, handed to OnCollisionEnter and OnCollisionExit of the components of
/// both sides. The pointers are valid for the duration of the callback.
struct Collision {
    Collider* collider = nullptr;        ///< the other side
    Rigidbody* rigidbody = nullptr;      ///< the other side's body, or null for a static collider
    Collider* thisCollider = nullptr;    ///< the receiving side
    Vec3 relativeVelocity{0};            ///< this side's velocity minus the other's, metres per second
    Vec3 impulse{0};                     ///< total impulse of the contact this step, along the normals
    std::vector<ContactPoint> contacts;  ///< empty on exit

    Object& GetObject() const;
};

}  // namespace eng
