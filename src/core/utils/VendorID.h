#pragma once

#include <string>

namespace core {

/// A stable device id kept in save data ("vendor_id"): the MD5 of the device's identifier, or a random one
/// on devices without an identifier. Main thread.
class VendorID {
public:
    static std::string Get();
    /// The platform's device identifier, "n/a" where it gives none.
    static std::string DeviceIdentifier();
};

}  // namespace core
