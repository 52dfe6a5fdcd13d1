// Writes the starting corpus of every fuzz target with the project's own writers, so that the fuzzers begin
// from well-formed records of each kind: `fuzz-seeds <assets> <folder> [<dictionaries>]` fills
// <folder>/<target>/, and with a third folder writes each target's dictionary there as <target>.dict.
#include "backend/cache/ServerCache.h"
#include "backend/cache/ValueArchive.h"
#include "backend/objects/ServerObjectFactory.h"
#include "backend/server/Server.h"
#include "core/utils/JsonSerializer.h"
#include "fuzz/FuzzTargets.h"
#include "kit/ghosts/GhostData.h"
#include "platform/data/Json.h"
#include "settings/document/GameSettingsRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Creates the target's folder when it is missing, since an ofstream makes no directories, and
// replaces a file of the same name, so a second run overwrites the seeds it writes again. Binary
// mode keeps the archive and snapshot bytes unchanged on platforms that translate line ends.
void Write(const fs::path& folder, const char* target, const char* name, const std::string& bytes) {
    fs::create_directories(folder / target);
    std::ofstream(folder / target / name, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A value with every kind, nested, as records carry them.
eng::Value Sample() {
    // The C++ type of each literal picks the kind that is stored, so the casts and suffixes
    // matter. 1 << 40 does not fit 32 bits and 1/3 is not exact in a float, so narrowing either
    // would change it, while 0.25 is exact in both widths.
    return eng::Table{{"name", "pellomar"},      {"count", int32_t(7)},
                      {"big", int64_t(1) << 40}, {"ratio", 0.25f},
                      {"exact", 1.0 / 3.0},      {"on", true},
                      {"nothing", eng::Value()}, {"list", eng::List{int32_t(1), "two", eng::Table{{"three", 3.5f}}}}};
}

}  // namespace

// Returns 2 on a wrong argument count, before anything is written. The seeds go from the simplest
// format to whole snapshots, and later ones reuse values built earlier.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: fuzz-seeds <assets folder> <output folder> [<dictionary folder>]\n");
        return 2;
    }
    const fs::path assets = argv[1];
    const fs::path out = argv[2];
    // The folder must exist before the streams open. Building a dictionary also reads the packaged
    // documents under the assets folder.
    if (argc == 4) {
        fs::create_directories(argv[3]);
        for (const fuzz::Target& target : fuzz::Targets())
            std::ofstream(fs::path(argv[3]) / (std::string(target.name) + ".dict"), std::ios::trunc)
                << fuzz::Dictionary(target, assets);
    }
    // Encoding gives no text for a non-finite number; the sample holds only finite ones, so the
    // result can be dereferenced at once.
    const std::string sample = *eng::Json::Encode(Sample());

    Write(out, "json", "sample.json", sample);
    Write(out, "json", "settings.json", ReadAll(assets / "Configs" / "GameSettings.json"));

    Write(out, "bucket", "plain.json", sample);
    // The second form of a bucket: the same sample as the plain seed, but gzipped into one string
    // under "data" and marked as compressed.
    eng::Table wrapped{
        {"version", "1.4.1"}, {"compressed", true}, {"data", core::Compression::CompressStringGZip(sample)}};
    Write(out, "bucket", "compressed.json", *eng::Json::Encode(eng::Value(std::move(wrapped))));

    Write(out, "archive", "sample.bin", backend::ValueArchive::Encode(Sample()));

    // Must come before the loop over the registered types below. In a run without a dictionary
    // folder, nothing earlier in this program has filled that table.
    backend::Server::RegisterStandardObjectTypes();
    backend::ServerCache cache(nullptr);
    auto document = std::make_shared<settings::GameSettings>();
    document->ParseResponse(
        eng::Table{
            {"object_id", "settings"}, {"object_type", "game"}, {"gameID", "pellomar"}, {"updated_on", int64_t(5)}},
        true);
    document->SetWriteToDisk();
    cache.SetObject("settings", document);
    // The record is built only after the document has been parsed, marked for disk and put into
    // the cache. EncodeCompressed is the counterpart of the DecodeCompressed call with which the
    // snapshot target starts.
    Write(out, "snapshot", "settings.bin", backend::ServerCache::EncodeCompressed(cache.BuildRecord()));

    eng::Value settings = *eng::Json::Decode(ReadAll(assets / "Configs" / "GameSettings.json"));
    // The layout for several objects: "hits" maps each id to its fields and "order" lists the ids.
    // The id "player-1" stands in three places, as key, as object_id and in the order, and has to
    // be changed in all of them together.
    eng::Table answer{
        {"hits",
         eng::Table{{"player-1",
                     eng::Table{{"object_id", "player-1"}, {"object_type", "player"}, {"updated_on", int64_t(3)}}}}},
        {"order", eng::List{"player-1"}},
        {"helper_objects", eng::Table{{"settings", settings}}},
        {"extra_data", eng::Table{{"creation_key", "k"}}}};
    Write(out, "answer", "player-and-settings.json", *eng::Json::Encode(eng::Value(std::move(answer))));

    // One object of every record type, as the backend sends it (its fields with their kinds), in an answer of
    // its own, in the one-object layout, and all together in one snapshot with a request saved for later.
    backend::ServerCache everything(nullptr);
    eng::Table allHits;
    eng::List allOrder;
    // A type named x gets the id "x-1" and the answers x.json and x-alone.json. Its fields are
    // also collected for the answer that holds every type, and the object itself goes into the
    // shared cache.
    for (const std::string& type : backend::ServerObjectFactory::RegisteredTypes()) {
        auto object = backend::ServerObjectFactory::CreateInstance(type);
        // A registered type for which the factory creates nothing gets no seed.
        if (!object) continue;
        const std::string id = type + "-1";
        eng::Table fields = object->GenerateHashTable(false);
        fields.Set("object_id", id);
        fields.Set("object_type", type);
        // The value needs more than 32 bits, so the cast keeps it a 64-bit integer.
        fields.Set("updated_on", int64_t(1767225600000));
        Write(out, "answer", (type + ".json").c_str(),
              *eng::Json::Encode(eng::Table{{"hits", eng::Table{{id, fields}}}, {"order", eng::List{id}}}));
        // The one-object layout has no "hits" or "order": the top-level object_id names the key
        // under which the fields stand.
        Write(out, "answer", (type + "-alone.json").c_str(),
              *eng::Json::Encode(eng::Table{{"object_id", id}, {id, fields}}));
        // The object reads back the table that was just written, so the snapshot carries the same
        // id, type and time as the answers do.
        object->ParseResponse(fields, true);
        object->SetWriteToDisk();
        everything.SetObject(id, object);
        allHits.Set(id, fields);
        allOrder.push_back(id);
    }
    Write(out, "answer", "every-type.json",
          *eng::Json::Encode(eng::Table{{"hits", allHits}, {"order", allOrder}, {"extra_data", eng::Table{}}}));
    // The saved request is put into the finished record by hand, because no request was made
    // through this cache. It has to be added before the two writes below so that both the snapshot
    // and the archive contain it.
    eng::Value record = everything.BuildRecord();
    record["localCache"]["saved_request_0"] = eng::Table{
        {"method", "PUT"},
        {"endpoint", "users"},
        {"uriObject", "player-1"},
        {"action", ""},
        {"requestHash", "h"},
        {"signedText", "s"},
        {"urlOverride", ""},
        {"utcOffset", int64_t(3600)},
        {"requestData",
         eng::Table{
             {"args", eng::Table{{"name", "x"}}}, {"time", int64_t(5)}, {"uri", "/users"}, {"argsString", "{}"}}},
        {"saveRequestOnExit", true},
        {"forceDoRequest", false}};
    Write(out, "snapshot", "every-type.bin", backend::ServerCache::EncodeCompressed(record));
    // The same record without the length and gzip stream that seal a snapshot file, which lets the
    // archive target start from a large record too.
    Write(out, "archive", "every-type.bin", backend::ValueArchive::Encode(record));

    // Only the first run that reads is used, and directory order is unspecified, so which one that
    // is may vary. If none reads, no ghost seed is written.
    for (const auto& entry : fs::directory_iterator(assets / "GhostData")) {
        auto run = kit::GhostData::FromJson(*eng::Json::Decode(ReadAll(entry.path())));
        if (!run) continue;
        // Keeps the seed small: 200 frames become 6. The minimum stops resize from padding a
        // shorter run, so 4 frames stay 4.
        run->m_frames.resize(std::min<size_t>(run->m_frames.size(), 6));
        Write(out, "ghost", "short-run.json", *eng::Json::Encode(run->ToJson()));
        break;
    }
    return 0;
}
