/*
 * Gathers what the game may ask about this computer from the environment, /proc/meminfo, uname and
 * one small file in the data folder. Settings in the configuration win over the detected language
 * and region. A source that cannot be read leaves a fallback instead of stopping the start.
 */
#include "desktop/device/DesktopDeviceInfo.h"

#include "platform/storage/FileWriter.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace desktop {
namespace {

std::string LocaleName() {
    // The POSIX order of precedence; a variable set to an empty text counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

int MemoryMB() {
    std::ifstream in("/proc/meminfo");
    std::string label;
    long kilobytes = 0;
    while (in >> label >> kilobytes) {
        if (label == "MemTotal:") return int(kilobytes / 1024);
        // Skips the unit at the end of the line, so that the next read starts at a label.
        // "MemTotal: 16384000 kB" gives 16000.
        in.ignore(1 << 10, '\n');
    }
    return 0;
}

std::string NewAdvertisingId() {
    std::random_device device;
    std::mt19937_64 random(uint64_t(device()) << 32 | device());
    uint64_t high = random(), low = random();
    // Bits 12 to 15 of the high half print as the first digit of the third group, which is
    // therefore 4.
    high = (high & ~0xF000ull) | 0x4000ull;                // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

std::string AdvertisingId(const std::filesystem::path& dataFolder) {
    std::filesystem::path file = dataFolder / "advertising_id";
    std::string id;
    // 32 hex digits and 4 hyphens make 36; a missing or cut-off id is replaced by a new one.
    if (std::ifstream in(file); in >> id && id.size() == 36) return id;
    id = NewAdvertisingId();
    std::string error;
    eng::FileWriter().Replace(file, id + "\n", error);  // unsaved, it is new at each start: still an id
    return id;
}

}  // namespace

std::pair<std::string, std::string> LocaleParts(std::string_view locale) {
    // Encoding and modifier go first, so "C.UTF-8" is recognised as "C" and "sr_RS@latin" gives
    // "sr" and "RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {"en", ""};
    size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {std::string(locale), ""};
    return {std::string(locale.substr(0, underscore)), std::string(locale.substr(underscore + 1))};
}

eng::DeviceInfo GatherDeviceInfo(const eng::DeviceConfig& config, const std::filesystem::path& dataFolder) {
    eng::DeviceInfo info;
    auto [language, region] = LocaleParts(LocaleName());
    // Each override stands alone: language "fr" on a de_DE machine gives "fr" with region "DE".
    info.language = config.language.value_or(language);
    info.region = config.region.value_or(region);
    utsname names{};
    if (::uname(&names) == 0) {
        info.model = fmt::format("Desktop ({})", names.machine);
        info.operatingSystem = fmt::format("{} {}", names.sysname, names.release);
    }
    info.memoryMB = MemoryMB();
    info.graphicsMemoryMB = config.graphicsMemoryMB;
    info.advertisingId = AdvertisingId(dataFolder);
    return info;
}

}  // namespace desktop
