#pragma once

#include "platform/scene/Component.h"

/// A trigger along the track and on the staircase steps: the racer that touches it comes back here.
class Checkpoint : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

/// Remembers whether anything stays in its trigger. Levels may use it to mark a place that needs foam.
class ClimbTrigger : public eng::Component {
public:
    bool IsTriggered() const { return m_triggered; }
    void ClearTrigger() { m_triggered = false; }
    void OnTriggerStay(eng::Collider& other) override { m_triggered = true; }

private:
    bool m_triggered = false;
};

/// Marks geometry that a designer does not want climbed; it has no behaviour of its own.
class NoClimbTrigger : public eng::Component {};
