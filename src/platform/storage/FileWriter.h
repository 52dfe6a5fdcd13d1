#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

/// The durable file operations that stores build on, so that a crash at any moment leaves a file either old or
/// new, never a mix. Tests derive from it to make writes fail as a full disk would.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    /// Creates or truncates the file, writes all bytes and syncs them. False, with the reason in `error`, when
    /// the bytes are not all on disk; a partial file is removed.
    virtual bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    /// Renames within one folder and syncs the folder. False, with the reason, when the rename failed.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

    /// Writes a temporary file beside `target` and renames it over the target.
    bool Replace(const std::filesystem::path& target, std::string_view bytes, std::string& error);
};

}  // namespace eng
