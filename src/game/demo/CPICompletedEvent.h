#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// The demonstration's signal that its show has reached the end; the scene's own timeline calls it.
class CPICompletedEvent : public eng::Component {
public:
    using BasicDelegate = eng::Event<>;
    static inline BasicDelegate CPILevelComplete;

    /// For the scene's bindings.
    void TriggerCompleteEvent() { SendLevelCompleteEvent(); }
    static void SendLevelCompleteEvent() { CPILevelComplete.Raise(); }
};
