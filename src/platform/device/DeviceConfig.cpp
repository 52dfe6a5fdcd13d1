/*
 * Holds the one DeviceConfig that Current returns by reference and Set replaces; the function
 * given to Statics::AtReset assigns a default one.
 */
#include "platform/device/DeviceConfig.h"

#include "platform/scene/Statics.h"

namespace eng {
namespace {
DeviceConfig& Stored() {
    static DeviceConfig config;
    return config;
}
[[maybe_unused]] const int g_reset = Statics::AtReset([] { Stored() = DeviceConfig{}; });
}  // namespace

const DeviceConfig& DeviceConfig::Current() { return Stored(); }
void DeviceConfig::Set(DeviceConfig config) { Stored() = std::move(config); }

}  // namespace eng
