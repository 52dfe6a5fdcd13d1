#pragma once

#include "platform/scene/Component.h"

#include <array>

/// Moves its object back and forth between two route points, easing into each end and pausing there, while
/// turning about an axis of its own.
class AGMover : public eng::Component {
public:
    // Authored.
    std::array<eng::Ref<eng::Object>, 2> m_routePoints;
    float m_startPhase = 0;  ///< 0 or more heads for point 1 first, less for point 0
    float m_speed = 3;       ///< top speed
    float m_acceleration = 6;
    float m_delayBetweenMoves = 0.3f;  ///< seconds
    float m_rotationSpeed = 0;         ///< degrees per second
    eng::Vec3 m_rotationAxis{1, 0, 0};

    void ChangeDirection();
    int TargetPoint() const { return m_targetPoint; }

protected:
    void OnFirstFrame() override;
    void OnStep() override;

private:
    float m_currentSpeed = 0;
    int m_targetPoint = 1;
    int m_direction = 1;
    bool m_slowing = false;
    float m_pauseTimer = 0;
};
