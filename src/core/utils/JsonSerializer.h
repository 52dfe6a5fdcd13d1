#pragma once

#include "platform/data/Value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core {

/// The SDK's own JSON reader and writer, whose number typing is part of the save-data format.
class JsonSerializer {
public:
    /// Null for a text that does not parse.
    static eng::Value JsonDecode(std::string_view text);
    static eng::Value JsonDecode(std::string_view text, bool& success);
    /// The bytes read as ASCII: each byte outside it becomes "?".
    static eng::Value JsonDecode(std::span<const uint8_t> bytes);
    /// Nothing when part of the value cannot be written.
    static std::optional<std::string> JsonEncode(const eng::Value& value, bool pretty = false);
};

/// Text to Base64 of its gzip stream and back: the form of the save-data records.
class Compression {
public:
    static std::string CompressStringGZip(std::string_view text);
    /// Throws std::runtime_error when the text is not Base64 of a gzip stream.
    static std::string DecompressStringGZip(std::string_view text);
};

}  // namespace core
