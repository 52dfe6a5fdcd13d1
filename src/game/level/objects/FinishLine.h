#pragma once

#include "platform/scene/Component.h"

/// The end of a lane. Spent by the first collider that reaches it: the player's runner asks whether it won,
/// and the confetti fires for a win or for whoever else crossed.
class FinishLine : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_crossedParticleSystem;

    /// Relayed from the line's trigger.
    void OnLineCrossed(eng::Collider& other);
    bool Crossed() const { return m_hasBeenCrossed; }
    /// The line's trigger may sit on the line's own object.
    void OnTriggerEnter(eng::Collider& other) override { OnLineCrossed(other); }

protected:
    void OnFirstFrame() override { m_hasBeenCrossed = false; }

private:
    bool m_hasBeenCrossed = false;
};
