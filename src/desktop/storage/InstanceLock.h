#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace desktop {

/// Keeps a second copy of the game off the same data folder: held for as long as the object lives, released
/// by the system when the process dies however it dies.
class InstanceLock {
public:
    /// Null, with one line for the player in `error`, when another copy holds the folder.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataFolder, std::string& error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace desktop
