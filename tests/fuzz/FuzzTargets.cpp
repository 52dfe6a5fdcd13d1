#include "fuzz/FuzzTargets.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "backend/cache/ServerCache.h"
#include "backend/cache/ValueArchive.h"
#include "backend/objects/ServerObjectFactory.h"
#include "backend/server/Server.h"
#include "core/save/BucketBase.h"
#include "kit/ghosts/GhostData.h"
#include "platform/data/Gzip.h"
#include "platform/data/Json.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fuzz {

void Broken(const char* target, const char* promise, std::string_view bytes) {
    std::fprintf(stderr, "fuzz target %s: %s (input of %zu bytes)\n", target, promise, bytes.size());
    std::abort();
}

namespace {

// The stored and downloaded records name their types; readers without a server need the table too.
void RegisterTypesOnce() {
    static const bool registered = (backend::Server::RegisterStandardObjectTypes(), true);
    (void)registered;
}

// Whether the bytes are well-formed UTF-8 (the reader keeps malformed bytes, the writer replaces them).
bool ValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        auto c = uint8_t(bytes[i]);
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((uint8_t(bytes[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> Rewrite(std::string_view text) {
    auto value = eng::Json::Decode(text);
    if (!value) return std::nullopt;
    return eng::Json::Encode(*value);
}

// The JSON reader survives any bytes, and what it wrote reads back to the same text. Malformed UTF-8 is
// replaced on writing, which can make two keys one, so such a text is held to this from its second writing.
void Json(std::string_view bytes) {
    auto text = Rewrite(bytes);
    if (!text) return;  // not JSON, or a non-finite number read from an overlong literal
    if (!ValidUtf8(bytes)) {
        text = Rewrite(*text);
        if (!text) Broken("json", "written text does not read back", bytes);
    }
    auto again = Rewrite(*text);
    if (!again) Broken("json", "written text does not read back", bytes);
    if (*again != *text) Broken("json", "written text changes when read and written again", bytes);
}

// A saved bucket in either form: a bad record is refused with an exception and nothing else.
void Bucket(std::string_view bytes) {
    try {
        eng::Table table = core::BucketBase::DecodeRecord(std::string(bytes));
        (void)eng::Json::Encode(eng::Value(std::move(table)));
    } catch (const std::exception&) {
    }
}

// The snapshot's byte archive keeps every value's exact kind: what it read, written again, reads back to the
// same bytes (compared as bytes, since a stored NaN never equals itself).
void Archive(std::string_view bytes) {
    auto value = backend::ValueArchive::Decode(bytes);
    if (!value) return;
    const std::string archived = backend::ValueArchive::Encode(*value);
    auto again = backend::ValueArchive::Decode(archived);
    if (!again) Broken("archive", "an archived value does not read back", bytes);
    if (backend::ValueArchive::Encode(*again) != archived) Broken("archive", "an archived value changes", bytes);
}

// A whole snapshot file: read into a cache that belongs to no server, then written out again.
void Snapshot(std::string_view bytes) {
    RegisterTypesOnce();
    auto record = backend::ServerCache::DecodeCompressed(bytes);
    if (!record) return;
    backend::ServerCache cache(nullptr);
    if (!cache.ReadInRecord(*record)) return;
    eng::Value rebuilt = cache.BuildRecord();
    backend::ServerCache second(nullptr);
    if (!second.ReadInRecord(rebuilt)) Broken("snapshot", "a rebuilt snapshot does not read", bytes);
}

// The resources of a backend answer, parsed into its documents.
void Answer(std::string_view bytes) {
    RegisterTypesOnce();
    auto value = eng::Json::Decode(bytes);
    if (!value || !value->IsTable()) return;
    backend::ServerCache cache(nullptr);
    backend::ResponseObjectHandler answer(*value->AsTable(), cache);
    (void)answer.Save();
}

// A rival's run: a run that reads is one that can be written and read back unchanged.
void Ghost(std::string_view bytes) {
    auto value = eng::Json::Decode(bytes);
    if (!value) return;
    auto run = kit::GhostData::FromJson(*value);
    if (!run) return;
    auto again = kit::GhostData::FromJson(run->ToJson());
    if (!again) Broken("ghost", "a written run does not read back", bytes);
    if (again->m_frames != run->m_frames) Broken("ghost", "a written run's frames change", bytes);
}

// The snapshot file's seal: the record's length as 32-bit little-endian, then its gzip stream.
std::optional<std::string> UnwrapSnapshot(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= uint32_t(uint8_t(bytes[size_t(i)])) << (8 * i);
    if (n == 0 || n > uint32_t(backend::ServerCache::MAX_SNAPSHOT_BYTES)) return std::nullopt;
    return eng::Gzip::Decompress(bytes.substr(4), n);
}

std::string WrapSnapshot(std::string_view inner) {
    auto n = uint32_t(inner.size());
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(char((n >> (8 * i)) & 0xff));
    return out + eng::Gzip::Compress(inner);
}

constexpr Target kTargets[] = {
    {"json", Json},     {"bucket", Bucket}, {"archive", Archive}, {"snapshot", Snapshot, UnwrapSnapshot, WrapSnapshot},
    {"answer", Answer}, {"ghost", Ghost},
};

// The keys the answer, envelope, bucket and snapshot formats give a meaning of their own.
const char* const kFormatKeys[] = {
    // the answer and its envelope
    "response", "status", "code", "message", "resources", "hits", "order", "helper_objects", "creation_key",
    "extra_data", "freeze_requests", "segment_ids", "time", "object_id", "object_type", "created_on", "updated_on",
    "request_data", "request_data_hash", "auth_player_id", "args", "uri",
    // a saved bucket
    "version", "compressed", "data",
    // the snapshot record
    "cacheObjects", "cacheRequests", "localCache", "type", "fields", "saved_request_0", "method", "endpoint",
    "uriObject", "action", "requestHash", "signedText", "urlOverride", "utcOffset", "requestData", "argsString",
    "saveRequestOnExit", "forceDoRequest"};

void KeysOf(const eng::Value& value, std::set<std::string>& keys) {
    if (const eng::Table* table = value.AsTable()) {
        for (const auto& [key, member] : *table) {
            keys.insert(key);
            KeysOf(member, keys);
        }
    } else if (const eng::List* list = value.AsList()) {
        for (const eng::Value& v : *list) KeysOf(v, keys);
    }
}

// Every key a record type reads or stores, the type names, and the keys of the packaged documents.
std::set<std::string> Keys(const std::filesystem::path& assets) {
    RegisterTypesOnce();
    std::set<std::string> keys(std::begin(kFormatKeys), std::end(kFormatKeys));
    for (const std::string& type : backend::ServerObjectFactory::RegisteredTypes()) {
        keys.insert(type);
        if (auto document = backend::ServerObjectFactory::CreateInstance(type))
            for (const backend::FieldMapping& field : document->Keys().Fields()) {
                if (!field.key.empty()) keys.insert(field.key);
                keys.insert(field.name);
            }
    }
    std::error_code error;
    for (const char* folder : {"Configs", "GhostData"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder, error)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (auto value = eng::Json::Decode(text.str())) KeysOf(*value, keys);
            if (std::string_view(folder) == "GhostData") break;  // the runs all have the same keys
        }
    }
    keys.erase("");
    return keys;
}

// One entry in libFuzzer's dictionary form.
std::string Entry(std::string_view bytes) {
    std::string line = "\"";
    for (unsigned char c : bytes) {
        if (c == '\\' || c == '"')
            line += std::string("\\") + char(c);
        else if (c < 0x20 || c >= 0x7f)
            line += fmt::format("\\x{:02X}", c);
        else
            line += char(c);
    }
    return line + "\"";
}

std::string ArchiveText(std::string_view text) {
    std::string out;
    auto n = uint32_t(text.size());
    for (int i = 0; i < 4; ++i) out.push_back(char((n >> (8 * i)) & 0xff));
    return out + std::string(text);
}

}  // namespace

std::span<const Target> Targets() { return kTargets; }

std::string Dictionary(const Target& target, const std::filesystem::path& assets) {
    const std::string_view name = target.name;
    const bool binary = name == "archive" || name == "snapshot";
    std::set<std::string> entries;
    if (binary) {
        // The archive's tags alone and before a length, table keys as it writes them (length then bytes), and
        // strings with their tag.
        for (char tag = 0; tag <= 9; ++tag) entries.insert(Entry(std::string(1, tag)));
        for (const char* length : {"\x00\x00\x00\x00", "\xff\xff\xff\xff", "\x00\x00\x00\x80"})
            entries.insert(Entry(std::string(length, 4)));
        for (const std::string& key : Keys(assets)) {
            entries.insert(Entry(ArchiveText(key)));
            entries.insert(Entry(std::string(1, '\x07') + ArchiveText(key)));
        }
    } else {
        for (const char* token :
             {"{", "}", "[", "]", ":", ",", "true", "false", "null", "-0", "1e400", "-1e-400", "2147483648",
              "-2147483649", "9223372036854775808", "0.5", "\"\\u0000\"", "\"\\ud800\"", "\"\\\"\""})
            entries.insert(Entry(token));
        for (const std::string& key : Keys(assets)) {
            entries.insert(Entry("\"" + key + "\""));
            entries.insert(Entry("\"" + key + "\":"));
        }
        if (name == "bucket") entries.insert(Entry("H4sI"));  // the start of a gzip stream in base64
    }
    std::string out = fmt::format("# The dictionary of fuzz-{}, written by fuzz-seeds; do not edit.\n", name);
    for (const std::string& entry : entries) out += entry + "\n";
    return out;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets)
        if (name == target.name) return &target;
    return nullptr;
}

}  // namespace fuzz
