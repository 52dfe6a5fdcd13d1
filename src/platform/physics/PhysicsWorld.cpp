/*
 * Mirrors the scene's colliders, bodies and joints into a Bullet world and writes the simulated
 * poses back. Triggers and colliders without a body have a collision object of their own, while
 * other colliders become part of their body's shape. Step first pushes scene changes in through
 * Sync, then simulates, then writes poses out; Interpolate later blends dynamic objects between
 * their last two steps. Pose versions hold the two sides together: pose writes made here record
 * the new version, so the next Sync takes only outside changes for teleports. The current world
 * and Bullet's two combine callbacks are global to the process.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace eng {

namespace {
// What a Bullet object's user pointer holds.
enum Kind { kColliderObject = 1, kBodyObject = 2 };

// With index -1 a body answers with its first collider, so a compound body has one material for
// all its shapes: that of the collider with the lowest sequence number.
const PhysicsMaterial* MaterialOf(const btCollisionObject* object) {
    Collider* c = PhysicsWorld::ColliderOf(object, -1);
    return c ? &c->m_material : nullptr;
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial *ma = MaterialOf(a), *mb = MaterialOf(b);
    // An object without a collider has no material to combine, so the product of Bullet's own
    // values is used.
    if (!ma || !mb) return a->getFriction() * b->getFriction();
    return PhysicsMaterial::CombineValues(ma->friction, ma->frictionCombine, mb->friction, mb->frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial *ma = MaterialOf(a), *mb = MaterialOf(b);
    if (!ma || !mb) return a->getRestitution() * b->getRestitution();
    return PhysicsMaterial::CombineValues(ma->bounciness, ma->bounceCombine, mb->bounciness, mb->bounceCombine);
}

// Triggers never reach Bullet's narrow phase (their overlaps are found apart), nor do two bodies that
// cannot move.
struct PairFilter : btOverlapFilterCallback {
    // With this callback set, Bullet no longer tests the group and mask bits given when an object
    // is added, so pairs are admitted here alone. It is asked when a pair forms, which is why an
    // object whose flags change must leave the world and be added again.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
};

// The layer matrix is read on every pass, so that a change of layer or matrix takes effect at the next step.
// A pair that stops meeting loses its contact points, or the solver would keep pushing on stale ones.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A body is judged by the layer of its own object, not by those of the colliders below it.
    if (!Physics::CollisionMask(PhysicsWorld::LayerOf(a)).Contains(PhysicsWorld::LayerOf(b))) {
        // The algorithm is made when a pair is first processed, so a pair that has not met yet has
        // nothing to clear.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

PhysicsWorld* g_current = nullptr;
}  // namespace

// The order of the members matters. The world is built from the addresses of the four above it
// and, as destruction runs backwards, is gone before they are.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

// Creates the world on first use; the constructor then registers it in g_current. Current() does
// not create one and may return null.
PhysicsWorld& PhysicsWorld::Get() {
    if (g_current) return *g_current;
    return Engine::Get().AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

PhysicsWorld::PhysicsWorld() : m(std::make_unique<Impl>()), m_world(&m->world) {
    g_current = this;
    m->dispatcher.setNearCallback(NearCallback);
    m->world.getPairCache()->setOverlapFilterCallback(&m->filter);
    // Penetration is always resolved apart from the velocities: swelling foam then lifts what stands on it
    // instead of launching it.
    btContactSolverInfo& solver = m->world.getSolverInfo();
    solver.m_splitImpulse = 1;
    // Penetration is a negative distance, and Bullet splits the impulse when it lies below this
    // threshold. At 0 even a depth of 0.001 is split.
    solver.m_splitImpulsePenetrationThreshold = 0;
    // Only bodies that move need new bounds each step; moved static colliders update their own.
    m->world.setForceUpdateAllAabbs(false);
    m->world.setGravity(ToBt(Physics::Gravity()));
    // These are global function pointers in Bullet, so they would apply to any other Bullet world
    // in the process too.
    gCalculateCombinedFrictionCallback = CombinedFriction;
    gCalculateCombinedRestitutionCallback = CombinedRestitution;
}

// Tearing down twice does no harm, as the second pass finds empty lists. The comparison keeps an
// old world from clearing the pointer to a newer one.
PhysicsWorld::~PhysicsWorld() {
    OnTeardown();
    if (g_current == this) g_current = nullptr;
}

// Joints go first because they hold on to bodies. Colliders go before bodies, or RemoveBody would
// add each live collider again as a static one. The lists are copied because the calls erase from
// them.
void PhysicsWorld::OnTeardown() {
    for (Joint* j : std::vector<Joint*>(m_joints)) RemoveJoint(*j);
    for (Collider* c : std::vector<Collider*>(m_colliders)) RemoveCollider(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(m_bodies)) RemoveBody(*b);
    m_collisions.clear();
    m_triggerPairs.clear();
}

btDiscreteDynamicsWorld& PhysicsWorld::World() { return m->world; }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    // Bullet passes the new value on to active bodies alone, so the loop below sets it on the
    // dynamic ones itself. Bodies that do not use gravity keep zero.
    m->world.setGravity(ToBt(gravity));
    for (Rigidbody* b : m_bodies)
        if (b->m_type == BodyType::Dynamic && b->m_useGravity) b->m_body->setGravity(ToBt(gravity));
}

// RebuildBody adds child shapes in the order of m_colliders, so a child index is also an index
// into that list. With three colliders, 2 gives the third; -1, or an index out of range, gives the
// first.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    if (body->m_colliders.empty()) return nullptr;
    if (childIndex >= 0 && body->m_compound && childIndex < int(body->m_colliders.size()))
        return body->m_colliders[childIndex];
    return body->m_colliders.front();
}

// Objects of neither kind count as layer 0.
int PhysicsWorld::LayerOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(object->getUserPointer())->Owner().Layer();
    if (object->getUserIndex() == kBodyObject)
        return static_cast<Rigidbody*>(object->getUserPointer())->Owner().Layer();
    return 0;
}

// ---- Membership --------------------------------------------------------------------------------------------

namespace {
// Keeps a list in order of sequence numbers: 7 goes into 2, 5, 9 between 5 and 9. The number is
// given once, so a collider or body that is disabled and enabled again returns to its old place,
// and the order of work stays the same.
template <class T>
void InsertBySequence(std::vector<T*>& list, T* item) {
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->Sequence() < b->Sequence(); });
    list.insert(it, item);
}

// Enabled and not on its way out: a component being destroyed still reads as enabled during its last
// callbacks, and must not be joined again meanwhile.
bool Live(const Component& c) { return c.IsActiveAndEnabled() && !c.Owner().IsDestroying(); }

// The nearest live body wins, starting at the collider's own object. A disabled one is passed
// over, so a body further up can take the collider.
Rigidbody* BodyFor(const Collider& c) {
    for (const Object* o = &c.Owner(); o; o = o->Parent())
        if (auto* b = o->Get<Rigidbody>(); b && Live(*b)) return b;
    return nullptr;
}

// A collider's own frame in world space: its object's pose with the centre moved by the scaled offset.
btTransform ColliderPose(const Collider& c) {
    // The scale goes into the offset here and into the shape elsewhere, not into the transform. An
    // object at (1, 0, 0), unrotated, with scale 2 and centre (0, 0.5, 0) gives an origin of (1,
    // 1, 0).
    const Object& o = c.Owner();
    Quat r = o.Rotation();
    return ToBt(o.Position() + r * (c.Center() * o.LossyScale()), r);
}
}  // namespace

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.m_inWorld || !Live(c)) return;
    // Zero means that no number has been given yet.
    if (!c.m_sequence) c.m_sequence = NextSequence();
    InsertBySequence(m_colliders, &c);
    c.m_inWorld = true;
    c.m_body = BodyFor(c);
    // The collider already names this body, so AddBody's sweep over the colliders below passes it
    // by and it is attached once, by the next call.
    if (c.m_body && !c.m_body->m_inWorld) AddBody(*c.m_body);
    AttachCollider(c);
}

void PhysicsWorld::AttachCollider(Collider& c) {
    Vec3 scale = c.Owner().LossyScale();
    // A trigger gets its own object even when it rides on a body, because the whole body would
    // otherwise lose its contact response.
    if (c.m_isTrigger || !c.m_body) {
        c.m_shape = c.BuildShape(scale);
        if (!c.m_ownObject) c.m_ownObject = new btCollisionObject();
        btCollisionObject* o = c.m_ownObject;
        o->setCollisionShape(c.m_shape.get());
        o->setUserIndex(kColliderObject);
        o->setUserPointer(&c);
        o->setFriction(c.m_material.friction);
        o->setRestitution(c.m_material.bounciness);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (c.m_isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o->setWorldTransform(ColliderPose(c));
        // Bullet skips sleeping objects when it refreshes bounds in a step, so SyncCollider has to
        // update the box itself when this one moves.
        o->forceActivationState(ISLAND_SLEEPING);
        m->world.addCollisionObject(o, btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        c.m_object = o;
        c.m_syncedScale = scale;
        c.m_syncedVersion = c.Owner().PoseVersion();
        c.m_shapeDirty = false;
        if (c.m_isTrigger) InsertBySequence(m_triggers, &c);
        return;
    }
    InsertBySequence(c.m_body->m_colliders, &c);
    // No shape is built here: RebuildBody makes it, together with the body's other changes.
    c.m_shapeDirty = true;
    RebuildBody(*c.m_body);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.m_inWorld) return;
    DetachCollider(c);
    std::erase(m_colliders, &c);
    c.m_inWorld = false;
    // Cleared after detaching, which needs the body to take the collider out of its list.
    c.m_body = nullptr;
}

void PhysicsWorld::DetachCollider(Collider& c) {
    // An own object in use marks a trigger or static collider; otherwise the collider is part of
    // its body's shape. The own object is kept for the next attach.
    if (c.m_object && c.m_object == c.m_ownObject) {
        m->world.removeCollisionObject(c.m_ownObject);
        std::erase(m_triggers, &c);
    } else if (c.m_body) {
        std::erase(c.m_body->m_colliders, &c);
        c.m_body->m_shapeDirty = true;
        // The body must let go of the shape before it is freed.
        RebuildBody(*c.m_body);
    }
    c.m_object = nullptr;
    c.m_childIndex = -1;
    // The shape goes last, once the object has left the world or the body has been given another
    // shape.
    c.m_shape.reset();
}

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.m_inWorld || !Live(b)) return;
    if (!b.m_sequence) b.m_sequence = NextSequence();
    if (!b.m_body) {
        // An empty compound stands in while the body has no colliders, since a Bullet body needs
        // some shape. There is no motion state; poses are copied by hand.
        b.m_emptyShape = ShapePtr(new btCompoundShape(false, 0));
        btRigidBody::btRigidBodyConstructionInfo info(b.m_mass, nullptr, b.m_emptyShape.get());
        b.m_body = new btRigidBody(info);
        b.m_body->setUserIndex(kBodyObject);
        b.m_body->setUserPointer(&b);
    }
    InsertBySequence(m_bodies, &b);
    m_writeOrderDirty = true;
    b.m_inWorld = true;
    b.m_shapeDirty = true;
    // Colliders below that now belong to this body leave the world as static ones and join it.
    std::vector<Collider*> below;
    b.Owner().GetAllInChildren(below);
    for (Collider* c : below)
        if (c->m_inWorld && BodyFor(*c) == &b && c->m_body != &b) {
            // Detaching works on the old body and attaching on the new one, so m_body must change
            // between the two. Colliders that are closer to another live body are left where they
            // are.
            DetachCollider(*c);
            c->m_body = &b;
            AttachCollider(*c);
        }
    // Needed even when no collider joined, since this call is what puts the body into Bullet's
    // world.
    RebuildBody(b);
    for (Joint* j : m_joints) j->Refresh();
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    if (!b.m_inWorld) return;
    // Joints let go while the body is still in the world, before anything of it is taken apart.
    for (Joint* j : std::vector<Joint*>(m_joints)) j->Release(&b);
    if (b.m_body->getBroadphaseHandle()) m->world.removeRigidBody(b.m_body);
    // Must be false before the colliders are removed below: detaching them calls RebuildBody,
    // which would otherwise put the body back into Bullet's world.
    b.m_inWorld = false;
    std::erase(m_bodies, &b);
    m_writeOrderDirty = true;
    // Its colliders fall back to static ones, or to a body further up.
    std::vector<Collider*> mine;
    // Searches the whole list, because triggers riding on the body point to it without being in
    // its own list.
    for (Collider* c : m_colliders)
        if (c->m_body == &b) mine.push_back(c);
    b.m_colliders.clear();
    // The body moves to its empty shape before the compound it was using is freed.
    b.m_body->setCollisionShape(b.m_emptyShape.get());
    b.m_compound.reset();
    for (Collider* c : mine) {
        RemoveCollider(*c);
        // A collider on its way out just leaves; a live one looks for its body afresh.
        if (Live(*c)) AddCollider(*c);
    }
}

void PhysicsWorld::RefreshBody(Rigidbody& b) {
    if (!b.m_inWorld) return;
    b.m_shapeDirty = true;
    RebuildBody(b);
}

// Bullet objects carry plain pointers to these components, so they must be gone from the world
// before the component is freed.
void PhysicsWorld::OnComponentDestroyed(Component& component) {
    if (auto* c = dynamic_cast<Collider*>(&component)) RemoveCollider(*c);
    if (auto* b = dynamic_cast<Rigidbody*>(&component)) RemoveBody(*b);
    if (auto* j = dynamic_cast<Joint*>(&component)) RemoveJoint(*j);
}

void PhysicsWorld::AddJoint(Joint& joint) {
    // Adding a joint twice keeps one entry but still refreshes it.
    if (std::find(m_joints.begin(), m_joints.end(), &joint) == m_joints.end()) m_joints.push_back(&joint);
    joint.Refresh();
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    joint.Release(nullptr);
    std::erase(m_joints, &joint);
}

// ---- Bodies ------------------------------------------------------------------------------------------------

void PhysicsWorld::RebuildBody(Rigidbody& b) {
    if (!b.m_inWorld) return;
    btRigidBody* rb = b.m_body;
    const bool dynamic = b.m_type == BodyType::Dynamic;
    // Saved here and given back at the end, so that a dynamic body rebuilt in flight keeps moving.
    btVector3 velocity = rb->getLinearVelocity(), spin = rb->getAngularVelocity();
    // Taken out before the shape changes, because Bullet's pairs hold algorithms chosen for the
    // old shape.
    if (rb->getBroadphaseHandle()) m->world.removeRigidBody(rb);

    Object& owner = b.Owner();
    Quat bodyRotation = owner.Rotation();
    Vec3 bodyPosition = owner.Position();
    for (Collider* c : b.m_colliders) {
        Vec3 scale = c->Owner().LossyScale();
        if (!c->m_shape || c->m_shapeDirty || scale != c->m_syncedScale) {
            if (!c->m_shape || !c->ResizeShape(*c->m_shape, scale)) {
                // The old shape may still be a child of the compound that is replaced below.
                auto fresh = c->BuildShape(scale);
                // After the swap fresh holds the old shape, which is kept in m_retired until
                // nothing points to it.
                std::swap(fresh, c->m_shape);
                if (fresh) b.m_retired.push_back(std::move(fresh));
            }
        }
        c->m_object = rb;
        c->m_syncedScale = scale;
        c->m_syncedVersion = c->Owner().PoseVersion();
        c->m_shapeDirty = false;
    }
    BulletPtr<btCompoundShape> oldCompound = std::move(b.m_compound);
    btCollisionShape* shape = b.m_emptyShape.get();
    b.m_comOffset = Vec3(0);
    // A lone collider on the body's own object needs no compound. Bullet wants the shape centred
    // on the body, so the body is shifted by the scaled centre instead: centre (0, 1, 0) at scale
    // 2 gives an offset of (0, 2, 0), which WriteBack takes off again.
    if (b.m_colliders.size() == 1 && &b.m_colliders[0]->Owner() == &owner) {
        Collider* c = b.m_colliders[0];
        c->m_childIndex = -1;
        b.m_comOffset = c->Center() * owner.LossyScale();
        shape = c->m_shape.get();
    } else if (!b.m_colliders.empty()) {
        b.m_compound.reset(new btCompoundShape(false, int(b.m_colliders.size())));
        Quat inverse = glm::inverse(bodyRotation);
        for (size_t i = 0; i < b.m_colliders.size(); ++i) {
            Collider* c = b.m_colliders[i];
            btTransform world = ColliderPose(*c);
            // The collider's world pose is brought into the body's frame by undoing the body's
            // position and then its rotation.
            Vec3 local = inverse * (FromBt(world.getOrigin()) - bodyPosition);
            Quat localRotation = inverse * c->Owner().Rotation();
            b.m_compound->addChildShape(ToBt(local, localRotation), c->m_shape.get());
            c->m_childIndex = int(i);
        }
        shape = b.m_compound.get();
    }
    rb->setCollisionShape(shape);
    // The old compound goes once the body has its new shape, and the retired shapes go after the
    // compound that may still list them.
    oldCompound.reset();
    b.m_retired.clear();

    // Both type bits are cleared first, since the body may have been of another type at the last
    // rebuild.
    int flags =
        rb->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (dynamic) {
        btVector3 inertia(0, 0, 0);
        // Bullet takes a mass of 0 to mean a body that cannot move, so a dynamic one is given at
        // least a small mass.
        float mass = b.m_mass > 0 ? b.m_mass : 1e-3f;
        if (shape != b.m_emptyShape.get()) shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        rb->setCollisionFlags(flags);
    } else {
        rb->setMassProps(0, btVector3(0, 0, 0));
        // A kinematic body that is not marked as moving is treated as static.
        rb->setCollisionFlags(flags |
                              (b.m_type == BodyType::Kinematic && b.m_moving ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                                             : btCollisionObject::CF_STATIC_OBJECT));
    }
    rb->updateInertiaTensor();
    uint32_t k = b.m_constraints;
    // A factor of 0 cancels what forces and impulses would add along that axis. Freezing X alone
    // gives (0, 1, 1).
    rb->setLinearFactor(
        btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
    rb->setAngularFactor(
        btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
    // Step applies drag itself; Bullet's damping on top would slow the body twice.
    rb->setDamping(0, 0);
    rb->setSleepingThresholds(0, 0);
    if (!b.m_colliders.empty()) {
        rb->setFriction(b.m_colliders[0]->m_material.friction);
        rb->setRestitution(b.m_colliders[0]->m_material.bounciness);
    }
    if (b.m_useGravity)
        rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(b.m_useGravity && dynamic ? m->world.getGravity() : btVector3(0, 0, 0));

    btTransform pose = ToBt(bodyPosition + bodyRotation * b.m_comOffset, bodyRotation);
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    bool moves = dynamic || (b.m_type == BodyType::Kinematic && b.m_moving);
    rb->forceActivationState(moves ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (dynamic)
        m->world.addRigidBody(rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
        m->world.addRigidBody(rb, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // Set after adding. A sleeping body is left out when Bullet refreshes bounds, so code that
    // moves it must update its box, as SyncBody and PlaceBody do.
    if (!moves) rb->forceActivationState(ISLAND_SLEEPING);
    rb->setLinearVelocity(dynamic ? velocity : btVector3(0, 0, 0));
    rb->setAngularVelocity(dynamic ? spin : btVector3(0, 0, 0));
    rb->setInterpolationLinearVelocity(rb->getLinearVelocity());
    rb->setInterpolationAngularVelocity(rb->getAngularVelocity());
    rb->clearForces();
    m->world.updateSingleAabb(rb);

    b.m_syncedVersion = owner.PoseVersion();
    // Both ends of the interpolation are set to the same pose, so the object is not drawn sliding
    // from an old place.
    b.m_prevPosition = b.m_currPosition = bodyPosition;
    b.m_prevRotation = b.m_currRotation = bodyRotation;
    b.m_shapeDirty = false;
}

// Moves the Bullet body and the scene object together and leaves the velocity alone. The versions
// are read after SetPose; taken earlier, the next Sync would see this move as one from outside.
void PhysicsWorld::PlaceBody(Rigidbody& b, Vec3 position, Quat rotation) {
    if (!b.m_inWorld) return;
    btTransform pose = ToBt(position + rotation * b.m_comOffset, rotation);
    b.m_body->setWorldTransform(pose);
    b.m_body->setInterpolationWorldTransform(pose);
    m->world.updateSingleAabb(b.m_body);
    b.Owner().SetPose(position, rotation);
    b.m_syncedVersion = b.Owner().PoseVersion();
    for (Collider* c : b.m_colliders) c->m_syncedVersion = c->Owner().PoseVersion();
    b.m_prevPosition = b.m_currPosition = position;
    b.m_prevRotation = b.m_currRotation = rotation;
}

// ---- Keeping up with the scene -----------------------------------------------------------------------------

void PhysicsWorld::SyncCollider(Collider& c) {
    Object& o = c.Owner();
    // Unchanged colliders end here, which keeps a Sync over many static ones cheap.
    if (!c.m_shapeDirty && o.PoseVersion() == c.m_syncedVersion) return;
    Vec3 scale = o.LossyScale();
    btCollisionObject* obj = c.m_ownObject;
    if (c.m_shapeDirty || scale != c.m_syncedScale) {
        if (!c.ResizeShape(*c.m_shape, scale)) {
            // A new shape may need another collision algorithm: the object goes through the broadphase again.
            m->world.removeCollisionObject(obj);
            c.m_shape = c.BuildShape(scale);
            obj->setCollisionShape(c.m_shape.get());
            obj->setWorldTransform(ColliderPose(c));
            m->world.addCollisionObject(obj, btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            obj->forceActivationState(ISLAND_SLEEPING);
        }
        c.m_syncedScale = scale;
        c.m_shapeDirty = false;
    }
    obj->setWorldTransform(ColliderPose(c));
    m->world.updateSingleAabb(obj);
    c.m_syncedVersion = o.PoseVersion();
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    Object& owner = b.Owner();
    bool reshaped = b.m_shapeDirty;
    for (Collider* c : b.m_colliders)
        if (c->m_shapeDirty || c->Owner().PoseVersion() != c->m_syncedVersion) reshaped = true;
    bool moved = owner.PoseVersion() != b.m_syncedVersion;
    if (!reshaped && !moved) return;
    if (reshaped) {
        bool inPlace = true;
        for (Collider* c : b.m_colliders) {
            Vec3 scale = c->Owner().LossyScale();
            // A refusal does not end the loop, and the dirty flags and synced scales stay as they
            // were, so RebuildBody can still tell which shapes are out of date.
            if ((c->m_shapeDirty || scale != c->m_syncedScale) && !c->ResizeShape(*c->m_shape, scale)) inPlace = false;
        }
        // A body of several shapes, or one whose shape cannot be resized, is built again.
        if (!inPlace || b.m_compound) {
            b.m_shapeDirty = true;
            RebuildBody(b);
            return;
        }
        // Without a compound there is at most one collider, so the offset is set no more than
        // once.
        for (Collider* c : b.m_colliders) {
            c->m_syncedScale = c->Owner().LossyScale();
            c->m_syncedVersion = c->Owner().PoseVersion();
            c->m_shapeDirty = false;
            b.m_comOffset = c->Center() * owner.LossyScale();
        }
        if (b.m_type == BodyType::Dynamic && !b.m_colliders.empty()) {
            btVector3 inertia(0, 0, 0);
            btRigidBody* rb = b.m_body;
            // The mass is recovered from its inverse: 0.5 gives 2. RebuildBody gives dynamic
            // bodies a mass above zero, so the inverse is not zero here.
            rb->getCollisionShape()->calculateLocalInertia(1 / rb->getInvMass(), inertia);
            rb->setMassProps(1 / rb->getInvMass(), inertia);
            rb->updateInertiaTensor();
        }
        b.m_shapeDirty = false;
    }
    // Moving the object moves the body: a teleport that keeps a dynamic body's velocity.
    Vec3 p = owner.Position();
    Quat r = owner.Rotation();
    btTransform pose = ToBt(p + r * b.m_comOffset, r);
    b.m_body->setWorldTransform(pose);
    b.m_body->setInterpolationWorldTransform(pose);
    m->world.updateSingleAabb(b.m_body);
    b.m_syncedVersion = owner.PoseVersion();
    // Interpolation starts afresh at the new place instead of blending across the jump.
    b.m_prevPosition = b.m_currPosition = p;
    b.m_prevRotation = b.m_currRotation = r;
}

void PhysicsWorld::Sync() {
    for (Rigidbody* b : m_bodies) SyncBody(*b);
    // Colliders that are part of a body were handled with it; the rest, triggers included, have
    // their own object to move.
    for (Collider* c : m_colliders)
        if (c->m_object && c->m_object == c->m_ownObject) SyncCollider(*c);
}

void PhysicsWorld::OnPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::FirstFrame:
            Sync();
            break;
        case FramePhase::Simulate:
            Step(Time::Delta());
            break;
        case FramePhase::Contacts:
            // Both passes must come before delivery, which empties the queue they fill. Trigger
            // events are queued first and so delivered before collisions.
            GatherTriggers();
            GatherContacts();
            DeliverContacts();
            break;
        case FramePhase::Completions:
            Interpolate();
            break;
        default:
            break;
    }
}

void PhysicsWorld::Step(float dt) {
    // With no time passed nothing moves, and a kinematic target waits for the next real step.
    if (dt <= 0) return;
    Sync();
    for (Rigidbody* b : m_bodies) {
        btRigidBody* rb = b->m_body;
        // Dividing by 1 + drag * dt keeps the factor between 0 and 1, so even strong drag cannot
        // turn a velocity round. Drag 2 with dt 0.02 gives 1 / 1.04, about 0.96.
        if (b->m_type == BodyType::Dynamic) {
            // Drag as a rate, the same at every step size.
            if (b->m_drag > 0) rb->setLinearVelocity(rb->getLinearVelocity() * (1 / (1 + b->m_drag * dt)));
            if (b->m_angularDrag > 0)
                rb->setAngularVelocity(rb->getAngularVelocity() * (1 / (1 + b->m_angularDrag * dt)));
            b->m_prevPosition = b->m_currPosition;
            b->m_prevRotation = b->m_currRotation;
        } else if (b->m_hasTarget) {
            // The interpolation transform is left at the old pose on purpose: from the gap between
            // the two Bullet works out the velocity of a kinematic body, which lets it push and
            // carry others.
            rb->setWorldTransform(
                ToBt(b->m_targetPosition + b->m_targetRotation * b->m_comOffset, b->m_targetRotation));
        }
        // Taken after drag and before the solver acts; GatherContacts uses it for the speed at
        // which colliders met.
        b->m_preStepVelocity = FromBt(rb->getLinearVelocity());
    }
    // Zero substeps makes Bullet advance by exactly dt, without gathering time in fixed steps of
    // its own.
    m->world.stepSimulation(dt, 0);
    WriteBack();
}

// Poses are written parents first. SetPose takes a world pose, so a parent written after its child
// would carry the child away from where the step put it.
void PhysicsWorld::WriteBack() {
    if (m_writeOrderDirty) {
        m_writeOrder = m_bodies;
        auto depth = [](Rigidbody* b) {
            int d = 0;
            for (Object* o = b->Owner().Parent(); o; o = o->Parent()) ++d;
            return d;
        };
        std::sort(m_writeOrder.begin(), m_writeOrder.end(), [&](Rigidbody* a, Rigidbody* b) {
            int da = depth(a), db = depth(b);
            // Bodies at the same depth go by sequence number, so the order is the same on each
            // run.
            return da != db ? da < db : a->Sequence() < b->Sequence();
        });
        m_writeOrderDirty = false;
    }
    std::vector<Rigidbody*>& written = m_written;
    written.clear();
    for (Rigidbody* b : m_writeOrder) {
        // Bodies that the step did not move are left alone.
        if (b->m_type != BodyType::Dynamic && !b->m_hasTarget) continue;
        const btTransform& t = b->m_body->getWorldTransform();
        Quat r = FromBt(t.getRotation());
        // Undoes the offset added when the body was placed: a Bullet origin of (0, 3, 0) with
        // offset (0, 2, 0) and no rotation puts the object at (0, 1, 0).
        Vec3 p = FromBt(t.getOrigin()) - r * b->m_comOffset;
        b->m_currPosition = p;
        b->m_currRotation = r;
        // A target serves for one step; without a new one the body stays where it is.
        b->m_hasTarget = false;
        b->Owner().SetPose(p, r);
        written.push_back(b);
    }
    // Only now: writing a parent moves its children's objects too, which is no teleport of theirs.
    for (Rigidbody* b : written) {
        b->m_syncedVersion = b->Owner().PoseVersion();
        for (Collider* c : b->m_colliders) c->m_syncedVersion = c->Owner().PoseVersion();
    }
}

// Changes the scene objects alone; the Bullet bodies keep their stepped poses, from which the next
// step goes on.
void PhysicsWorld::Interpolate() {
    float alpha = Time::StepFraction();
    for (Rigidbody* b : m_bodies) {
        if (!b->m_interpolate || b->m_type != BodyType::Dynamic) continue;
        // With 0 before, 1 now and a fraction of 0.25, the object is shown at 0.25.
        b->Owner().SetPose(glm::mix(b->m_prevPosition, b->m_currPosition, alpha),
                           Slerp(b->m_prevRotation, b->m_currRotation, alpha));
        // Without the new versions the next Sync would take the blended pose for a teleport and
        // pull the body back to it.
        b->m_syncedVersion = b->Owner().PoseVersion();
        for (Collider* c : b->m_colliders) c->m_syncedVersion = c->Owner().PoseVersion();
    }
}

}  // namespace eng
