#pragma once

#include "platform/scene/Event.h"

namespace settings {

/// Announces each settings answer that made a document current; readers pull the settings again.
class GameSettingsEvents {
public:
    static inline eng::Event<> GameSettingsUpdated;

    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Raise(); }
};

}  // namespace settings
