#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace analytics {

/// Where events read the facts that every event carries. Start-up points these at the time utilities, the
/// server access and the analytics manager; until then an event carries only what the engine itself knows.
struct SchemaContext {
    std::function<int64_t()> epochMs;         ///< current wall-clock time, UTC milliseconds
    std::function<int32_t()> utcOffsetHours;  ///< the device's offset from UTC in whole hours
    std::function<std::string()> engineSessionId;
    std::function<std::string()> sessionId;
    std::function<std::optional<std::string>()> playerId;  ///< empty while no player exists
    std::function<std::optional<std::string>()> installId;
    std::function<std::optional<std::string>()> platformId;
    std::function<std::optional<std::string>()> vendorId;
    std::function<int32_t()> level;  ///< the game's current level and stage, for generic events
    std::function<int32_t()> stage;
    std::function<int32_t()> pushNotificationCount;  ///< the saved count of push sessions
    std::function<int64_t()> sessionPlayTimeMs;      ///< this session's gameplay and advert time
    std::function<int64_t()> sessionAdTimeMs;
    std::function<int32_t()> bootCount;
    std::function<std::optional<std::string>()> attributionDeviceId;

    /// Device facts of the player-created event.
    struct Device {
        std::string model, os, processor;
        float dpi = 0;
        int32_t width = 0, height = 0, memoryMB = 0;
    };
    std::function<Device()> device;

    /// The context in use; reset with the engine.
    static SchemaContext& Current();
};

}  // namespace analytics
