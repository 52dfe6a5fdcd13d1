/*
 * Escapes the text in one pass over its bytes, so a multi-byte UTF-8 character comes out as
 * several %XX groups.
 */
#include "platform/net/FormEscape.h"

namespace eng {

std::string FormEscape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so a byte from 0x80 up indexes the table properly: 0xC3 gives 12 and 3.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '*') {
            out.push_back(char(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace eng
