#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// Where the game keeps its files: the persistent data folder (preferences, snapshots, caches that must
/// survive), the temporary cache folder (may be emptied by the system) and the configuration folder (the
/// device's settings). The host sets them at start.
class Folders {
public:
    struct Paths {
        std::filesystem::path data;
        std::filesystem::path cache;
        std::filesystem::path config;
    };

    static const std::filesystem::path& Data();
    static const std::filesystem::path& Cache();
    static const std::filesystem::path& Config();

    /// Sets the folders and creates the data and cache folders. The reason, as one line, when one of them
    /// cannot be created or written; the folders are set all the same.
    static std::optional<std::string> Set(Paths paths);
};

}  // namespace eng
