#pragma once

#include "platform/device/DeviceConfig.h"

#include <filesystem>
#include <stdexcept>

namespace desktop {

/// A mistake in device.json: one line naming the file and the key.
class DeviceConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the device's settings from `file` (device.json in the configuration folder). A missing file gives the
/// defaults; any mistake throws DeviceConfigError. A relative caFile is resolved against the file's folder.
eng::DeviceConfig ReadDeviceConfig(const std::filesystem::path& file);

}  // namespace desktop
