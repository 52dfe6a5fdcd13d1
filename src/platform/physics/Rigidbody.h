#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace eng {

class Collider;
class PhysicsWorld;

/// How a body moves. Static bodies never move by themselves; kinematic ones follow their object or
/// MovePosition and push dynamic bodies without being pushed; dynamic ones are simulated.
enum class BodyType { Dynamic, Kinematic, Static };

/// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           ///< newtons, spread over the next physics step
    Acceleration,    ///< metres per second squared over the next step, whatever the mass
    Impulse,         ///< newton seconds, applied now
    VelocityChange,  ///< metres (or radians) per second, applied now, whatever the mass
};

/// Axes a dynamic body may not move along or turn about (world axes), as bits.
enum Freeze : uint32_t {
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

/// Makes its object a rigid body made of the colliders on it and its descendants (down to the next body).
/// The object follows the body after each physics step; moving the object moves the body (a teleport that
/// keeps a dynamic body's velocity). Drawing can show the body interpolated between steps.
class Rigidbody : public Component {
public:
    // Authored.
    BodyType m_type = BodyType::Dynamic;
    float m_mass = 1;             ///< kilograms
    float m_drag = 0;             ///< per second: the velocity loses drag × step of itself each step
    float m_angularDrag = 0.05f;  ///< the same for the spin
    bool m_useGravity = true;
    uint32_t m_constraints = 0;  ///< Freeze bits
    bool m_interpolate = false;  ///< show the pose interpolated between physics steps

    ~Rigidbody() override;

    BodyType Type() const { return m_type; }
    /// Switches the body's type at once; a body that stops being dynamic loses its velocity.
    void SetType(BodyType type);
    bool IsKinematic() const { return m_type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec3 Velocity() const;  ///< metres per second; zero when not dynamic (kinematic: as moved last step)
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  ///< radians per second, world axes
    void SetAngularVelocity(Vec3 velocity);
    /// Velocity of a world point that moves with the body.
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// The body's own pose (the object's pose may be interpolated for drawing).
    Vec3 Position() const;
    Quat Rotation() const;
    /// Moves the body. A kinematic body travels there during the next step, pushing what it meets; a
    /// dynamic body is placed there now and keeps its velocity; a static body is placed there now.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    /// Puts the body at a pose now, as a jump: nothing on the way is pushed, a kinematic body picks up no
    /// speed from it and a dynamic one keeps its own.
    void Teleport(Vec3 position, Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);  ///< in the body's own axes
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);  ///< about world axes
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    void SetDrag(float drag) { m_drag = drag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    uint32_t Constraints() const { return m_constraints; }
    void SetConstraints(uint32_t freezeBits);
    void SetInterpolate(bool interpolate) { m_interpolate = interpolate; }

    const std::vector<Collider*>& Colliders() const { return m_colliders; }
    bool InWorld() const { return m_inWorld; }
    btRigidBody* BulletBody() const { return m_body; }
    uint64_t Sequence() const { return m_sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void MoveTo(Vec3 position, Quat rotation);

    btRigidBody* m_body = nullptr;
    BulletPtr<btCompoundShape> m_compound;  // when the body is more than one centred collider
    ShapePtr m_emptyShape;
    std::vector<ShapePtr> m_retired;     // replaced shapes, freed once let go of
    std::vector<Collider*> m_colliders;  // solid colliders that make the body, in sequence order
    Vec3 m_comOffset{0};                 // centre of mass in the object's frame (scaled)
    uint64_t m_sequence = 0;
    uint64_t m_syncedVersion = 0;
    bool m_inWorld = false;
    bool m_shapeDirty = true;
    bool m_moving = false;  // kinematic that was moved by MovePosition: simulated as Bullet kinematic
    bool m_hasTarget = false;
    Vec3 m_preStepVelocity{0};
    Vec3 m_targetPosition{0};
    Quat m_targetRotation = kIdentity;
    // Interpolation: the poses at the last two steps.
    Vec3 m_prevPosition{0}, m_currPosition{0};
    Quat m_prevRotation = kIdentity, m_currRotation = kIdentity;
};

}  // namespace eng
