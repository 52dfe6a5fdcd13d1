/*
 * Forwards changes to a body to Bullet, and to the physics world where the body must be re-added
 * or moved. It joins the world on enable and leaves it on disable, destroy or destruction;
 * m_inWorld tells which state holds. Moves sync the world first, then place the body or, for a
 * kinematic one under MoveTo, leave a target that Position() and Rotation() report meanwhile.
 * Linear forces pass through Convert and reach only dynamic bodies. Out of the world, moves set
 * the object's pose directly.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

// Leaves the world before deleting m_body, since the world keeps pointers to its bodies. Current()
// is used because Get() would make a world just to leave it.
Rigidbody::~Rigidbody() {
    if (auto* world = PhysicsWorld::Current(); world && m_inWorld) world->RemoveBody(*this);
    delete m_body;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

// Setting the type the body already has returns early, so its velocity survives.
void Rigidbody::SetType(BodyType type) {
    if (type == m_type) return;
    m_type = type;
    // A target left over from kinematic movement would keep Position() and Rotation() from
    // reporting the simulated pose.
    if (type != BodyType::Kinematic) {
        m_moving = false;
        m_hasTarget = false;
    }
    if (auto* world = PhysicsWorld::Current(); world && m_inWorld) {
        // A body that stops being dynamic keeps no velocity; one that starts begins at rest.
        m_body->setLinearVelocity(btVector3(0, 0, 0));
        m_body->setAngularVelocity(btVector3(0, 0, 0));
        world->Sync();
        world->RefreshBody(*this);
    }
}

Vec3 Rigidbody::Velocity() const { return m_body && m_inWorld ? FromBt(m_body->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!m_body || m_type != BodyType::Dynamic) return;
    // setLinearVelocity does not apply the linear factor itself. With a factor of (1, 0, 1), a
    // velocity of (3, 4, 5) is set as (3, 0, 5).
    m_body->setLinearVelocity(ToBt(velocity * FromBt(m_body->getLinearFactor())));
}

Vec3 Rigidbody::AngularVelocity() const { return m_body && m_inWorld ? FromBt(m_body->getAngularVelocity()) : Vec3(0); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!m_body || m_type != BodyType::Dynamic) return;
    m_body->setAngularVelocity(ToBt(velocity * FromBt(m_body->getAngularFactor())));
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    if (!m_body || !m_inWorld) return Vec3(0);
    // Bullet takes the point relative to the centre of mass, in world axes. A spin of (0, 2, 0)
    // with rel (1, 0, 0) adds (0, 0, -2) to the linear velocity.
    btVector3 rel = ToBt(worldPoint) - m_body->getCenterOfMassPosition();
    return FromBt(m_body->getVelocityInLocalPoint(rel));
}

Vec3 Rigidbody::Position() const {
    if (!m_body || !m_inWorld) return Owner().Position();
    if (m_hasTarget) return m_targetPosition;
    const btTransform& t = m_body->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off. Origin (0, 5, 0),
    // no rotation and offset (0, 1, 0) give (0, 4, 0).
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * m_comOffset;
}

Quat Rigidbody::Rotation() const {
    if (!m_body || !m_inWorld) return Owner().Rotation();
    if (m_hasTarget) return m_targetRotation;
    return FromBt(m_body->getWorldTransform().getRotation());
}

void Rigidbody::MovePosition(Vec3 position) { MoveTo(position, m_hasTarget ? m_targetRotation : Rotation()); }

void Rigidbody::MoveRotation(Quat rotation) {
    MoveTo(m_hasTarget ? m_targetPosition : Position(), glm::normalize(rotation));
}

void Rigidbody::Teleport(Vec3 position, Quat rotation) {
    m_hasTarget = false;
    auto* world = PhysicsWorld::Current();
    if (!world || !m_inWorld) {
        Owner().SetPose(position, rotation);
        return;
    }
    world->Sync();
    world->PlaceBody(*this, position, glm::normalize(rotation));
}

void Rigidbody::MoveTo(Vec3 position, Quat rotation) {
    auto* world = PhysicsWorld::Current();
    if (!world || !m_inWorld) {
        Owner().SetPose(position, rotation);
        return;
    }
    world->Sync();
    if (m_type != BodyType::Kinematic) {
        world->PlaceBody(*this, position, rotation);
        return;
    }
    m_targetPosition = position;
    m_targetRotation = rotation;
    m_hasTarget = true;
    // The first move re-adds the body; while m_moving holds, later ones only replace the target.
    if (!m_moving) {
        // From now on it is simulated as a moving body, so that what it meets is pushed along.
        m_moving = true;
        world->RefreshBody(*this);
    }
}

namespace {
// Turns a force of any mode into what Bullet applies: a force over the step, or an impulse now.
struct Applied {
    btVector3 value;
    bool impulse;
};

// With mass 2, an Acceleration of 10 becomes a force of 20, and a VelocityChange of 3 an impulse
// of 6, which Bullet divides by the mass to give 3 again.
Applied Convert(Vec3 v, ForceMode mode, float mass) {
    switch (mode) {
        case ForceMode::Force:
            return {ToBt(v), false};
        case ForceMode::Acceleration:
            return {ToBt(v * mass), false};
        case ForceMode::Impulse:
            return {ToBt(v), true};
        case ForceMode::VelocityChange:
            return {ToBt(v * mass), true};
    }
    return {ToBt(v), false};
}
}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!m_body || !m_inWorld || m_type != BodyType::Dynamic) return;
    Applied a = Convert(force, mode, m_mass);
    if (a.impulse)
        m_body->applyCentralImpulse(a.value);
    else
        m_body->applyCentralForce(a.value);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!m_body || !m_inWorld || m_type != BodyType::Dynamic) return;
    Applied a = Convert(force, mode, m_mass);
    btVector3 rel = ToBt(worldPoint) - m_body->getCenterOfMassPosition();
    if (a.impulse)
        m_body->applyImpulse(a.value, rel);
    else
        m_body->applyForce(a.value, rel);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!m_body || !m_inWorld || m_type != BodyType::Dynamic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            m_body->applyTorque(t);
            break;
        case ForceMode::Impulse:
            m_body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Setting the spin directly bypasses the angular factor, so it is applied here: a
            // factor of (0, 1, 0) lets (1, 2, 3) add only (0, 2, 0).
            m_body->setAngularVelocity(m_body->getAngularVelocity() + t * m_body->getAngularFactor());
            break;
        case ForceMode::Acceleration: {
            // An angular acceleration whatever the inertia: the torque that gives it.
            btMatrix3x3 inertia = m_body->getInvInertiaTensorWorld().inverse();
            // Bullet multiplies torque by the inverse inertia, which cancels this product and
            // leaves t as the acceleration.
            m_body->applyTorque(inertia * t);
            break;
        }
    }
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::SetMass(float mass) {
    m_mass = mass;
    if (auto* world = PhysicsWorld::Current(); world && m_inWorld && m_type == BodyType::Dynamic)
        world->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == m_useGravity) return;
    m_useGravity = use;
    if (auto* world = PhysicsWorld::Current(); world && m_inWorld) world->RefreshBody(*this);
}

void Rigidbody::SetConstraints(uint32_t freezeBits) {
    // Replaces the whole mask, so bits left out are unfrozen: kFreezePositionY | kFreezeRotationX
    // stores 2 | 8 = 10.
    m_constraints = freezeBits;
    if (auto* world = PhysicsWorld::Current(); world && m_inWorld) world->RefreshBody(*this);
}

}  // namespace eng
