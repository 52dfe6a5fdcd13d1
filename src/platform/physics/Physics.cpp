/*
 * Answers rays, sweeps and sphere overlaps against the current Bullet world, and holds the global
 * settings for gravity, triggers and layer pairs. A query passes Bullet a callback that filters
 * twice: MaybeAccepts on whole collision objects before the exact test, then Accepts on the
 * collider that was really hit. Ray, line and sweep results come back as fractions of the segment
 * and are scaled to metres. The overlap functions share one buffer owned by the world, and each
 * takes what it needs from it before returning. Without a world, queries find nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Statics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>

namespace eng {

namespace {
struct Settings {
    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    // One row per layer: bit b of meets[a] is set while layers a and b meet. Every pair meets at
    // the start.
    std::array<uint32_t, Layers::kCount> meets;
    Settings() { meets.fill(0xffffffffu); }
};

// The first call also registers the reset, which puts all settings back to their defaults.
Settings& State() {
    static Settings settings;
    static int token = Statics::AtReset([] { settings = Settings(); });
    (void)token;
    return settings;
}

// Rays, lines and sweeps never run further than this; beyond it floats lose the centimetre.
constexpr float kFarthest = 10000;

bool WantsTriggers(QueryTriggers q) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::Default && State().queriesHitTriggers);
}

// Whether a query may report this collider: its layer in the mask, and triggers only when asked.
bool Accepts(const Collider* c, LayerMask mask, bool triggers) {
    return c && mask.Contains(c->Owner().Layer()) && (triggers || !c->IsTrigger());
}

// A cheap first pass that may let too much through but must not drop an object with an acceptable
// collider. Colliders of one body can differ in layer, so such a body passes here and Accepts
// decides at the hit.
bool MaybeAccepts(const btCollisionObject* o, LayerMask mask, bool triggers) {
    if (!triggers && !o->hasContactResponse()) return false;
    // A body of several colliders is judged collider by collider when it is hit.
    Collider* c = PhysicsWorld::ColliderOf(o, -1);
    if (!c) return false;
    auto* body = c->AttachedRigidbody();
    if (body && !c->IsTrigger() && body->Colliders().size() > 1) return true;
    return Accepts(c, mask, triggers);
}

// Bullet reports which child of a compound shape was hit in m_triangleIndex; -1 stands for no
// child information.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Keeps the nearest accepted hit. Each one lowers m_closestHitFraction, so Bullet can skip
// whatever lies farther along the ray.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    bool triggers;
    Collider* collider = nullptr;
    btVector3 normal;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaybeAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        // Leaving the fraction as it was lets the ray go on through a rejected collider to those
        // behind it.
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = normalInWorld ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Collects hits in the order Bullet finds them, which is not by distance; RaycastAll sorts them.
struct AllRays : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    bool triggers;
    std::vector<std::pair<float, RaycastHit>> hits;
    btVector3 from, to;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaybeAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 point = from.lerp(to, r.m_hitFraction);
        hits.push_back({r.m_hitFraction, {c, FromBt(point), FromBt(n.normalized()), 0}});
        // Unlike ClosestRay this never shortens the ray, or colliders behind the first hit would
        // be lost.
        return m_closestHitFraction;
    }
};

bool RayTest(Vec3 from, Vec3 to, RaycastHit* hit, LayerMask mask, QueryTriggers q) {
    auto* world = PhysicsWorld::Current();
    // A segment of no length has no direction to test along and counts as a miss.
    if (!world || from == to) return false;
    ClosestRay ray;
    ray.mask = mask;
    ray.triggers = WantsTriggers(q);
    world->World().rayTest(ToBt(from), ToBt(to), ray);
    if (!ray.collider) return false;
    // Callers that only want a yes or no pass null. On a miss the caller's hit is left untouched.
    if (hit) {
        float fraction = ray.m_closestHitFraction;
        hit->collider = ray.collider;
        hit->point = from + (to - from) * fraction;
        hit->normal = FromBt(ray.normal.normalized());
        hit->distance = glm::length(to - from) * fraction;
    }
    return true;
}

// The direction need not be unit length. The default maxDistance of INFINITY becomes 10000 here,
// which keeps the end point finite.
Vec3 RayEnd(Vec3 origin, Vec3 direction, float maxDistance) {
    return origin + Normalized(direction) * std::min(maxDistance, kFarthest);
}

// Gathers the colliders that touch the probe. Bullet calls addSingleResult per contact point, so
// one collider can turn up several times and is added only once.
struct SphereOverlap : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    LayerMask mask;
    bool triggers;
    std::vector<Collider*>* out;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaybeAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance means the shapes are near each other but still apart.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the probe's side is looked up before
        // the other object and its child index are read.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other, probeFirst ? index1 : index0);
        if (Accepts(c, mask, triggers) && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

// Every collider touching the sphere, by sequence, in the world's reused buffer.
std::vector<Collider*>* Overlaps(Vec3 center, float radius, LayerMask mask, QueryTriggers q) {
    auto* world = PhysicsWorld::Current();
    // Written as a negation so that NaN is turned away along with negative radii.
    if (!world || !(radius >= 0)) return nullptr;
    // A radius of zero is allowed and works as a tiny sphere, in effect a point test.
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    // The next overlap query clears this same buffer, so the returned pointer must not be kept.
    // Clearing leaves the capacity in place, which spares an allocation on later calls.
    std::vector<Collider*>& found = world->Scratch();
    found.clear();
    SphereOverlap overlap;
    overlap.probe = &probe;
    overlap.mask = mask;
    overlap.triggers = WantsTriggers(q);
    overlap.out = &found;
    world->World().contactTest(&probe, overlap);
    // Bullet's order depends on its internal structures; sorting by sequence makes the result, and
    // what a short buffer cuts off, repeatable.
    std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->Sequence() < b->Sequence(); });
    return &found;
}
}  // namespace

Rigidbody* RaycastHit::Body() const { return collider ? collider->AttachedRigidbody() : nullptr; }
// Valid only after a hit: unlike Body, this needs a collider that is not null.
Object& RaycastHit::GetObject() const { return collider->Owner(); }

Vec3 Physics::Gravity() { return State().gravity; }

// The value is stored even without a world, and a running world is told at once.
void Physics::SetGravity(Vec3 gravity) {
    State().gravity = gravity;
    if (auto* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() { return State().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { State().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return;
    // Both rows change together to keep the matrix symmetric. Ignoring layers 4 and 5 clears bit 5
    // in row 4 and bit 4 in row 5.
    auto& meets = State().meets;
    if (ignore) {
        meets[a] &= ~(1u << b);
        meets[b] &= ~(1u << a);
    } else {
        meets[a] |= 1u << b;
        meets[b] |= 1u << a;
    }
}

// An index out of range on either side reads as ignored, because its mask is empty or does not
// contain it.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !CollisionMask(a).Contains(b); }

LayerMask Physics::CollisionMask(int layer) {
    if (layer < 0 || layer >= Layers::kCount) return LayerMask::None();
    return {State().meets[layer]};
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    return RayTest(origin, RayEnd(origin, direction, maxDistance), &hit, mask, triggers);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return RayTest(origin, RayEnd(origin, direction, maxDistance), nullptr, mask, triggers);
}

int Physics::RaycastAll(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                        QueryTriggers triggers) {
    auto* world = PhysicsWorld::Current();
    Vec3 end = RayEnd(origin, direction, maxDistance);
    if (!world || end == origin) return 0;
    AllRays rays;
    rays.mask = mask;
    rays.triggers = WantsTriggers(triggers);
    rays.from = ToBt(origin);
    rays.to = ToBt(end);
    world->World().rayTest(rays.from, rays.to, rays);
    // Sorting comes before the cut to the buffer's size, so a short buffer gets the nearest hits.
    std::sort(rays.hits.begin(), rays.hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
    int n = int(std::min(rays.hits.size(), results.size()));
    float length = glm::length(end - origin);
    for (int i = 0; i < n; ++i) {
        results[i] = rays.hits[i].second;
        // The callback left the distance at 0. A fraction of 0.25 on a 40 metre ray becomes 10
        // metres.
        results[i].distance = rays.hits[i].first * length;
    }
    return n;
}

bool Physics::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    return RayTest(start, end, &hit, mask, triggers);
}

bool Physics::Linecast(Vec3 start, Vec3 end, LayerMask mask, QueryTriggers triggers) {
    return RayTest(start, end, nullptr, mask, triggers);
}

namespace {
// The sweep's counterpart of ClosestRay, with the same narrowing of the fraction and the same
// passing over of rejected colliders.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    LayerMask mask;
    bool triggers;
    Collider* collider = nullptr;
    btVector3 point, normal;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaybeAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        // Despite its name Bullet gives this point in world space, so it is not transformed.
        point = r.m_hitPointLocal;
        normal = normalInWorld ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};
}  // namespace

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                         QueryTriggers triggers) {
    auto* world = PhysicsWorld::Current();
    Vec3 end = RayEnd(origin, direction, maxDistance);
    if (!world || end == origin) return false;
    btSphereShape sphere(std::max(radius, 1e-4f));
    ClosestSweep sweep;
    sweep.mask = mask;
    sweep.triggers = WantsTriggers(triggers);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin)), to(btQuaternion::getIdentity(), ToBt(end));
    world->World().convexSweepTest(&sphere, from, to, sweep);
    if (!sweep.collider) return false;
    hit.collider = sweep.collider;
    hit.point = FromBt(sweep.point);
    hit.normal = FromBt(sweep.normal.normalized());
    // This is how far the sphere's centre travelled, not the distance to the hit point: a sphere
    // of radius 0.5 sent straight at a wall 10 metres away reports about 9.5.
    hit.distance = glm::length(end - origin) * sweep.m_closestHitFraction;
    return true;
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask mask,
                           QueryTriggers triggers) {
    auto* found = Overlaps(center, radius, mask, triggers);
    if (!found) return 0;
    // Colliders beyond the buffer's size are dropped without notice, so a return value equal to
    // that size may mean there were more. Slots past the count keep their old contents.
    int n = int(std::min(found->size(), results.size()));
    std::copy_n(found->begin(), n, results.begin());
    return n;
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results, LayerMask mask,
                           QueryTriggers triggers) {
    auto* found = Overlaps(center, radius, mask, triggers);
    int n = found ? int(std::min(found->size(), results.size())) : 0;
    for (int i = 0; i < n; ++i) results[i] = (*found)[i];
    // The unused handles are emptied so that none from an earlier query remains.
    for (size_t i = n; i < results.size(); ++i) results[i].Reset();
    return n;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    auto* found = Overlaps(center, radius, mask, triggers);
    // Returns a copy, which stays intact when the shared buffer is used again.
    return found ? *found : std::vector<Collider*>();
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    auto* found = Overlaps(center, radius, mask, triggers);
    return found && !found->empty();
}

Vec3 Physics::ClosestPoint(Vec3 point, const Collider& collider) { return collider.ClosestPoint(point); }

void Physics::SyncTransforms() {
    if (auto* world = PhysicsWorld::Current()) world->Sync();
}

}  // namespace eng
