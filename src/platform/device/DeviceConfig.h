#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// What the person running the game set for this device (the desktop reads it from device.json): where the
/// backend lives, keys of outside services, locale overrides and how the stand-in services answer. Every
/// field is optional; the defaults play from the packaged data without any network connection.
struct DeviceConfig {
    struct Hosts {
        std::string backendLive;
        std::string backendTest;
        std::string countersLive;
        std::string countersTest;
        std::string content;
    };
    struct Keys {
        std::string attribution;
        std::string location;
    };
    /// How the advertising stand-in answers a request.
    enum class Adverts { Fill, NoFill, Fail, LateReward };
    /// How the store stand-in answers a purchase: ask the player, or approve or decline at once.
    enum class Store { Ask, Approve, Decline };

    /// Absent: no network connection and no name look-up at all.
    std::optional<Hosts> hosts;
    /// "host:port" that every connection goes to, while URLs and certificate checks stay as they are.
    std::optional<std::string> connectTo;
    /// Extra certificate authority to trust, already resolved against the configuration folder.
    std::optional<std::filesystem::path> caFile;
    Keys keys;
    std::optional<std::string> language;  ///< "de", "pt-BR"; the locale's when absent
    std::optional<std::string> region;    ///< "DE"; the locale's when absent
    std::optional<int> graphicsMemoryMB;
    Adverts adverts = Adverts::Fill;
    Store store = Store::Ask;

    /// The configuration in force; the defaults until the host sets one. Cleared at the engine's teardown.
    static const DeviceConfig& Current();
    static void Set(DeviceConfig config);
};

}  // namespace eng
