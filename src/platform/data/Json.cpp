/*
 * Turns JSON text into Value trees and back. Reader descends recursively over one text: its
 * methods share the position m_pos, and an empty result passes up through the callers, so a parse
 * gives a whole value or nothing. Writer walks a Value and appends to m_out, with false passing up
 * in the same way. The reader picks a number's kind from its text, so the form the writer prints
 * decides the kind that is read back.
 */
#include "platform/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Packs a code point into one to four bytes: the lead byte's top bits tell the length and each
// following byte carries six bits, so 0x20AC gives E2 82 AC. Surrogates are not checked here;
// ReadString replaces lone ones first.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

constexpr uint32_t kReplacement = 0xFFFD;

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // The depth is 0 for the outermost value and grows by one for each list or table around it.
    // The position stops right after the value, which is why text behind the outermost one goes
    // unread.
    std::optional<Value> ReadValue(int depth) {
        if (depth > Json::kMaxDepth) return std::nullopt;
        SkipSpace();
        if (m_pos >= m_text.size()) return std::nullopt;
        char c = m_text[m_pos];
        switch (c) {
            case '{':
                return ReadObject(depth);
            case '[':
                return ReadArray(depth);
            case '"':
                if (auto s = ReadString()) return Value(std::move(*s));
                return std::nullopt;
            default:
                break;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
        if (Word("true")) return Value(true);
        if (Word("false")) return Value(false);
        if (Word("null")) return Value();
        return std::nullopt;
    }

private:
    void SkipSpace() {
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++m_pos;
        }
    }
    // Moves on only after a full match, so a failed try leaves the position for the next word.
    // What follows the word is not looked at: "[true1]" gives a list of true and 1.
    bool Word(std::string_view w) {
        if (m_text.substr(m_pos, w.size()) != w) return false;
        m_pos += w.size();
        return true;
    }
    char Peek() {
        SkipSpace();
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    bool AtEnd() {
        SkipSpace();
        return m_pos >= m_text.size();
    }

    // Commas are optional and may repeat or trail, as in the stored records of earlier versions: skips them
    // and tells whether the closer follows; nothing when the text ends first.
    std::optional<bool> AtCloser(char closer) {
        // For "[,1,,2,]" the calls answer false, false and true, so the list is 1 and 2; "[1 2]"
        // gives the same list.
        while (true) {
            if (AtEnd()) return std::nullopt;
            char c = Peek();
            if (c != ',' && c != closer) return false;
            ++m_pos;
            if (c == closer) return true;
        }
    }

    std::optional<Value> ReadObject(int depth) {
        ++m_pos;
        Table table;
        while (true) {
            auto closed = AtCloser('}');
            if (!closed) return std::nullopt;
            if (*closed) return Value(std::move(table));
            if (Peek() != '"') return std::nullopt;
            auto name = ReadString();
            if (!name) return std::nullopt;
            if (Peek() != ':') return std::nullopt;
            ++m_pos;
            auto value = ReadValue(depth + 1);
            if (!value) return std::nullopt;
            // A repeated name keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
            // gives a=3, then b=2.
            table.Set(std::move(*name), std::move(*value));
        }
    }

    std::optional<Value> ReadArray(int depth) {
        ++m_pos;
        List list;
        while (true) {
            auto closed = AtCloser(']');
            if (!closed) return std::nullopt;
            if (*closed) return Value(std::move(list));
            auto value = ReadValue(depth + 1);
            if (!value) return std::nullopt;
            list.push_back(std::move(*value));
        }
    }

    // Reads four hexadecimal digits of either case, the highest first: "20ac" gives 0x20AC. The
    // position moves only when all four are valid.
    std::optional<uint32_t> Hex4() {
        if (m_pos + 4 > m_text.size()) return std::nullopt;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = m_text[m_pos + i];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= uint32_t(c - 'A' + 10);
            else
                return std::nullopt;
        }
        m_pos += 4;
        return v;
    }

    // The callers check for the opening quote, as it is skipped here unseen. Bytes other than the
    // backslash and the closing quote are copied as they are, raw control characters and malformed
    // UTF-8 included. Text that ends before the closing quote fails the parse.
    std::optional<std::string> ReadString() {
        SkipSpace();
        ++m_pos;  // the opening quote
        std::string out;
        while (true) {
            if (m_pos >= m_text.size()) return std::nullopt;
            char c = m_text[m_pos++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) return std::nullopt;
            char e = m_text[m_pos++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    auto unit = Hex4();
                    if (!unit) return std::nullopt;
                    uint32_t cp = *unit;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // A high surrogate takes the low one written right after it.
                        size_t save = m_pos;
                        std::optional<uint32_t> low;
                        if (m_text.substr(m_pos, 2) == "\\u") {
                            m_pos += 2;
                            low = Hex4();
                        }
                        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D <<
                            // 10) + 0x200 = 0x1F600.
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                        } else {
                            m_pos = save;
                            cp = kReplacement;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        cp = kReplacement;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    break;  // an unknown escape produces nothing
            }
        }
    }

    // Takes the longest run of number characters, then wants the conversion to use all of it, so
    // "1-2" fails instead of reading as 1. Without a point "1e5" fails too, since the integer
    // conversion stops at the e.
    std::optional<Value> ReadNumber() {
        SkipSpace();
        size_t start = m_pos;
        while (m_pos < m_text.size() &&
               std::string_view("0123456789+-.eE").find(m_text[m_pos]) != std::string_view::npos)
            ++m_pos;
        std::string_view run = m_text.substr(start, m_pos - start);
        if (run.find('.') != std::string_view::npos) {
            std::string_view body = run;
            // from_chars takes no leading plus, so one is dropped here. "+-5.0" keeps its plus and
            // fails, where dropping it would let -5.0 through.
            if (body.size() > 1 && body[0] == '+' && body[1] != '-') body.remove_prefix(1);
            float f = 0;
            auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), f);
            if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(f)) return std::nullopt;
            return Value(f);
        }
        std::string_view body = run;
        if (body.size() > 1 && body[0] == '+' && body[1] != '-') body.remove_prefix(1);
        int64_t v = 0;
        auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
        if (ec != std::errc() || end != body.data() + body.size() || body.empty()) return std::nullopt;
        // The length counts the sign and leading zeros. Nine characters hold at most 999999999, so
        // they need no range check.
        if (run.size() <= 9) return Value(int32_t(v));
        // Ten or eleven characters can go either way: 2147483647 becomes 32-bit, while 2147483648
        // and also -2147483648 stay 64-bit, the lower bound being -2147483647. From twelve
        // characters on the value no longer matters: "000000000005" is a Long.
        if (run.size() <= 11 && v >= -2147483647 && v <= 2147483647) return Value(int32_t(v));
        return Value(v);
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// The code point at `i` of UTF-8 text, advancing `i`; a malformed sequence gives the replacement character.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    auto b = uint8_t(s[i]);
    // The lead byte tells how many bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx three; -1
    // marks a byte that cannot start a sequence.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    // A bad or cut sequence uses up one byte only, so the next byte is tried as a start of its own
    // and valid text after it survives.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    // Keeps the lead byte's payload bits: for C3 A9 the mask is 0x1F, and (3 << 6) | 0x29 gives
    // 0xE9.
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto c = uint8_t(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

class Writer {
public:
    explicit Writer(bool pretty) : m_pretty(pretty) { m_out.reserve(2000); }

    // Appends the text of the value. On false, m_out holds a half-written text that must be thrown
    // away, as Encode does. The level matters only to pretty tables.
    bool Write(const Value& v, int level) {
        switch (v.GetKind()) {
            case Value::Kind::Null:
                m_out += "null";
                return true;
            case Value::Kind::Bool:
                m_out += v.GetBool() ? "true" : "false";
                return true;
            case Value::Kind::Int:
            case Value::Kind::Long:
                m_out += fmt::format("{}", v.GetLong());
                return true;
            case Value::Kind::Float: {
                const float f = float(v.GetDouble());
                if (!std::isfinite(f)) return false;
                // The shortest decimal that reads back as this float: a price of 2.99 goes out as 2.99, not as
                // the 2.99000000953674 that its nearest float is when widened.
                const std::string digits = fmt::format("{}", f);
                double nearest = f;
                std::from_chars(digits.data(), digits.data() + digits.size(), nearest);
                // Whole numbers and exponents without a point read back as integers: those keep their old form.
                const std::string shortest = Json::FormatNumber(nearest);
                // For the float nearest 1e20 the short form is "1E+20", which has no point and
                // would fail in ReadNumber, so the widened value goes out as
                // "1.00000002004088E+20".
                m_out += shortest.find('.') != std::string::npos ? shortest : Json::FormatNumber(double(f));
                return true;
            }
            case Value::Kind::Double: {
                double d = v.GetDouble();
                if (!std::isfinite(d)) return false;
                m_out += Json::FormatNumber(d);
                return true;
            }
            case Value::Kind::String:
                WriteString(*v.AsString());
                return true;
            case Value::Kind::List: {
                m_out += '[';
                bool first = true;
                for (const Value& e : *v.AsList()) {
                    if (!first) m_out += ", ";
                    first = false;
                    // Each element gets a writer of its own with pretty off, which keeps tables
                    // inside a list on one line even in pretty form.
                    Writer inner(false);
                    if (!inner.Write(e, 0)) return false;
                    m_out += inner.m_out;
                }
                m_out += ']';
                return true;
            }
            case Value::Kind::Table:
                return m_pretty ? WritePrettyTable(*v.AsTable(), level) : WriteTable(*v.AsTable());
        }
        return false;
    }

    std::string Take() { return std::move(m_out); }

private:
    bool WriteTable(const Table& t) {
        m_out += '{';
        bool first = true;
        for (const auto& [key, value] : t) {
            if (!first) m_out += ", ";
            first = false;
            WriteString(key);
            m_out += ':';
            if (!Write(value, 0)) return false;
        }
        m_out += '}';
        return true;
    }

    bool WritePrettyTable(const Table& t, int level) {
        std::vector<const Table::Member*> members;
        for (const auto& m : t) members.push_back(&m);
        std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->first < b->first; });
        m_out += "{\n";
        bool first = true;
        for (const auto* m : members) {
            if (!first) m_out += ",\n";
            first = false;
            // At level 1 the members are indented six spaces and the closing brace three. A nested
            // table opens its brace right after the key, so that one gets no indent.
            m_out.append(size_t(3 * level + 3), ' ');
            WriteString(m->first);
            m_out += ": ";
            if (!Write(m->second, level + 1)) return false;
        }
        m_out += '\n';
        m_out.append(size_t(3 * level), ' ');
        m_out += '}';
        return true;
    }

    void WriteUnit(uint32_t unit) { m_out += fmt::format("\\u{:04x}", unit); }

    void WriteString(std::string_view s) {
        m_out += '"';
        for (size_t i = 0; i < s.size();) {
            uint32_t cp = NextCodePoint(s, i);
            switch (cp) {
                case '"':
                    m_out += "\\\"";
                    continue;
                case '\\':
                    m_out += "\\\\";
                    continue;
                case '\b':
                    m_out += "\\b";
                    continue;
                case '\f':
                    m_out += "\\f";
                    continue;
                case '\n':
                    m_out += "\\n";
                    continue;
                case '\r':
                    m_out += "\\r";
                    continue;
                case '\t':
                    m_out += "\\t";
                    continue;
                default:
                    break;
            }
            if (cp >= 32 && cp <= 126) {
                m_out += char(cp);
            } else if (cp >= 0x10000) {
                // The reverse of the pairing in ReadString: 0x1F600 less 0x10000 is 0xF600, whose
                // upper bits 0x3D give d83d and lower bits 0x200 give de00.
                cp -= 0x10000;
                WriteUnit(0xD800 + (cp >> 10));
                WriteUnit(0xDC00 + (cp & 0x3FF));
            } else {
                WriteUnit(cp);
            }
        }
        m_out += '"';
    }

    bool m_pretty;
    std::string m_out;
};

}  // namespace

std::optional<Value> Json::Decode(std::string_view text) {
    Reader reader(text);
    return reader.ReadValue(0);
}

std::optional<std::string> Json::Encode(const Value& value, bool pretty) {
    Writer writer(pretty);
    if (!writer.Write(value, 0)) return std::nullopt;
    return writer.Take();
}

// Needs a finite number; Write turns the others away before calling. The text comes from moving
// the point of the scientific form: 0.00123 prints as 1.23000000000000e-03, so digits 123 and
// exponent -3 put two zeros after "0.".
std::string Json::FormatNumber(double number) {
    if (number == 0) return "0";
    if (std::nearbyint(number) == number && std::fabs(number) < 1e15) return fmt::format("{}", int64_t(number));
    // Fifteen significant digits, then trailing zeros dropped.
    std::string sci = fmt::format("{:.14e}", number);
    size_t e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string mantissa = sci.substr(0, e);
    bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent <= -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (exponent < 0) {
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else {
        size_t intDigits = size_t(exponent) + 1;
        if (digits.size() <= intDigits) {
            // Reached when rounding to fifteen digits removes the fraction: 123456789012345.6
            // becomes 123456789012346.
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    return out;
}

}  // namespace eng
