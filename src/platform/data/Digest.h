#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Message digests over bytes. Results are raw bytes; Hex turns them into text.
class Digest {
public:
    /// MD5 (RFC 1321): 16 bytes.
    static std::string Md5(std::string_view bytes);
    /// HMAC-SHA256 (RFC 2104): 32 bytes.
    static std::string HmacSha256(std::string_view key, std::string_view message);
    /// Two hexadecimal digits a byte.
    static std::string Hex(std::string_view bytes, bool upperCase = false);
};

}  // namespace eng
