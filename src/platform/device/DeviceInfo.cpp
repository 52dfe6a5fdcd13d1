/*
 * Keeps one process-wide set of device facts, replaced whole by the host and put back to its
 * defaults at reset.
 */
#include "platform/device/DeviceInfo.h"

#include "platform/scene/Statics.h"

namespace eng {
namespace {
DeviceInfo& Stored() {
    static DeviceInfo info;
    return info;
}
[[maybe_unused]] const int g_reset = Statics::AtReset([] { Stored() = DeviceInfo{}; });
}  // namespace

const DeviceInfo& DeviceInfo::Current() { return Stored(); }
void DeviceInfo::Set(DeviceInfo info) { Stored() = std::move(info); }

}  // namespace eng
