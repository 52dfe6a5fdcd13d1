/*
 * Reads and writes whole files in binary mode, so line endings and other bytes pass through
 * unchanged.
 */
#include "core/utils/FileUtils.h"

#include "platform/scene/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace core {

std::optional<std::string> FileUtils::ReadTextFile(const std::string& fileName) {
    std::error_code ec;
    std::string path = fileName;
    if (!std::filesystem::exists(path, ec) && std::filesystem::exists(path + ".txt", ec)) path += ".txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not the bad bit on `in`, so it gives an empty
    // string and not nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

void FileUtils::CreateWriteTextFile(const std::string& folder, const std::string& fileName, std::string_view contents) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::path(folder) / fileName;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), std::streamsize(contents.size()));
    // Closing flushes the buffer before the stream is tested, so an error that shows only at the
    // flush, such as a full disk, is logged too.
    out.close();
    if (!out) eng::Log::Warning("could not write {}", path.string());
}

void FileUtils::CreateWriteTextFile(const std::string& folder, const std::string& fileName, int64_t number) {
    CreateWriteTextFile(folder, fileName, std::to_string(number));
}

}  // namespace core
