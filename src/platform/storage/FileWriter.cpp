/*
 * Writes a file in full, syncs it, then renames it into place and syncs the folder. Replace joins
 * these steps through the virtual Write and Rename, so overrides take effect there too.
 */
#include "platform/storage/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

// Reads errno, so it must run straight after the failed step, before a close or unlink can change
// it.
std::string Reason(const char* step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

bool FileWriter::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason("cannot create", path);
        return false;
    }
    ::fchmod(fd, 0600);  // a temporary file left by a crash may carry other rights
    const char* at = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        ssize_t n = ::write(fd, at, left);
        // Interrupted before any byte was written: try again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so one is supplied for the message.
            if (n == 0) errno = ENOSPC;
            error = Reason("cannot write", path);
            ok = false;
            break;
        }
        // A write may take only part: of 10 bytes, if 4 are taken, the next round starts at offset
        // 4 with 6 left.
        at += n;
        left -= size_t(n);
    }
    if (ok && ::fsync(fd) != 0) {
        error = Reason("cannot sync", path);
        ok = false;
    }
    // The descriptor is closed in any case, but an earlier error is kept.
    if (::close(fd) != 0 && ok) {
        error = Reason("cannot close", path);
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

bool FileWriter::Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Reason("cannot rename", from);
        return false;
    }
    std::filesystem::path folder = to.parent_path();
    // The new name is durable only once the folder is synced. A bare file name has an empty
    // parent, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot open folder", folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = Reason("cannot sync folder", folder);
    ::close(fd);
    return ok;
}

bool FileWriter::Replace(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    if (!Write(temporary, bytes, error)) return false;
    if (Rename(temporary, target, error)) return true;
    std::error_code ignored;
    // The temporary name is already gone if only the folder sync failed, so the result is ignored.
    std::filesystem::remove(temporary, ignored);
    return false;
}

}  // namespace eng
