// pellomar-levelcheck: reads level files with the game's own loader and fails on the first mistake in each, naming
// the file and the field, so that a bad level stops the build instead of a race. With --list it also checks that
// every level of the packaged level list has its file.

#include "game/level/LevelFile.h"
#include "platform/data/Json.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

std::optional<eng::Value> ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::Json::Decode(text);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Checks level files with the game's loader"};
    std::vector<fs::path> files;
    fs::path list;
    cli.add_option("files", files, "level files, each named after its level's client id")->required();
    cli.add_option("--list", list, "the packaged level list, whose every level needs a file");
    CLI11_PARSE(cli, argc, argv);

    int mistakes = 0;
    std::set<std::string> ids;
    for (const fs::path& file : files) {
        const std::string id = file.stem().string();
        ids.insert(id);
        const auto json = ReadJson(file);
        std::string error;
        if (!json)
            error = "levels/" + id + ".json: (top): is not JSON";
        else if (LevelFile::Read(*json, id, error))
            continue;
        std::fprintf(stderr, "%s\n", error.c_str());
        ++mistakes;
    }
    if (!list.empty()) {
        const auto json = ReadJson(list);
        const eng::List* levels = json ? (*json)["levels"].AsList() : nullptr;
        if (!levels) {
            std::fprintf(stderr, "%s: levels: must be a list of level records\n", list.filename().c_str());
            ++mistakes;
        } else {
            for (size_t i = 0; i < levels->size(); ++i) {
                const std::string id = (*levels)[i]["client_id"].GetString();
                if (ids.count(id)) continue;
                std::fprintf(stderr, "%s: levels[%zu].client_id: no level file levels/%s.json\n",
                             list.filename().c_str(), i, id.c_str());
                ++mistakes;
            }
        }
    }
    return mistakes ? 1 : 0;
}
