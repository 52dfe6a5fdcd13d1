/*
 * Wraps OpenSSL's MD5 and HMAC-SHA256, returning the raw digest bytes in a string, which Hex can
 * turn into text. A failure in the library is thrown as a runtime_error.
 */
#include "platform/data/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace eng {

std::string Digest::Md5(std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), out, &size, EVP_md5(), nullptr))
        throw std::runtime_error("md5: digest failed");
    // Built with the length, because a digest may contain zero bytes.
    return std::string(reinterpret_cast<char*>(out), size);
}

std::string Digest::HmacSha256(std::string_view key, std::string_view message) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), out, &size))
        throw std::runtime_error("hmac-sha256: digest failed");
    return std::string(reinterpret_cast<char*>(out), size);
}

std::string Digest::Hex(std::string_view bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes; 0xAB gives "ab".
        out += digits[uint8_t(c) >> 4];
        out += digits[uint8_t(c) & 15];
    }
    return out;
}

}  // namespace eng
