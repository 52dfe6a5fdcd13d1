// Writes the starting corpus of every fuzz target with the project's own writers, so that the fuzzers begin
// from well-formed records of each kind: `fuzz-seeds <folder>` fills <folder>/<target>/.
#include "backend/cache/ServerCache.h"
#include "backend/cache/ValueArchive.h"
#include "backend/server/Server.h"
#include "core/utils/JsonSerializer.h"
#include "kit/ghosts/GhostData.h"
#include "platform/data/Json.h"
#include "settings/document/GameSettingsRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& folder, const char* target, const char* name, const std::string& bytes) {
    fs::create_directories(folder / target);
    std::ofstream(folder / target / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A value with every kind, nested, as records carry them.
eng::Value Sample() {
    return eng::Table{{"name", "pellomar"},      {"count", int32_t(7)},
                      {"big", int64_t(1) << 40}, {"ratio", 0.25f},
                      {"exact", 1.0 / 3.0},      {"on", true},
                      {"nothing", eng::Value()}, {"list", eng::List{int32_t(1), "two", eng::Table{{"three", 3.5f}}}}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz-seeds <assets folder> <output folder>\n");
        return 2;
    }
    const fs::path assets = argv[1];
    const fs::path out = argv[2];
    const std::string sample = *eng::Json::Encode(Sample());

    Write(out, "json", "sample.json", sample);
    Write(out, "json", "settings.json", ReadAll(assets / "Configs" / "GameSettings.json"));

    Write(out, "bucket", "plain.json", sample);
    eng::Table wrapped{
        {"version", "1.4.1"}, {"compressed", true}, {"data", core::Compression::CompressStringGZip(sample)}};
    Write(out, "bucket", "compressed.json", *eng::Json::Encode(eng::Value(std::move(wrapped))));

    Write(out, "archive", "sample.bin", backend::ValueArchive::Encode(Sample()));

    backend::Server::RegisterStandardObjectTypes();
    backend::ServerCache cache(nullptr);
    auto document = std::make_shared<settings::GameSettings>();
    document->ParseResponse(
        eng::Table{
            {"object_id", "settings"}, {"object_type", "game"}, {"gameID", "pellomar"}, {"updated_on", int64_t(5)}},
        true);
    document->SetWriteToDisk();
    cache.SetObject("settings", document);
    Write(out, "snapshot", "settings.bin", backend::ServerCache::EncodeCompressed(cache.BuildRecord()));

    eng::Value settings = *eng::Json::Decode(ReadAll(assets / "Configs" / "GameSettings.json"));
    eng::Table answer{
        {"hits",
         eng::Table{{"player-1",
                     eng::Table{{"object_id", "player-1"}, {"object_type", "player"}, {"updated_on", int64_t(3)}}}}},
        {"order", eng::List{"player-1"}},
        {"helper_objects", eng::Table{{"settings", settings}}},
        {"extra_data", eng::Table{{"creation_key", "k"}}}};
    Write(out, "answer", "player-and-settings.json", *eng::Json::Encode(eng::Value(std::move(answer))));

    for (const auto& entry : fs::directory_iterator(assets / "GhostData")) {
        auto run = kit::GhostData::FromJson(*eng::Json::Decode(ReadAll(entry.path())));
        if (!run) continue;
        run->m_frames.resize(std::min<size_t>(run->m_frames.size(), 6));
        Write(out, "ghost", "short-run.json", *eng::Json::Encode(run->ToJson()));
        break;
    }
    return 0;
}
