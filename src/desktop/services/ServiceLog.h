#pragma once

#include "platform/data/Value.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace desktop {

/// Where the desktop's stand-in services note their calls: one JSON object a line in "services.jsonl" in
/// the data folder. Callers leave secrets out. When the file passes its cap, its older half is dropped.
class ServiceLog {
public:
    static constexpr const char* FILE_NAME = "services.jsonl";
    static constexpr size_t MAX_BYTES = 256 * 1024;

    /// Appends {"time", "service", "call", ...fields}.
    static void Note(std::string_view service, std::string_view call, const eng::Table& fields = {});
    static std::filesystem::path Path();
};

}  // namespace desktop
