#include "fuzz/FuzzTargets.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "backend/cache/ServerCache.h"
#include "backend/cache/ValueArchive.h"
#include "backend/server/Server.h"
#include "core/save/BucketBase.h"
#include "kit/ghosts/GhostData.h"
#include "platform/data/Json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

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

constexpr Target kTargets[] = {
    {"json", Json},         {"bucket", Bucket}, {"archive", Archive},
    {"snapshot", Snapshot}, {"answer", Answer}, {"ghost", Ghost},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets)
        if (name == target.name) return &target;
    return nullptr;
}

}  // namespace fuzz
