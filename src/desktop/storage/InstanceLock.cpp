/*
 * Uses a non-blocking exclusive flock on the data folder's .lock file as the lock itself, so the
 * open descriptor is what holds the folder and closing it lets go.
 */
#include "desktop/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desktop {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder, std::string& error) {
    std::filesystem::path path = dataFolder / ".lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK. The message is built before close,
    // which could change errno.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "another copy of the game is already running on " + dataFolder.string()
                                     : "cannot lock " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(m_fd); }

}  // namespace desktop
