/*
 * Turns what Bullet knows after a step into callbacks on components. Two gathering passes build a
 * map of the pairs that meet now, compare it with the map kept from the pass before, and queue
 * events in m_events; the new map then replaces the old. Delivery comes last and drains the queue,
 * so handlers do not run while manifolds or pair maps are being walked. Pairs are keyed by the
 * colliders' sequence numbers rather than their addresses, so event order does not hang on memory
 * layout.
 */
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

// The contacts half of the physics world: after each step, which triggers overlap what and which solids
// touch, compared with the step before, delivered as enter, stay and exit to both sides.

namespace eng {

namespace {
// Points of a manifold further apart than this are near, not touching.
constexpr float kTouching = 0.01f;

// A throw is caught per component, so one failing handler does not keep the others from hearing of
// the event. The collision is null for trigger events, whose lambdas ignore it.
void Deliver(Collider& self, Collider& other, void (*call)(Component&, Collider&, const Collision*),
             const Collision* collision, const char* what) {
    // The colliders' own object, and the body's object when the collider sits below it.
    Object* targets[2] = {&self.Owner(), nullptr};
    // Without the owner comparison, components on a body whose collider sits on the same object
    // would be called twice.
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->Owner() != &self.Owner())
        targets[1] = &body->Owner();
    for (Object* target : targets) {
        if (!target) continue;
        std::vector<Ref<Component>> components;
        // The list is copied as Refs first: a handler may add or destroy components, which would
        // upset a walk over the live list. A component destroyed meanwhile reads as null below.
        for (auto& c : target->Components()) components.emplace_back(c.get());
        for (auto& ref : components) {
            Component* c = ref.Get();
            // Tested right before the call, since an earlier handler in this loop may have
            // disabled it.
            if (!c || !c->IsActiveAndEnabled()) continue;
            try {
                call(*c, other, collision);
            } catch (const std::exception& e) {
                Log::Exception(c->Name() + "." + what, e.what());
            } catch (...) {
                Log::Exception(c->Name() + "." + what, "unknown exception");
            }
        }
    }
}

// Takes in whatever the box query finds, the asking trigger included; GatherTriggers does the
// sorting out.
struct CandidateCollector : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Which colliders of `other` a trigger's shape really overlaps (the broadphase only knows boxes).
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::vector<Collider*>* out;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap: 0.02 is dropped, while 0 and -0.02 count as overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may report the two objects in either order, so the other object and its child
        // index have to be picked from the same side.
        bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other, selfFirst ? index1 : index0);
        // Two shapes can yield several points, so a collider already listed is not added again.
        if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};
}  // namespace

// Triggers have no manifolds to read, because PairFilter keeps them out of Bullet's pairs. Each
// one therefore queries the broadphase with its box, and contactPairTest then decides on the real
// shapes.
void PhysicsWorld::GatherTriggers() {
    std::map<PairKey, Pair> now;
    std::vector<btCollisionObject*> candidates;
    std::vector<Collider*> hits;
    // Triggers that ride on bodies moved with them in the step.
    for (Collider* t : m_triggers) SyncCollider(*t);
    for (Collider* t : m_triggers) {
        btVector3 lo, hi;
        t->m_ownObject->getCollisionShape()->getAabb(t->m_ownObject->getWorldTransform(), lo, hi);
        candidates.clear();
        CandidateCollector collect;
        collect.out = &candidates;
        m_world->getBroadphase()->aabbTest(lo, hi, collect);
        LayerMask meets = Physics::CollisionMask(t->Owner().Layer());
        for (btCollisionObject* o : candidates) {
            if (o == t->m_ownObject) continue;
            if (!o->hasContactResponse()) {
                // Two triggers meet only when one moves with a body, and the pair is taken from the first.
                Collider* other = ColliderOf(o, -1);
                // Both triggers would find each other, so the lower sequence number keeps the
                // pair. With numbers 4 and 9, the pass for 9 skips (4 < 9) and the pass for 4
                // records the key {4, 9}.
                if (!other || (!t->m_body && !other->m_body) || other->m_sequence < t->m_sequence) continue;
            }
            hits.clear();
            OverlapCollector overlap;
            overlap.self = t->m_ownObject;
            overlap.out = &hits;
            m_world->contactPairTest(t->m_ownObject, o, overlap);
            for (Collider* c : hits) {
                // Colliders of one body do not trigger each other. The null test matters: two
                // colliders without a body would otherwise compare as equal.
                if (c->m_body && c->m_body == t->m_body) continue;
                // Asked per collider hit, since the children of a compound body may lie on other
                // layers than the body itself.
                if (!meets.Contains(c->Owner().Layer())) continue;
                PairKey key{t->m_sequence, c->m_sequence};
                now.try_emplace(key, Pair{Ref<Collider>(t), Ref<Collider>(c), {}, {}});
            }
        }
    }
    for (auto& [key, pair] : now) {
        // m_triggerPairs still holds the previous pass here, so a key found in it means stay and a
        // new one means enter.
        bool stays = m_triggerPairs.count(key) > 0;
        auto type = stays ? PendingEvent::TriggerStay : PendingEvent::TriggerEnter;
        m_events.push_back({type, pair.a, pair.b, {}});
        m_events.push_back({type, pair.b, pair.a, {}});
    }
    for (auto& [key, pair] : m_triggerPairs)
        if (!now.count(key)) {
            // One of the Refs may be dead by now; DeliverContacts drops such an event.
            m_events.push_back({PendingEvent::TriggerExit, pair.a, pair.b, {}});
            m_events.push_back({PendingEvent::TriggerExit, pair.b, pair.a, {}});
        }
    m_triggerPairs = std::move(now);
}

// Points are grouped by collider pair and not by manifold, because a compound body stands for
// several colliders. Both sides get their own Collision, seen from their end.
void PhysicsWorld::GatherContacts() {
    std::map<PairKey, Pair> now;
    btDispatcher& dispatcher = *m_world->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            if (p.getDistance() > kTouching) continue;
            Collider* c0 = ColliderOf(o0, p.m_index0);
            Collider* c1 = ColliderOf(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The lower sequence number becomes a, so a pair keeps its key whichever way Bullet
            // orders it. With c0 at 7 and c1 at 3 they are swapped and the key is {3, 7}.
            bool swap = c1->m_sequence < c0->m_sequence;
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            auto [it, fresh] = now.try_emplace(PairKey{a->m_sequence, b->m_sequence});
            Pair& pair = it->second;
            if (fresh) {
                pair.a = a;
                pair.b = b;
                auto velocity = [](Collider* c) {
                    // The solver has already changed the current velocities, so the one saved in
                    // Step before the simulation is used. Anything but a dynamic body counts as
                    // still.
                    return c->m_body && c->m_body->m_type == BodyType::Dynamic ? c->m_body->m_preStepVelocity : Vec3(0);
                };
                pair.forA = {b, b->m_body, a, velocity(a) - velocity(b), Vec3(0), {}};
                pair.forB = {a, a->m_body, b, velocity(b) - velocity(a), Vec3(0), {}};
            }
            // Bullet's normal points from the second object towards the first.
            Vec3 normalTo0 = FromBt(p.m_normalWorldOnB);
            Vec3 on0 = FromBt(p.getPositionWorldOnA()), on1 = FromBt(p.getPositionWorldOnB());
            // After a swap a is the second object, so the normal has to be turned round to point
            // at a.
            Vec3 towardsA = swap ? -normalTo0 : normalTo0;
            Vec3 onA = swap ? on1 : on0, onB = swap ? on0 : on1;
            float impulse = p.getAppliedImpulse();
            // Each side is given the point on the other's surface and the normal towards itself.
            pair.forA.contacts.push_back({onB, towardsA, p.getDistance(), a, b});
            pair.forB.contacts.push_back({onA, -towardsA, p.getDistance(), b, a});
            // Impulses add up over the points and stay opposite: 2 and 3 along (0, 1, 0) give a
            // (0, 5, 0) and b (0, -5, 0).
            pair.forA.impulse += towardsA * impulse;
            pair.forB.impulse -= towardsA * impulse;
        }
    }
    for (auto& [key, pair] : now) {
        bool stays = m_collisions.count(key) > 0;
        auto type = stays ? PendingEvent::CollisionStay : PendingEvent::CollisionEnter;
        m_events.push_back({type, pair.a, pair.b, pair.forA});
        m_events.push_back({type, pair.b, pair.a, pair.forB});
    }
    for (auto& [key, pair] : m_collisions)
        if (!now.count(key)) {
            // The exit's Collision is built from plain pointers, so both colliders must still
            // exist; otherwise neither side gets an exit.
            Collider *a = pair.a.Get(), *b = pair.b.Get();
            if (!a || !b) continue;
            m_events.push_back({PendingEvent::CollisionExit, pair.a, pair.b, {b, b->m_body, a, Vec3(0), Vec3(0), {}}});
            m_events.push_back({PendingEvent::CollisionExit, pair.b, pair.a, {a, a->m_body, b, Vec3(0), Vec3(0), {}}});
        }
    m_collisions = std::move(now);
}

void PhysicsWorld::DeliverContacts() {
    // Handlers may disable, destroy or make colliders; the list is taken first and each event checks that
    // both sides are still there.
    std::vector<PendingEvent> events = std::move(m_events);
    // A moved-from vector has no guaranteed content. Clearing it makes sure that events queued
    // from now on start from an empty list.
    m_events.clear();
    for (PendingEvent& e : events) {
        Collider* self = e.self.Get();
        Collider* other = e.other.Get();
        if (!self || !other) continue;
        bool exit = e.type == PendingEvent::TriggerExit || e.type == PendingEvent::CollisionExit;
        // Exits still go out for a collider that has left the world, so handlers can undo what
        // enter began. Enter and stay are dropped for it.
        if (!exit && (!self->m_inWorld || !other->m_inWorld)) continue;
        switch (e.type) {
            case PendingEvent::TriggerEnter:
                Deliver(
                    *self, *other, [](Component& c, Collider& o, const Collision*) { c.OnTriggerEnter(o); }, nullptr,
                    "OnTriggerEnter");
                break;
            case PendingEvent::TriggerStay:
                Deliver(
                    *self, *other, [](Component& c, Collider& o, const Collision*) { c.OnTriggerStay(o); }, nullptr,
                    "OnTriggerStay");
                break;
            case PendingEvent::TriggerExit:
                Deliver(
                    *self, *other, [](Component& c, Collider& o, const Collision*) { c.OnTriggerExit(o); }, nullptr,
                    "OnTriggerExit");
                break;
            // Collision handlers dereference the pointer, so these three cases must pass the
            // event's own data. It lives in the local list and is gone once this method returns.
            case PendingEvent::CollisionEnter:
                Deliver(
                    *self, *other, [](Component& c, Collider&, const Collision* k) { c.OnCollisionEnter(*k); },
                    &e.collision, "OnCollisionEnter");
                break;
            case PendingEvent::CollisionStay:
                Deliver(
                    *self, *other, [](Component& c, Collider&, const Collision* k) { c.OnCollisionStay(*k); },
                    &e.collision, "OnCollisionStay");
                break;
            case PendingEvent::CollisionExit:
                Deliver(
                    *self, *other, [](Component& c, Collider&, const Collision* k) { c.OnCollisionExit(*k); },
                    &e.collision, "OnCollisionExit");
                break;
        }
    }
}

}  // namespace eng
