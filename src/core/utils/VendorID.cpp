/*
 * Returns the saved vendor id, or makes one and saves it for later calls. While there is no core
 * to save it in, each call makes a new id.
 */
#include "core/utils/VendorID.h"

#include "core/facade/CoreAccess.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/math/Random.h"

#include <fmt/format.h>

namespace core {

// This platform gives apps no device identifier.
std::string VendorID::DeviceIdentifier() { return "n/a"; }

std::string VendorID::Get() {
    auto* core = Zudorova::Core();
    std::string saved = core ? core->GetString("vendor_id", "") : "";
    if (!saved.empty()) return saved;
    std::string device = DeviceIdentifier();
    std::string id;
    if (device == "n/a") {
        // The prefix and colon set a made-up id apart from one hashed from a device identifier,
        // which is 32 digits alone. The time and a random value make it differ between devices.
        id = std::string(Application::PACKAGE_IDENTIFIER) + ":" +
             Encryption::CalculateMD5Hash(
                 fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), eng::Random::Shared().Value()));
    } else {
        id = Encryption::CalculateMD5Hash(device);
    }
    if (core) core->SetString("vendor_id", id);
    return id;
}

}  // namespace core
