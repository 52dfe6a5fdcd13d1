/*
 * Wraps the platform's JSON, gzip and Base64 codecs. The decoding overloads all end in the one
 * with the success flag, and compressed text is unpacked in the reverse order of packing.
 */
#include "core/utils/JsonSerializer.h"

#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "platform/data/Json.h"

#include <stdexcept>

namespace core {

eng::Value JsonSerializer::JsonDecode(std::string_view text) {
    bool success = false;
    return JsonDecode(text, success);
}

eng::Value JsonSerializer::JsonDecode(std::string_view text, bool& success) {
    auto v = eng::Json::Decode(text);
    // The flag is what tells a failed parse from a text that is simply `null`.
    success = v.has_value();
    return v ? std::move(*v) : eng::Value();
}

eng::Value JsonSerializer::JsonDecode(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (uint8_t b : bytes) text += b < 0x80 ? char(b) : '?';
    return JsonDecode(text);
}

std::optional<std::string> JsonSerializer::JsonEncode(const eng::Value& value, bool pretty) {
    return eng::Json::Encode(value, pretty);
}

std::string Compression::CompressStringGZip(std::string_view text) {
    return eng::Base64::Encode(eng::Gzip::Compress(text));
}

std::string Compression::DecompressStringGZip(std::string_view text) {
    auto packed = eng::Base64::Decode(text);
    if (!packed) throw std::runtime_error("not Base64");
    auto bytes = eng::Gzip::Decompress(*packed);
    if (!bytes) throw std::runtime_error("not a gzip stream");
    // Drops a UTF-8 byte order mark, so the text starts with its first real character.
    if (bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    return std::move(*bytes);
}

}  // namespace core
