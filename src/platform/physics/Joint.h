#pragma once

#include "platform/physics/BulletPtr.h"
#include "platform/scene/Component.h"

#include <memory>

namespace eng {

class Rigidbody;

/// Ties its object's body to another body, or to the world when none is given. The anchor is where the two
/// are held together; the other body's side of it is taken from the poses when the joint is made.
class Joint : public Component {
public:
    // Authored.
    Ref<Rigidbody> m_connectedBody;  ///< empty: the world
    Vec3 m_anchor{0};                ///< in the object's local space
    bool m_enableCollision = false;  ///< whether the two bodies still touch each other

    ~Joint() override;

    Rigidbody* Body() const;

    // Used by the physics world.
    /// Makes the constraint once both bodies are in the world.
    void Refresh();
    /// Drops the constraint when it involves `body` (or always, for null).
    void Release(const Rigidbody* body);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

    /// Builds the constraint between the two bodies' centres of mass frames.
    virtual BulletPtr<btTypedConstraint> Build(Rigidbody& own, Rigidbody* other) = 0;
    /// Per step adjustments (motors, springs).
    virtual void Drive(btTypedConstraint& constraint) {}
    btTypedConstraint* Constraint() const { return m_constraint.get(); }

private:
    BulletPtr<btTypedConstraint> m_constraint;
    Rigidbody* m_ownBody = nullptr;
    Rigidbody* m_otherBody = nullptr;
};

/// Turns about one axis through the anchor, optionally within limits, driven by a motor or pulled by a spring
/// towards a target angle.
class HingeJoint : public Joint {
public:
    Vec3 m_axis{1, 0, 0};  ///< in the object's local space
    bool m_useLimits = false;
    float m_minAngle = -45, m_maxAngle = 45;  ///< degrees
    bool m_useMotor = false;
    float m_motorSpeed = 0;  ///< degrees per second
    float m_motorForce = 0;  ///< newton metres at most
    bool m_useSpring = false;
    float m_spring = 0;       ///< newton metres per radian
    float m_damper = 0;       ///< newton metres per radian per second
    float m_targetAngle = 0;  ///< degrees, for the spring

    /// Degrees turned from where the joint was made.
    float Angle() const;

private:
    BulletPtr<btTypedConstraint> Build(Rigidbody& own, Rigidbody* other) override;
    void Drive(btTypedConstraint& constraint) override;
};

/// Holds the two bodies together rigidly.
class FixedJoint : public Joint {
private:
    BulletPtr<btTypedConstraint> Build(Rigidbody& own, Rigidbody* other) override;
};

/// A ball joint for limbs: twist about one axis and swing in a cone, each within limits. Ragdolls use it.
class CharacterJoint : public Joint {
public:
    Vec3 m_twistAxis{1, 0, 0};  ///< in the object's local space
    Vec3 m_swingAxis{0, 1, 0};  ///< in the object's local space, across the twist axis
    float m_twistLimit = 20;    ///< degrees either way
    float m_swingLimit1 = 40;   ///< degrees about the swing axis
    float m_swingLimit2 = 40;   ///< degrees about the third axis

private:
    BulletPtr<btTypedConstraint> Build(Rigidbody& own, Rigidbody* other) override;
};

}  // namespace eng
