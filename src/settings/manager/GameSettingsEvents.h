#pragma once

#include "platform/scene/Event.h"

namespace settings {

/// Raised at every settings answer that makes a document current; listeners pull the settings again.
struct GameSettingsEvents {
    static inline eng::Event<> GameSettingsUpdated;
    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Raise(); }
};

}  // namespace settings
