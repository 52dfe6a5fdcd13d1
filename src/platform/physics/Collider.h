#pragma once

#include "platform/physics/BulletPtr.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

class btCollisionObject;

namespace eng {

class PhysicsWorld;
class Rigidbody;

/// An axis-aligned box in world space.
struct ColliderBounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec3 p) const;
};

/// The shape of an object for contacts and queries. It follows its object's pose and scale. Without a
/// Rigidbody on the object or an ancestor it is static; otherwise it is part of the nearest such body.
/// A trigger reports overlaps (enter, stay, exit) to both sides instead of pushing anything.
class Collider : public Component {
public:
    // Authored.
    bool m_isTrigger = false;
    Vec3 m_center{0};  ///< in the object's local space, before scale
    PhysicsMaterial m_material;

    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    void SetMaterial(const PhysicsMaterial& material);

    /// The body this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const { return m_body; }
    /// The world box around the collider as placed at the last physics update.
    ColliderBounds WorldBounds() const;
    /// The point of the collider nearest to `point`; the point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Whether this collider and `other` overlap as their objects stand now; touching does not count.
    bool Penetrates(const Collider& other) const;
    /// Order of creation among colliders, stable across identical runs.
    uint64_t Sequence() const { return m_sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Asks the world to rebuild the shape before the next physics update.
    void MarkShapeDirty();
    btCollisionShape* Shape() const { return m_shape.get(); }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// Builds the Bullet shape for the collider's dimensions at this world scale (centre not included).
    virtual ShapePtr BuildShape(Vec3 scale) const = 0;
    /// Resizes `shape` in place when the collider allows it (spheres do); false to have it rebuilt.
    virtual bool ResizeShape(btCollisionShape& shape, Vec3 scale) const { return false; }
    /// The point of the shape nearest to `local` in the collider's own frame (centre at the origin, scaled).
    virtual Vec3 ClosestPointLocal(Vec3 local, Vec3 scale) const = 0;

    Rigidbody* m_body = nullptr;
    ShapePtr m_shape;
    btCollisionObject* m_object = nullptr;     // what stands for it in the world: its own, or the body's
    btCollisionObject* m_ownObject = nullptr;  // owned; used while static or a trigger
    int m_childIndex = -1;                     // in the body's compound shape, or -1
    uint64_t m_sequence = 0;
    uint64_t m_syncedVersion = 0;
    Vec3 m_syncedScale{0};
    int m_syncedLayer = -1;
    bool m_shapeDirty = true;
    bool m_inWorld = false;
};

/// A sphere; non-uniform scale uses its largest component.
class SphereCollider : public Collider {
public:
    float m_radius = 0.5f;  ///< metres before scale

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float WorldRadius() const;

private:
    ShapePtr BuildShape(Vec3 scale) const override;
    bool ResizeShape(btCollisionShape& shape, Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 local, Vec3 scale) const override;
};

/// A box of the given size, centred on the collider's centre.
class BoxCollider : public Collider {
public:
    Vec3 m_size{1};  ///< full edge lengths before scale

    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

private:
    ShapePtr BuildShape(Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 local, Vec3 scale) const override;
};

/// A capsule along one local axis: `m_height` is the whole length, caps included.
class CapsuleCollider : public Collider {
public:
    float m_radius = 0.5f;
    float m_height = 2;
    int m_direction = 1;  ///< 0 x, 1 y, 2 z

    void SetRadius(float radius);
    void SetHeight(float height);

private:
    ShapePtr BuildShape(Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 local, Vec3 scale) const override;
};

/// The convex hull of a set of points in the object's local space.
class ConvexCollider : public Collider {
public:
    std::vector<Vec3> m_points;

    void SetPoints(std::vector<Vec3> points);

private:
    ShapePtr BuildShape(Vec3 scale) const override;
    Vec3 ClosestPointLocal(Vec3 local, Vec3 scale) const override;
};

}  // namespace eng
