#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// Whole-file text reading and writing.
class FileUtils {
public:
    /// The file's text; when the name does not exist but the name with ".txt" does, that one. Nothing when
    /// neither exists or reading fails.
    static std::optional<std::string> ReadTextFile(const std::string& fileName);
    /// Creates the folder, replaces any file at folder/fileName with the contents. Failures are logged.
    static void CreateWriteTextFile(const std::string& folder, const std::string& fileName, std::string_view contents);
    static void CreateWriteTextFile(const std::string& folder, const std::string& fileName, int64_t number);
};

}  // namespace core
