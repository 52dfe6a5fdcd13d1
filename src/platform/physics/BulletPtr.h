#pragma once

#include <memory>

class btCollisionShape;
class btCompoundShape;
class btTypedConstraint;

namespace eng {

/// Frees Bullet objects from headers that cannot see Bullet's: the deleter lives where its headers are.
struct BulletDeleter {
    void operator()(btCollisionShape* shape) const;
    void operator()(btCompoundShape* shape) const;
    void operator()(btTypedConstraint* constraint) const;
};

template <class T>
using BulletPtr = std::unique_ptr<T, BulletDeleter>;
using ShapePtr = BulletPtr<btCollisionShape>;

}  // namespace eng
