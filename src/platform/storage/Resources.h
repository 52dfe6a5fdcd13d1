#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Raised by the Require... calls for a resource that is not packaged.
class MissingResource : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The packaged read-only resources, by path relative to the assets folder ("Configs/Localisation/
/// Localisation_en"). A name may leave out the file's extension. Names resolve only among the packaged
/// files: "..", ".", empty segments, absolute paths and backslashes are refused.
class Resources {
public:
    /// The assets folder. Unless set, the environment's PELLOMAR_ASSETS.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static bool IsValidName(std::string_view name);
    static bool Exists(std::string_view name);
    /// Absent for a name that is not packaged (or not valid).
    static std::optional<std::string> Text(std::string_view name);
    static std::optional<std::vector<uint8_t>> Bytes(std::string_view name);
    /// As Text, but a resource that the game cannot do without: throws MissingResource naming it.
    static std::string RequireText(std::string_view name);
    /// The file a name resolves to, or empty.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
};

}  // namespace eng
