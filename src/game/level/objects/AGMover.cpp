/*
 * Waits out any pause, then moves towards the current route point, speeding up or braking on the
 * way, and turns the object. When braking uses up the speed, target and direction flip together
 * and a new pause starts.
 */
#include "game/level/objects/AGMover.h"

#include "platform/scene/Time.h"

void AGMover::OnFirstFrame() {
    m_direction = m_startPhase >= 0 ? 1 : -1;
    m_currentSpeed = m_speed;
    m_targetPoint = m_direction == 1 ? 1 : 0;
}

void AGMover::ChangeDirection() {
    m_slowing = false;
    // Must read m_direction before it is negated: 1 goes with point 1, -1 with point 0.
    m_targetPoint = m_direction == -1 ? 1 : 0;
    m_direction = -m_direction;
    m_pauseTimer = m_delayBetweenMoves;
}

void AGMover::OnStep() {
    const float dt = eng::Time::Delta();
    if (m_pauseTimer > 0) {
        m_pauseTimer -= dt;
        return;
    }
    eng::Object* target = m_routePoints[size_t(m_targetPoint)].Get();
    if (!target) return;
    const eng::Vec3 to = target->Position() - Owner().Position();
    const float d = eng::Length(to);
    const eng::Vec3 dir = d > 0.00001f ? to / d : eng::Vec3(0);
    float& v = m_currentSpeed;
    // Stopping distance from speed v: at 3 with acceleration 6, braking begins 9 / 12 = 0.75 from
    // the point.
    if (!m_slowing && m_acceleration > 0 && d <= v * v / (2 * m_acceleration)) m_slowing = true;
    if (m_slowing) {
        v -= m_acceleration * dt;
        if (v <= 0) {
            m_slowing = false;
            m_targetPoint = m_direction == -1 ? 1 : 0;
            m_direction = -m_direction;
            m_pauseTimer = m_delayBetweenMoves;
        }
    } else {
        v = std::min(v + m_acceleration * dt, m_speed);
    }
    Owner().SetPosition(Owner().Position() + dir * v * dt);
    if (m_rotationSpeed != 0)
        Owner().SetRotation(Owner().Rotation() * eng::AngleAxis(m_rotationSpeed * dt, m_rotationAxis));
}
