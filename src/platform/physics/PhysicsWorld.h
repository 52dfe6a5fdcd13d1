#pragma once

#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Engine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace eng {

class Collider;
class Joint;
class Rigidbody;

/// The physics module of the engine: keeps the Bullet world in step with the scene's bodies and colliders,
/// runs the simulation in each physics step and delivers trigger and collision contacts after it.
class PhysicsWorld final : public EngineSystem {
public:
    /// The running engine's world, made on first use.
    static PhysicsWorld& Get();
    /// The running engine's world, or null when there is none (yet, or any more).
    static PhysicsWorld* Current();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& component) override;
    void OnTeardown() override;

    // Membership, called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Re-adds a body after a change of type, mass or constraints.
    void RefreshBody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

    /// Brings every body and collider to its object's pose and size.
    void Sync();
    /// Places a body at a pose now, keeping its velocity.
    void PlaceBody(Rigidbody& body, Vec3 position, Quat rotation);
    void SetGravity(Vec3 gravity);

    btDiscreteDynamicsWorld& World();
    /// The collider that a Bullet object (and child shape index, for bodies of several shapes) stands for.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static int LayerOf(const btCollisionObject* object);
    uint64_t NextSequence() { return ++m_sequence; }
    /// Reused buffer for queries, so that they allocate nothing once warm.
    std::vector<Collider*>& Scratch() { return m_scratch; }

    struct Impl;

private:
    void Step(float dt);
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void WriteBack();
    void Interpolate();
    void GatherContacts();
    void GatherTriggers();
    void DeliverContacts();
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);

    struct PairKey {
        uint64_t a, b;  // sequences, a < b
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        Ref<Collider> a, b;
        Collision forA, forB;  // as the two sides see it
    };
    struct PendingEvent {
        enum Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit } type;
        Ref<Collider> self, other;
        Collision collision;
    };

    std::unique_ptr<Impl> m;
    btDiscreteDynamicsWorld* m_world = nullptr;  // m's, for the sources that cannot see Impl
    std::vector<Rigidbody*> m_bodies;            // sequence order
    std::vector<Collider*> m_colliders;          // every collider in the world, sequence order
    std::vector<Collider*> m_triggers;           // triggers in the world, sequence order
    std::vector<Joint*> m_joints;
    std::map<PairKey, Pair> m_collisions, m_triggerPairs;
    std::vector<PendingEvent> m_events;
    std::vector<Rigidbody*> m_written;
    std::vector<Collider*> m_scratch;
    uint64_t m_sequence = 0;
    bool m_writeOrderDirty = true;
    std::vector<Rigidbody*> m_writeOrder;  // parents before children
};

}  // namespace eng
