/*
 * Turns a value tree into a flat byte string and back. Encode writes a fixed four-byte prefix,
 * then Put walks the tree depth first, writing a tag byte and then the payload of each value.
 * Decode checks the prefix and lets Reader::Get walk the same layout, so Put and Get have to
 * change together. A read that fails at some depth fails the entire decode; no partial tree is
 * returned.
 */
#include "backend/cache/ValueArchive.h"

#include <cstdint>
#include <cstring>

namespace backend {
namespace {

// Version byte first, so that a later layout can be told apart.
constexpr char kMagic[] = {'P', 'S', 'N', '1'};

// The numeric values are written into the bytes, from Null as 0 to Table as 9. Reordering the tags
// or inserting one in the middle would make stored bytes read back as other kinds; a new tag
// belongs at the end.
enum Tag : uint8_t { Null, False, True, Int, Long, Float, Double, String, List, Table };

void PutU32(std::string& out, uint32_t v) {
    // Shifting puts the lowest byte first on any host: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void PutText(std::string& out, const std::string& s) {
    // The length counts bytes and no terminator follows, so text may hold zero bytes; "ab" takes 4
    // + 2 = 6 bytes.
    PutU32(out, uint32_t(s.size()));
    out += s;
}

void Put(std::string& out, const eng::Value& value) {
    using K = eng::Value::Kind;
    switch (value.GetKind()) {
        case K::Null:
            out.push_back(char(Null));
            break;
        case K::Bool:
            // The tag alone carries the value, so a bool has no payload.
            out.push_back(char(*value.AsBool() ? True : False));
            break;
        case K::Int:
            out.push_back(char(Int));
            PutU32(out, uint32_t(int32_t(*value.AsLong())));
            break;
        case K::Long:
            out.push_back(char(Long));
            PutU64(out, uint64_t(*value.AsLong()));
            break;
        case K::Float: {
            out.push_back(char(Float));
            float f = value.GetFloat();
            uint32_t bits;
            // Copying the bits instead of converting the number brings back every fraction, and
            // negative zero, exactly.
            std::memcpy(&bits, &f, 4);
            PutU32(out, bits);
            break;
        }
        case K::Double: {
            out.push_back(char(Double));
            double d = value.GetDouble();
            uint64_t bits;
            std::memcpy(&bits, &d, 8);
            PutU64(out, bits);
            break;
        }
        case K::String:
            out.push_back(char(String));
            PutText(out, *value.AsString());
            break;
        case K::List:
            out.push_back(char(List));
            PutU32(out, uint32_t(value.AsList()->size()));
            // Elements follow one another without their own byte lengths, so a reader must parse
            // each one to find the next.
            for (const eng::Value& v : *value.AsList()) Put(out, v);
            break;
        case K::Table:
            out.push_back(char(Table));
            PutU32(out, uint32_t(value.AsTable()->Size()));
            for (const auto& [key, v] : *value.AsTable()) {
                PutText(out, key);
                Put(out, v);
            }
            break;
    }
}

struct Reader {
    std::string_view bytes;
    size_t at = 0;

    // `at` never passes the end, so the subtraction cannot wrap, whereas `at + n` could for a huge
    // n. With 10 bytes and `at` 8, Has(4) compares 2 with 4 and fails.
    bool Has(size_t n) const { return bytes.size() - at >= n; }
    bool U32(uint32_t& v) {
        if (!Has(4)) return false;
        v = 0;
        // Without the uint8_t step, a byte of 0xff in a signed char would widen to 0xffffffff and
        // overwrite the higher bytes.
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
        at += 4;
        return true;
    }
    bool U64(uint64_t& v) {
        if (!Has(8)) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(bytes[at + i])) << (8 * i);
        at += 8;
        return true;
    }
    bool Text(std::string& s) {
        uint32_t n;
        // The order matters: n has a value only once U32 has succeeded.
        if (!U32(n) || !Has(n)) return false;
        s.assign(bytes.substr(at, n));
        at += n;
        return true;
    }
    // Assigns `out` only on success, but `at` may already have moved on failure, so callers stop
    // at the first false. The outermost value has depth 0; depth 256 is still read and 257
    // refused, which bounds the recursion.
    bool Get(eng::Value& out, int depth) {
        if (depth > ValueArchive::kMaxDepth || !Has(1)) return false;
        uint8_t tag = uint8_t(bytes[at++]);
        switch (tag) {
            case Null:
                out = eng::Value();
                return true;
            case False:
                out = false;
                return true;
            case True:
                out = true;
                return true;
            case Int: {
                uint32_t v;
                if (!U32(v)) return false;
                out = int32_t(v);
                return true;
            }
            case Long: {
                uint64_t v;
                if (!U64(v)) return false;
                out = int64_t(v);
                return true;
            }
            case Float: {
                uint32_t bits;
                if (!U32(bits)) return false;
                float f;
                std::memcpy(&f, &bits, 4);
                out = f;
                return true;
            }
            case Double: {
                uint64_t bits;
                if (!U64(bits)) return false;
                double d;
                std::memcpy(&d, &bits, 8);
                out = d;
                return true;
            }
            case String: {
                std::string s;
                if (!Text(s)) return false;
                out = std::move(s);
                return true;
            }
            case List: {
                uint32_t n;
                // Every element takes at least one byte, which bounds the count before anything is allocated.
                if (!U32(n) || !Has(n)) return false;
                eng::List list;
                list.reserve(n);
                for (uint32_t i = 0; i < n; ++i) {
                    eng::Value v;
                    if (!Get(v, depth + 1)) return false;
                    list.push_back(std::move(v));
                }
                out = std::move(list);
                return true;
            }
            case Table: {
                uint32_t n;
                // An entry takes at least five bytes: four for the key's length and one for the
                // value's tag. A count of 3 with 12 bytes left needs 15 and is refused before the
                // loop.
                if (!U32(n) || !Has(size_t(n) * 5)) return false;
                eng::Table table;
                for (uint32_t i = 0; i < n; ++i) {
                    std::string key;
                    eng::Value v;
                    if (!Text(key) || !Get(v, depth + 1)) return false;
                    table.Set(std::move(key), std::move(v));
                }
                out = std::move(table);
                return true;
            }
            default:
                return false;
        }
    }
};

}  // namespace

std::string ValueArchive::Encode(const eng::Value& value) {
    // The size is passed because kMagic has no terminating zero.
    std::string out(kMagic, sizeof kMagic);
    Put(out, value);
    return out;
}

std::optional<eng::Value> ValueArchive::Decode(std::string_view bytes) {
    // The size is tested first, since memcmp would otherwise read past a shorter view.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    Reader reader{bytes, sizeof kMagic};
    eng::Value value;
    if (!reader.Get(value, 0)) return std::nullopt;
    return value;
}

}  // namespace backend
