#pragma once

#include <string>
#include <string_view>

namespace core {

/// The keyed hash of the backend envelope.
class Crypto {
public:
    /// Base64 of HMAC-SHA256 over the texts as 7-bit ASCII: every character outside ASCII hashes as "?".
    static std::string GetHMAC(std::string_view key, std::string_view data);
    /// UTF-8 text as 7-bit ASCII, one "?" for each UTF-16 unit of a character outside it.
    static std::string ToAscii(std::string_view text);
};

/// The text digest of vendor ids and cached file names.
class Encryption {
public:
    /// MD5 of the text as 7-bit ASCII, as 32 upper-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view text);
};

}  // namespace core
