// Replays every kept fuzz input through its target: the inputs the fuzzers found interesting or failing,
// and the packaged files that are the readers' everyday diet.
#include "fuzz/FuzzTargets.h"

#include "platform/scene/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzFixtures : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { eng::Log::SetQuiet(true); }
    void TearDown() override { eng::Log::SetQuiet(false); }
};

TEST_P(FuzzFixtures, EveryKeptInputIsSurvived) {
    const fuzz::Target* target = fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    auto files = FilesUnder(fs::path(PELLOMAR_FUZZ_FIXTURES) / target->name);
    ASSERT_FALSE(files.empty()) << "no fixtures for " << target->name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        target->run(ReadAll(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzFixtures,
                         ::testing::Values("json", "bucket", "archive", "snapshot", "answer", "ghost"),
                         [](const auto& info) { return std::string(info.param); });

// Each fuzzer's dictionary is the one the record types and the packaged documents give today: a record key
// added since is in it too. `fuzz-seeds <assets> <folder> tests/fuzz/dictionaries` writes them anew.
TEST(FuzzFixtures, EveryDictionaryHoldsTheKeysOfTodaysRecords) {
    for (const fuzz::Target& target : fuzz::Targets()) {
        SCOPED_TRACE(target.name);
        const std::string kept = ReadAll(fs::path(PELLOMAR_FUZZ_DICTIONARIES) / (std::string(target.name) + ".dict"));
        EXPECT_EQ(kept, fuzz::Dictionary(target, PELLOMAR_ASSETS_FOLDER));
    }
}

// A sealed target's inside, sealed again, reads as the same file.
TEST(FuzzFixtures, ASealedInputOpensAndClosesAsItWas) {
    const fuzz::Target* snapshot = fuzz::FindTarget("snapshot");
    ASSERT_TRUE(snapshot && snapshot->unwrap && snapshot->wrap);
    int opened = 0;
    for (const fs::path& file : FilesUnder(fs::path(PELLOMAR_FUZZ_FIXTURES) / "snapshot")) {
        const std::string bytes = ReadAll(file);
        auto inner = snapshot->unwrap(bytes);
        if (!inner || inner->empty()) continue;  // a file of no record seals as none
        EXPECT_EQ(snapshot->unwrap(snapshot->wrap(*inner)), inner) << file.filename();
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

// The real files every reader meets: levels, settings and rival runs go through the JSON and run readers.
TEST(FuzzFixtures, PackagedFilesReadAsTheyAre) {
    const fuzz::Target* json = fuzz::FindTarget("json");
    const fuzz::Target* ghost = fuzz::FindTarget("ghost");
    int seen = 0;
    for (const fs::path& file : FilesUnder(PELLOMAR_ASSETS_FOLDER)) {
        if (file.extension() != ".json") continue;
        SCOPED_TRACE(file.string());
        std::string bytes = ReadAll(file);
        json->run(bytes);
        ghost->run(bytes);
        ++seen;
    }
    EXPECT_GT(seen, 3);
}

}  // namespace
