#pragma once

namespace eng {

/// How two touching materials combine a property.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// The surface of a collider: how it grips and how it bounces.
struct PhysicsMaterial {
    float friction = 0.6f;  ///< 0 slides freely; about 1 grips
    float bounciness = 0;   ///< 0 comes to rest, 1 bounces back at full speed
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    /// Of two materials' modes the stronger wins: Maximum, then Multiply, then Minimum, then Average.
    static float CombineValues(float a, Combine modeA, float b, Combine modeB);
};

}  // namespace eng
