/*
 * Turns text into 7-bit ASCII and hashes the result. Both digests go through ToAscii, so a change
 * to its mapping changes the hashes of texts with other characters.
 */
#include "core/utils/Crypto.h"

#include "platform/data/Base64.h"
#include "platform/data/Digest.h"

namespace core {

std::string Crypto::ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto b = uint8_t(text[i]);
        if (b < 0x80) {
            out += char(b);
            ++i;
            continue;
        }
        out += (b >> 3) == 0x1E ? "??" : "?";  // a character beyond the first plane is two UTF-16 units
        ++i;
        for (int k = 0; k < 3 && i < text.size() && (uint8_t(text[i]) & 0xC0) == 0x80; ++k) ++i;
    }
    return out;
}

std::string Crypto::GetHMAC(std::string_view key, std::string_view data) {
    return eng::Base64::Encode(eng::Digest::HmacSha256(ToAscii(key), ToAscii(data)));
}

std::string Encryption::CalculateMD5Hash(std::string_view text) {
    return eng::Digest::Hex(eng::Digest::Md5(Crypto::ToAscii(text)), true);
}

}  // namespace core
