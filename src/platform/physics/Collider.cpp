/*
 * Turns authored dimensions into Bullet shapes and answers geometric queries about them. The
 * dimension setters store a value and mark the shape dirty, leaving the rebuild to the physics
 * world. WorldBounds reads the shape as last placed, whereas Penetrates and ClosestPoint work from
 * the object's present pose and scale. The base class applies position, rotation and centre
 * offset; subclasses receive only the scale and work around the origin.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Signs are dropped, so a mirrored scale of (-2, 1, 1) gives 2.
float MaxAbs(Vec3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
// Bullet needs some thickness; a shape shrunk to nothing keeps this much.
constexpr float kMinExtent = 1e-4f;
}  // namespace

bool ColliderBounds::Contains(Vec3 p) const {
    // Faces count as inside, so a box whose min equals its max still contains that one point.
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

Object& Collision::GetObject() const { return collider->Owner(); }

float PhysicsMaterial::CombineValues(float a, Combine modeA, float b, Combine modeB) {
    // When the sides disagree the larger enumerator wins, so the declaration order of Combine sets
    // the precedence, and swapping the sides changes nothing.
    switch (std::max(modeA, modeB)) {
        case Combine::Average:
            return (a + b) * 0.5f;
        case Combine::Minimum:
            return std::min(a, b);
        case Combine::Multiply:
            return a * b;
        case Combine::Maximum:
            return std::max(a, b);
    }
    return a;
}

// ---- Collider ----------------------------------------------------------------------------------------------

Collider::~Collider() {
    // Removal comes before the delete because the world may still hold m_ownObject. The shape, a
    // member, is freed after this body, and so after the object that points to it.
    if (auto* world = PhysicsWorld::Current(); world && m_inWorld) world->RemoveCollider(*this);
    delete m_ownObject;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    // Removed under the old flag and added back under the new one, so the world never sees the
    // flag change on a collider it holds. Outside the world only the flag is set.
    auto* world = m_inWorld ? PhysicsWorld::Current() : nullptr;
    if (world) world->RemoveCollider(*this);
    m_isTrigger = trigger;
    if (world) world->AddCollider(*this);
}

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    MarkShapeDirty();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    m_material = material;
    if (m_object) {
        m_object->setFriction(material.friction);
        m_object->setRestitution(material.bounciness);
    }
}

void Collider::MarkShapeDirty() {
    m_shapeDirty = true;
    // The body's compound shape holds this collider's shape as a child, so the body needs an
    // update as well.
    if (m_body) m_body->m_shapeDirty = true;
}

ColliderBounds Collider::WorldBounds() const {
    // Before a shape is built, the box shrinks to the centre point and its extents are zero.
    if (!m_shape || !m_object) {
        Vec3 p = Owner().TransformPoint(m_center);
        return {p, p};
    }
    btTransform t = m_object->getWorldTransform();
    // As part of a compound, the object's transform is the body's, so the child's offset is
    // applied on top of it.
    if (m_body && m_childIndex >= 0) {
        auto* compound = static_cast<const btCompoundShape*>(m_object->getCollisionShape());
        t = t * compound->getChildTransform(m_childIndex);
    }
    btVector3 lo, hi;
    m_shape->getAabb(t, lo, hi);
    return {FromBt(lo), FromBt(hi)};
}

bool Collider::Penetrates(const Collider& other) const {
    // Every shape of the engine is convex, so one GJK query with EPA for the depth answers it; the shapes
    // are built for the objects' current size, so a change not yet synced to the world counts too.
    auto pose = [](const Collider& c, ShapePtr& shape) {
        const Object& o = c.Owner();
        Vec3 scale = o.LossyScale();
        shape = c.BuildShape(scale);
        Quat rotation = o.Rotation();
        // The centre is scaled first, then rotated: centre (0, 1, 0) at scale 2, turned 90 degrees
        // about z, lands at (-2, 0, 0) from the object.
        return ToBt(o.Position() + rotation * (c.m_center * scale), rotation);
    };
    // These own the temporary shapes until the function returns; the detector keeps only raw
    // pointers to them.
    ShapePtr a, b;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose(*this, a);
    input.m_transformB = pose(other, b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    // The casts are unchecked, so a new collider type whose BuildShape returns a shape that is not
    // convex would break here.
    btGjkPairDetector gjk(static_cast<btConvexShape*>(a.get()), static_cast<btConvexShape*>(b.get()), &simplex, &epa);
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    // Overlap gives a negative distance: spheres of radius 0.5 with centres 0.8 apart give about
    // -0.2.
    return result.m_hasResult && result.m_distance < 0;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Object& o = Owner();
    Vec3 scale = o.LossyScale();
    Quat rotation = o.Rotation();
    Vec3 origin = o.Position() + rotation * (m_center * scale);
    // Undoes position and rotation but not scale, so lengths here are still world lengths.
    Vec3 local = glm::inverse(rotation) * (point - origin);
    return origin + rotation * ClosestPointLocal(local, scale);
}

// ---- Sphere ------------------------------------------------------------------------------------------------

void SphereCollider::SetRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    MarkShapeDirty();
}

float SphereCollider::WorldRadius() const { return std::fabs(m_radius) * MaxAbs(Owner().LossyScale()); }

ShapePtr SphereCollider::BuildShape(Vec3 scale) const {
    return ShapePtr(new btSphereShape(std::max(std::fabs(m_radius) * MaxAbs(scale), kMinExtent)));
}

bool SphereCollider::ResizeShape(btCollisionShape& shape, Vec3 scale) const {
    // Keeps the same shape object, so pointers to it stay valid. The radius formula must match
    // BuildShape, or a resized sphere would differ from a rebuilt one.
    static_cast<btSphereShape&>(shape).setUnscaledRadius(std::max(std::fabs(m_radius) * MaxAbs(scale), kMinExtent));
    return true;
}

Vec3 SphereCollider::ClosestPointLocal(Vec3 local, Vec3 scale) const {
    float r = std::fabs(m_radius) * MaxAbs(scale);
    float d = glm::length(local);
    // With r 0.5, the point (2, 0, 0) is scaled by 0.25 to (0.5, 0, 0). A zero length takes the
    // first branch and is never divided by.
    return d <= r ? local : local * (r / d);
}

// ---- Box ---------------------------------------------------------------------------------------------------

void BoxCollider::SetSize(Vec3 size) {
    if (size == m_size) return;
    m_size = size;
    MarkShapeDirty();
}

ShapePtr BoxCollider::BuildShape(Vec3 scale) const {
    // Size (2, 1, 1) at scale (1, -3, 1) gives half extents (1, 1.5, 0.5); a flat axis is raised
    // to kMinExtent.
    Vec3 half = glm::max(glm::abs(m_size * scale) * 0.5f, Vec3(kMinExtent));
    auto* box = new btBoxShape(ToBt(half));
    // The default margin lies inside the box, but it rounds the corners of thin boxes; keep it small.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return ShapePtr(box);
}

Vec3 BoxCollider::ClosestPointLocal(Vec3 local, Vec3 scale) const {
    Vec3 half = glm::abs(m_size * scale) * 0.5f;
    // Each axis is clamped alone: with half extents of 1, (3, 0.5, -2) becomes (1, 0.5, -1), and
    // an inside point stays put.
    return glm::clamp(local, -half, half);
}

// ---- Capsule -----------------------------------------------------------------------------------------------

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    MarkShapeDirty();
}

namespace {
// Radius and half the straight part of a capsule at a scale: the radius follows the two cross axes.
std::pair<float, float> CapsuleDims(float radius, float height, int axis, Vec3 scale) {
    Vec3 s = glm::abs(scale);
    // The direction is a public field, so it is clamped before it serves as a vector index.
    int a = std::clamp(axis, 0, 2);
    float along = s[a];
    float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    float r = std::max(std::fabs(radius) * across, kMinExtent);
    // Radius 0.5 and height 2 along y at scale (1, 2, 3) give r 1.5 and half 0.5. A height under
    // twice the radius leaves no straight part, and the capsule becomes a sphere.
    float half = std::max(std::fabs(height) * along * 0.5f - r, 0.0f);
    return {r, half};
}
}  // namespace

ShapePtr CapsuleCollider::BuildShape(Vec3 scale) const {
    auto [r, half] = CapsuleDims(m_radius, m_height, m_direction, scale);
    // Bullet's capsules take the length between the cap centres, not the whole height, hence 2 *
    // half.
    switch (std::clamp(m_direction, 0, 2)) {
        case 0:
            return ShapePtr(new btCapsuleShapeX(r, 2 * half));
        case 2:
            return ShapePtr(new btCapsuleShapeZ(r, 2 * half));
        default:
            return ShapePtr(new btCapsuleShape(r, 2 * half));
    }
}

Vec3 CapsuleCollider::ClosestPointLocal(Vec3 local, Vec3 scale) const {
    auto [r, half] = CapsuleDims(m_radius, m_height, m_direction, scale);
    int a = std::clamp(m_direction, 0, 2);
    Vec3 onAxis(0);
    // The nearest point on the segment between the cap centres; from there the test is the
    // sphere's. With r and half both 0.5 along y, (0, 3, 0) clamps to y 0.5 and ends at y 1.
    onAxis[a] = std::clamp(local[a], -half, half);
    Vec3 d = local - onAxis;
    float len = glm::length(d);
    return len <= r ? local : onAxis + d * (r / len);
}

// ---- Convex ------------------------------------------------------------------------------------------------

void ConvexCollider::SetPoints(std::vector<Vec3> points) {
    m_points = std::move(points);
    MarkShapeDirty();
}

ShapePtr ConvexCollider::BuildShape(Vec3 scale) const {
    auto* hull = new btConvexHullShape();
    // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
    // points.
    for (Vec3 p : m_points) hull->addPoint(ToBt(p * scale), false);
    // An empty set becomes a single point at the origin, so the hull always has a vertex.
    if (m_points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
    hull->recalcLocalAabb();
    // A hull's margin pads it outwards; keep the padding to a few millimetres.
    hull->setMargin(0.005f);
    return ShapePtr(hull);
}

Vec3 ConvexCollider::ClosestPointLocal(Vec3 local, Vec3 scale) const {
    // Builds a temporary hull on each call, so the cost grows with the number of points.
    ShapePtr built = BuildShape(scale);
    auto* hull = static_cast<btConvexShape*>(built.get());
    // A sphere of radius zero stands for the query point. The hull sits at identity, so the result
    // is already in the local frame.
    btSphereShape probe(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&probe, hull, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA.setIdentity();
    input.m_transformA.setOrigin(ToBt(local));
    input.m_transformB.setIdentity();
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance <= 0) return local;
    // Bullet reports the contact point on the second shape, so the hull must stay second in the
    // detector and in the transforms.
    return FromBt(result.m_pointInWorld);
}

}  // namespace eng
