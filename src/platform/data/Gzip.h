#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// gzip streams (RFC 1952) at zlib's default level.
class Gzip {
public:
    static std::string Compress(std::string_view bytes);
    /// The unpacked bytes, or nothing when the input is not a whole gzip stream or would unpack to more
    /// than `maxSize` bytes.
    static std::optional<std::string> Decompress(std::string_view stream, size_t maxSize = size_t(256) << 20);
};

}  // namespace eng
