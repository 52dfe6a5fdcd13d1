#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

/// Facts about the device as its native bridges report them. The host fills them at start.
struct DeviceInfo {
    std::string language = "en";  ///< language tag as the device gives it: "de", "pt-BR", "zh-Hant-TW"
    std::string region;           ///< country code, "DE"; empty when the device does not know
    std::string model;            ///< "Desktop (x86_64)"
    std::string operatingSystem;  ///< "Linux 6.1.0"
    int memoryMB = 0;
    std::optional<int> graphicsMemoryMB;  ///< absent on a software rasteriser
    Vec2 screenSize{540, 960};            ///< pixels of the game's view
    float screenDpi = 160;
    /// The advertising id and the user's tracking answer, as the platform's advertising service gives them.
    std::string advertisingId;
    bool trackingAllowed = true;

    /// The facts in force; these defaults until the host sets them. Cleared at the engine's teardown.
    static const DeviceInfo& Current();
    static void Set(DeviceInfo info);
};

}  // namespace eng
