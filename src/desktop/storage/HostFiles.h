#pragma once

#include "desktop/storage/InstanceLock.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Folders.h"

#include <functional>

#include <memory>
#include <stdexcept>

namespace desktop {

/// The game cannot start on these files: one line for the player and the process's exit status.
class StartError : public std::runtime_error {
public:
    StartError(const std::string& line, int status) : std::runtime_error(line), m_status(status) {}
    int Status() const { return m_status; }

private:
    int m_status;
};

struct HostFileOptions {
    eng::Folders::Paths folders;
    /// Where device.json is read; the configuration folder's by default.
    std::filesystem::path deviceConfigFile;
    /// Tools and tests keep secrets in the data folder and never touch the session's keyring.
    bool useKeyring = true;
    /// How the preferences reach the disk; the real file operations when empty (tests make writes fail as a
    /// full disk would).
    std::function<std::unique_ptr<eng::FileWriter>()> preferencesWriter;
};

/// Everything of the game that lives in files on this computer, set up in order before the engine starts:
/// the folders, the one-copy lock on the data folder, device.json, the device's facts, the preferences, the
/// key store and the packaged resources. Holds the lock while it lives.
class HostFiles {
public:
    /// Throws StartError: an unwritable data folder or a second copy (status 1), a mistake in device.json
    /// (status 2), no packaged resources (status 1).
    explicit HostFiles(const HostFileOptions& options);
    ~HostFiles();

private:
    std::unique_ptr<InstanceLock> m_lock;
};

/// The packaged resources beside the program: $PELLOMAR_ASSETS, else the first "assets" folder found beside
/// the program or above it (a build tree), else empty.
std::filesystem::path FindAssets();

}  // namespace desktop
