#pragma once

#include "platform/device/DeviceConfig.h"
#include "platform/device/DeviceInfo.h"

#include <filesystem>
#include <string_view>

namespace desktop {

/// The facts of this computer: locale (unless the configuration overrides it), system, memory, and a
/// stable advertising id kept in the data folder as a phone's advertising service would keep one.
eng::DeviceInfo GatherDeviceInfo(const eng::DeviceConfig& config, const std::filesystem::path& dataFolder);

/// Language and region from a POSIX locale name: "de_DE.UTF-8" gives "de" and "DE"; "C" gives "en" and "".
std::pair<std::string, std::string> LocaleParts(std::string_view locale);

}  // namespace desktop
