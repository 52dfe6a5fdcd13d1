/*
 * Sets up what the program reads from disk: folders, the lock on the data folder, device settings,
 * assets, preferences and the key store. The constructor's order matters, since later steps use
 * the folders and settings fixed earlier, and a step that fails ends it with a StartError.
 */
#include "desktop/storage/HostFiles.h"

#include "desktop/device/DesktopDeviceInfo.h"
#include "desktop/device/DeviceConfigFile.h"
#include "desktop/storage/DesktopKeyStore.h"
#include "desktop/storage/FileKeyStore.h"
#include "platform/device/DeviceConfig.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"

#include <unistd.h>

#include <cstdlib>

namespace desktop {

std::filesystem::path FindAssets() {
    // A set variable wins and is returned unchecked; the constructor tests that it is a folder. An
    // empty one counts as unset.
    if (const char* env = std::getenv("PELLOMAR_ASSETS"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // build/release/bin/pellomar finds the source tree's assets three folders up.
    for (std::filesystem::path folder = self.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets", ec)) return folder / "assets";
        // The root is its own parent, so without this break the walk would never end.
        if (folder == folder.root_path()) break;
    }
    return {};
}

HostFiles::HostFiles(const HostFileOptions& options) {
    if (auto error = eng::Folders::Set(options.folders)) throw StartError(*error, 1);
    std::string error;
    // Taken before the preferences and keys are opened, so that a run refused the lock never
    // reaches them.
    m_lock = InstanceLock::Acquire(eng::Folders::Data(), error);
    if (!m_lock) throw StartError(error, 1);

    eng::DeviceConfig config;
    try {
        config = ReadDeviceConfig(options.deviceConfigFile.empty() ? eng::Folders::Config() / "device.json"
                                                                   : options.deviceConfigFile);
    } catch (const DeviceConfigError& e) {
        throw StartError(e.what(), 2);
    }
    // Uses config before the next line moves it away; swapping the two would gather from a
    // moved-from value.
    eng::DeviceInfo::Set(GatherDeviceInfo(config, eng::Folders::Data()));
    eng::DeviceConfig::Set(std::move(config));

    std::filesystem::path assets = FindAssets();
    std::error_code ec;
    if (assets.empty() || !std::filesystem::is_directory(assets, ec))
        throw StartError("the packaged resources are missing (no assets folder beside the program)", 1);
    eng::Resources::SetRoot(assets);

    eng::Preferences::Open(eng::Folders::Data(), options.preferencesWriter ? options.preferencesWriter() : nullptr);
    // Both ways use keys.json in the data folder, so secrets stored without the keyring are found
    // by a later run that has it.
    if (options.useKeyring)
        eng::KeyStore::SetBackend(OpenKeyStore(eng::Folders::Data()));
    else
        eng::KeyStore::SetBackend(std::make_unique<FileKeyStore>(eng::Folders::Data() / "keys.json"));
}

HostFiles::~HostFiles() = default;

}  // namespace desktop
