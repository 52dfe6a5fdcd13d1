#pragma once

#include "platform/scene/Event.h"

#include <cstdint>
#include <string>

namespace core {

/// The analytics moments of the core's own parts. The analytics part listens and turns each into its event
/// ("game_loaded", "game_level_progress", a player interaction, "game_push_session"); without it they go
/// unheard.
class AnalyticsEvents {
public:
    /// Boot count, and whether the settings had arrived.
    static inline eng::Event<int32_t, bool> GameLoaded;
    /// Level, stage, state (0 start, 1 complete, 2 fail).
    static inline eng::Event<int32_t, int32_t, int32_t> GameLevelProgress;
    /// The system interacted with ("Audio Music", "Audio SFX"), the action (0 toggled) and the new value.
    static inline eng::Event<const std::string&, int32_t, int32_t> PlayerInteraction;
    /// The application was opened through a local reminder.
    static inline eng::Event<> PushSessionStarted;

    static void SendGameLoaded(int32_t bootCount, bool settingsReceived) {
        GameLoaded.Raise(bootCount, settingsReceived);
    }
    static void SendGameLevelProgress(int32_t level, int32_t stage, int32_t state) {
        GameLevelProgress.Raise(level, stage, state);
    }
    static void SendPlayerInteraction(const std::string& system, int32_t action, int32_t value) {
        PlayerInteraction.Raise(system, action, value);
    }
    static void SendPushSessionStarted() { PushSessionStarted.Raise(); }
};

}  // namespace core
