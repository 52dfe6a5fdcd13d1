#pragma once

#include "platform/scene/Component.h"

namespace kit {
class Pattern;
}

/// Doors that open and close on a movement pattern from the start of the race; foam in their trigger jams
/// them where they are.
class RoutineDoors : public eng::Component {
public:
    // Authored.
    eng::Ref<kit::Pattern> m_routinePattern;
    eng::Ref<eng::Collider> m_foamTrigger;

    /// Relayed from the door's foam trigger.
    void OnDoorTriggerHit(eng::Collider& other);
    bool Jammed() const { return m_jammed; }
    /// The foam trigger may sit on the doors' own object.
    void OnTriggerEnter(eng::Collider& other) override { OnDoorTriggerHit(other); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void GameplayEvents_CountdownFinishedEvent();
    bool m_jammed = false;
};
