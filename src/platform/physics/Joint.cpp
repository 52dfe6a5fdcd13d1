/*
 * Turns joint components into Bullet constraints between two bodies, or between a body and the
 * world. Enabling a joint hands it to PhysicsWorld; Refresh makes the constraint once the bodies
 * are in the world, and Release takes it out again. Each Build gets its two attachment frames from
 * FramesFor, which expresses one shared world frame in both bodies' own spaces. Anchor, axes and
 * limits are read at that moment, while motor and spring values are read in Drive on every step,
 * so changing those acts on a live joint.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

namespace {
// A body's centre of mass frame in world space, as Bullet keeps it.
btTransform BodyFrame(const Rigidbody& b) { return b.BulletBody()->getWorldTransform(); }

// A frame at `worldPoint` whose x axis is `worldAxis` and y axis lies along `worldUp` as far as it can.
btTransform AxisFrame(Vec3 worldPoint, Vec3 worldAxis, Vec3 worldUp) {
    Vec3 x = Normalized(worldAxis);
    // A normalized axis has length 1, so anything under 0.5 means there was no usable direction.
    if (glm::length(x) < 0.5f) x = kRight;
    Vec3 y = worldUp - x * glm::dot(worldUp, x);
    // When worldUp is parallel to x nothing is left to normalize, so y is taken from an axis that
    // is not nearly parallel to x.
    if (glm::length(y) < 1e-4f) y = std::fabs(x.y) < 0.9f ? kUp - x * x.y : kForward - x * x.z;
    y = glm::normalize(y);
    Vec3 z = glm::cross(x, y);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBt(worldPoint));
}

struct Frames {
    btTransform inOwn, inOther;
};

// Both results describe the same place in the world, so the joint starts with no error. With an
// unrotated own body at (2,0,0) and the anchor at world (3,0,0), inOwn sits at (1,0,0); without
// another body inOther stays at (3,0,0).
Frames FramesFor(const Joint& j, Rigidbody& own, Rigidbody* other, Vec3 localAxis, Vec3 localUp) {
    const Object& o = j.Owner();
    btTransform world =
        AxisFrame(o.TransformPoint(j.m_anchor), o.TransformDirection(localAxis), o.TransformDirection(localUp));
    btTransform otherFrame = other ? BodyFrame(*other) : btTransform::getIdentity();
    return {BodyFrame(own).inverse() * world, otherFrame.inverse() * world};
}

btRigidBody& Fixed() { return btTypedConstraint::getFixedBody(); }
}  // namespace

Joint::~Joint() { Release(nullptr); }

void Joint::OnEnable() { PhysicsWorld::Get().AddJoint(*this); }

void Joint::OnDisable() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

Rigidbody* Joint::Body() const { return Get<Rigidbody>(); }

// Returns early while a constraint exists or a body is not yet in the world, so it can be called
// again until it succeeds.
void Joint::Refresh() {
    if (m_constraint || !IsActiveAndEnabled()) return;
    Rigidbody* own = Body();
    Rigidbody* other = m_connectedBody.Get();
    if (!own || !own->InWorld() || (other && !other->InWorld())) return;
    m_constraint = Build(*own, other);
    if (!m_constraint) return;
    PhysicsWorld::Get().World().addConstraint(m_constraint.get(), !m_enableCollision);
    // Release compares against these rather than m_connectedBody, which may have been reassigned
    // since.
    m_ownBody = own;
    m_otherBody = other;
}

void Joint::Release(const Rigidbody* body) {
    if (!m_constraint) return;
    if (body && body != m_ownBody && body != m_otherBody) return;
    // Bullet's world holds a plain pointer to the constraint, so it has to be removed there before
    // reset frees it.
    if (auto* world = PhysicsWorld::Current()) world->World().removeConstraint(m_constraint.get());
    m_constraint.reset();
    m_ownBody = m_otherBody = nullptr;
}

void Joint::OnStep() {
    if (m_constraint) Drive(*m_constraint);
}

// ---- Hinge -------------------------------------------------------------------------------------------------

BulletPtr<btTypedConstraint> HingeJoint::Build(Rigidbody& own, Rigidbody* other) {
    // Bullet turns a hinge about the z axis of its frames.
    Vec3 up = std::fabs(Normalized(m_axis).y) < 0.9f ? kUp : kForward;
    Frames f = FramesFor(*this, own, other, m_axis, up);
    btMatrix3x3 toZ(0, 0, 1, 0, 1, 0, -1, 0, 0);  // maps the frame's x axis onto z
    // Both frames get the same turn about y, so they still coincide and the hinge starts at angle
    // zero.
    btTransform a(f.inOwn.getBasis() * toZ, f.inOwn.getOrigin());
    btTransform b(f.inOther.getBasis() * toZ, f.inOther.getOrigin());
    auto* hinge = new btHingeConstraint(*own.BulletBody(), other ? *other->BulletBody() : Fixed(), a, b);
    if (m_useLimits) hinge->setLimit(m_minAngle * kDegToRad, m_maxAngle * kDegToRad);
    return BulletPtr<btTypedConstraint>(hinge);
}

float HingeJoint::Angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    return hinge ? hinge->getHingeAngle() * kRadToDeg : 0;
}

void HingeJoint::Drive(btTypedConstraint& constraint) {
    auto& hinge = static_cast<btHingeConstraint&>(constraint);
    float dt = Time::FixedDelta();
    if (m_useMotor) {
        // Bullet limits this motor by impulse per step, hence torque times dt: 50 newton metres
        // over 0.02 s gives 1.
        hinge.enableAngularMotor(true, m_motorSpeed * kDegToRad, m_motorForce * dt);
    } else if (m_useSpring) {
        // The spring as a motor whose speed and strength follow the angle's error each step.
        float error = m_targetAngle * kDegToRad - hinge.getHingeAngle();
        float torque = std::fabs(m_spring * error) + m_damper;
        // With spring 100, damper 10 and an error of 0.5 rad the speed is 5 rad/s and the torque
        // limit 60. Without a damper the speed is what would close the error in one step.
        float speed = m_damper > 0 ? m_spring * error / m_damper : error / dt;
        hinge.enableAngularMotor(true, speed, torque * dt);
    } else {
        // Needed when motor and spring are both switched off on a live joint, since Bullet keeps
        // the last motor setting.
        hinge.enableMotor(false);
    }
}

// ---- Fixed -------------------------------------------------------------------------------------------------

BulletPtr<btTypedConstraint> FixedJoint::Build(Rigidbody& own, Rigidbody* other) {
    Frames f = FramesFor(*this, own, other, kRight, kUp);
    return BulletPtr<btTypedConstraint>(
        new btFixedConstraint(*own.BulletBody(), other ? *other->BulletBody() : Fixed(), f.inOwn, f.inOther));
}

// ---- Character ---------------------------------------------------------------------------------------------

BulletPtr<btTypedConstraint> CharacterJoint::Build(Rigidbody& own, Rigidbody* other) {
    Frames f = FramesFor(*this, own, other, m_twistAxis, m_swingAxis);
    auto* joint =
        new btConeTwistConstraint(*own.BulletBody(), other ? *other->BulletBody() : Fixed(), f.inOwn, f.inOther);
    // Bullet takes the swing about the frame's z axis first, then the one about y. The swing axis
    // is y here, so limit 2 comes before limit 1.
    joint->setLimit(m_swingLimit2 * kDegToRad, m_swingLimit1 * kDegToRad, m_twistLimit * kDegToRad);
    return BulletPtr<btTypedConstraint>(joint);
}

}  // namespace eng
