/*
 * Keeps one set of paths for the process and checks the data and cache folders when they are set.
 * The getters return references into that set, so a later Set changes what an earlier reference
 * shows. Before the first Set the paths are empty.
 */
#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace eng {
namespace {

Folders::Paths& Current() {
    static Folders::Paths paths;
    return paths;
}

// Returns nothing on success; a folder that already exists is no error.
std::optional<std::string> Prepare(const std::filesystem::path& folder, const char* what) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::string("cannot create the ") + what + " folder " + folder.string() + ": " + ec.message();
    // Permissions alone do not tell (a read-only mount, a full disk): try it.
    std::filesystem::path probe = folder / ".write-probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("cannot write to the ") + what + " folder " + folder.string();
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace

const std::filesystem::path& Folders::Data() { return Current().data; }
const std::filesystem::path& Folders::Cache() { return Current().cache; }
const std::filesystem::path& Folders::Config() { return Current().config; }

std::optional<std::string> Folders::Set(Paths paths) {
    Current() = std::move(paths);
    // The paths are stored first, so they hold even after a failure. A data error returns before
    // the cache folder is tried, and the config folder is neither created nor tested.
    if (auto error = Prepare(Current().data, "data")) return error;
    return Prepare(Current().cache, "cache");
}

}  // namespace eng
