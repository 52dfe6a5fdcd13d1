#pragma once

#include "platform/storage/FileWriter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// The key-value preferences store: strings, 32-bit integers and floats by key, kept as one flat JSON object
/// in the data folder. Until a folder is opened (tests of the layers above) the values live in memory only.
/// Main thread.
class Preferences {
public:
    /// Reads "preferences.json" in `folder`, or the previous version when the newest cannot be read; an
    /// unreadable file is renamed aside (never overwritten) and reported. Replaces any open store unflushed.
    static void Open(const std::filesystem::path& folder, std::unique_ptr<FileWriter> writer = nullptr);
    /// Forgets the store without writing it, leaving an empty in-memory one. The engine's teardown does this.
    static void Close();

    /// A key holding another kind than asked reads as the fallback.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    /// A value that JSON cannot hold (infinite, not a number) is refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store when it changed since the last successful write. A failure (a full disk) is logged,
    /// leaves the files on disk as they were and keeps the changes for the next flush; it returns false.
    static bool Flush();

    /// The file names inside the folder.
    static constexpr const char* FILE_NAME = "preferences.json";
    static constexpr const char* PREVIOUS_FILE_NAME = "preferences.previous.json";
};

}  // namespace eng
