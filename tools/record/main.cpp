// pellomar-record: the pilot races a level at a chosen skill and its run becomes one more recorded rival run of
// that level. With --all it records every level's four runs again, from a clumsy one with a fall to an expert.

#include "Balance.h"
#include "CampaignPlayer.h"
#include "RunRecorder.h"

#include "desktop/storage/HostFiles.h"
#include "game/race/GameUpgrades.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/data/Json.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"
#include "platform/storage/Resources.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

/// The four runs of every level, slowest first: the rival picks among the slower two after a lost race and
/// among the faster two after a win.
struct Take {
    float skill;
    bool fallOnce;
};
constexpr Take kTakes[] = {{0.2f, true}, {0.45f, false}, {0.75f, false}, {1.0f, false}};
constexpr size_t kTakesPerRun = 3;

/// Positions to the millimetre and rotations to four places: finer than that is noise of the physics, and it
/// keeps the committed files small and their differences readable.
void Round(eng::Value& value, double unit) {
    if (eng::Table* table = value.AsTable()) {
        for (auto& [key, v] : *table) Round(v, key == "rotation" ? 0.0001 : unit);
    } else if (eng::List* list = value.AsList()) {
        for (eng::Value& v : *list) Round(v, unit);
    } else if (value.IsNumber() && !value.IsInteger()) {
        value = eng::Value(std::nearbyint(value.GetDouble() / unit) * unit);  // halves to even
    }
}

std::optional<eng::Value> ReadRun(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::Json::Decode(text);
}

/// Reading gives back single-precision numbers: the rounding is done again on the way out.
bool WriteRun(eng::Value run, const fs::path& path) {
    Round(run, 0.001);
    const auto out = eng::Json::Encode(run);
    if (!out) return false;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *out;
    return true;
}

bool RoundFile(const fs::path& path) {
    auto run = ReadRun(path);
    return run && WriteRun(std::move(*run), path);
}

/// Keeps the run of median time among several takes of one skill as run `n` of the level: a single take's luck
/// (a lucky bounce, an unlucky spray) would make the rival faster or slower than that skill plays.
bool KeepMedian(const fs::path& folder, const std::string& level, std::vector<std::string> takes, int n) {
    if (takes.empty()) return false;
    auto seconds = [&](const std::string& name) {
        const auto run = ReadRun(folder / (name + ".bytes"));
        return run ? (*run)["m_recordingTime"].GetDouble() : 1e9;
    };
    std::sort(takes.begin(), takes.end(), [&](const auto& a, const auto& b) { return seconds(a) < seconds(b); });
    const std::string keep = takes[takes.size() / 2];
    auto run = ReadRun(folder / (keep + ".bytes"));
    for (const std::string& t : takes) fs::remove(folder / (t + ".bytes"));
    if (!run) return false;
    const std::string name = kit::GhostManager::GhostFileName(level, n);
    (*run->AsTable())["m_fileName"] = eng::Value(name);
    return WriteRun(*run, folder / (name + ".bytes"));
}

/// Races one level from a fresh install and writes its run; the run's file, or nothing.
std::optional<std::string> Record(const std::string& level, Take take, uint64_t seed, double limit) {
    const test::TempFolder home("pellomar-record-" + level);
    std::optional<std::string> written;
    {
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        tools::CampaignPlayer player(rig, {.skill = take.skill, .fallOnce = take.fallOnce});
        const std::vector<std::string> order = tools::CampaignPlayer::LevelOrder();
        const auto at = std::find(order.begin(), order.end(), level);
        if (at == order.end()) {
            std::fprintf(stderr, "%s is not in the level list\n", level.c_str());
            return std::nullopt;
        }
        auto& recorder = eng::Object::Create("RunRecorder").Add<tools::RunRecorder>();
        recorder.Owner().KeepAcrossScenes();
        recorder.m_levelId = level;
        player.JumpTo(int(at - order.begin()));
        const tools::CampaignPlayer::Race race = player.PlayRace(limit);
        for (const std::string& e : rig.Errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
        if (!recorder.Done()) {
            std::fprintf(stderr, "no run of %s was recorded within %.0f s\n", level.c_str(), limit);
        } else if (take.fallOnce && race.deaths == 0) {
            std::fprintf(stderr, "the clumsy run of %s never fell: the level has nothing that kills\n", level.c_str());
            fs::remove(eng::Resources::Root() / "GhostData" / (recorder.FileName() + ".bytes"));
        } else if (!RoundFile(eng::Resources::Root() / "GhostData" / (recorder.FileName() + ".bytes"))) {
            std::fprintf(stderr, "the run of %s could not be read back\n", level.c_str());
        } else {
            std::printf("%s at skill %.2f: %.1f s, %d deaths -> %s\n", level.c_str(), take.skill, race.seconds,
                        race.deaths, recorder.FileName().c_str());
            written = recorder.FileName();
        }
    }
    return written;
}

/// Races one level without recording and says how it went: for trying a level while it is being made.
bool Trial(const std::string& level, tools::CampaignPlayer::Options options, int foamUpgrades, uint64_t seed,
           double limit, const std::vector<double>& shotTimes, const fs::path& shotFile) {
    const test::TempFolder home("pellomar-trial-" + level);
    bool won = false;
    {
        test::GameRig rig(test::GameRigOptions{.home = home.Path(), .seed = seed});
        size_t next = 0;
        options.whileRacing = [&](double raced) {
            if (next >= shotTimes.size() || raced < shotTimes[next]) return;
            fs::path file = shotFile;
            file.replace_filename(shotFile.stem().string() + "_" + std::to_string(next) +
                                  shotFile.extension().string());
            if (auto error = rig.Shot(file)) std::fprintf(stderr, "no picture: %s\n", error->c_str());
            ++next;
        };
        tools::CampaignPlayer player(rig, options);
        for (int i = 0; i < foamUpgrades; ++i) kit::UpgradeManager::Instance()->Upgrade(GameUpgrades::FOAM, true);
        const std::vector<std::string> order = tools::CampaignPlayer::LevelOrder();
        const auto at = std::find(order.begin(), order.end(), level);
        if (at == order.end()) return false;
        player.JumpTo(int(at - order.begin()));
        const tools::CampaignPlayer::Race race = player.PlayRace(limit);
        std::printf("%s skill %.2f%s: %s in %.1f s, %d deaths, x%.2f, coins %lld -> %lld\n", level.c_str(),
                    options.skill,
                    options.idle           ? " idle"
                    : options.idleOnStairs ? " idle on the staircase"
                                           : "",
                    race.finished ? (race.won ? "won" : "lost") : "unfinished", race.seconds, race.deaths,
                    race.multiplier, (long long)race.coinsBefore, (long long)race.coinsAfter);
        if (!race.deathsAt.empty()) {
            std::printf("  deaths at z:");
            for (float z : race.deathsAt) std::printf(" %.0f", z);
            std::printf("\n");
        }
        for (const std::string& e : rig.Errors()) std::printf("  error: %s\n", e.c_str());
        won = race.won;
    }
    return won;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Records rival runs of levels, raced by the pilot"};
    std::string level;
    Take take{1, false};
    uint64_t seed = 1;
    double limit = 240;
    bool all = false, trial = false, idle = false, idleOnStairs = false, balance = false;
    int races = 40, jobs = 1, foamUpgrades = 0;
    std::vector<std::string> seedList;
    std::vector<double> shotTimes;
    fs::path shotFile = "race.png";
    cli.add_option("--level", level, "client id of the level to record");
    cli.add_flag("--all", all, "record every level's four runs again (with --level, that level's), replacing them");
    cli.add_option("--skill", take.skill, "the pilot's skill, 0 clumsy to 1 careful")->check(CLI::Range(0.0f, 1.0f));
    cli.add_flag("--fall-once", take.fallOnce, "keep the finger off until the runner's first death");
    cli.add_flag("--balance", balance, "measure the balance with the pilot and print it as tables");
    cli.add_option("--races", races, "with --balance: races of the middling campaign");
    cli.add_option("--seeds", seedList, "with --balance: the seeds to measure, each a number or a range such as 1-10");
    cli.add_option("--jobs", jobs, "with --balance: seeds measured at once, each in a process of its own")
        ->check(CLI::Range(1, 16));
    cli.add_flag("--trial", trial, "race the level and say how it went, without recording");
    cli.add_flag("--idle", idle, "with --trial: no finger at all");
    cli.add_flag("--idle-on-stairs", idleOnStairs, "with --trial: no finger once the staircase begins");
    cli.add_option("--foam-upgrades", foamUpgrades, "with --trial: levels of foam bought before the race");
    cli.add_option("--shot-at", shotTimes, "with --trial: seconds into the race to take a picture at");
    cli.add_option("--shot", shotFile, "with --trial: where the pictures go, numbered after their name");
    cli.add_option("--seed", seed, "seed of every random number");
    cli.add_option("--limit", limit, "seconds of racing before giving up");
    CLI11_PARSE(cli, argc, argv);
    // Every run has folders of its own, so runs side by side leave each other alone; a start that still fails
    // (no temporary folder to write in) says so in one line.
    try {
        if (balance) {
            std::vector<uint64_t> seeds;
            for (const std::string& item : seedList) {
                unsigned long long first = 0, last = 0;
                char dash = 0;
                const int read = std::sscanf(item.c_str(), "%llu%c%llu", &first, &dash, &last);
                if (read == 1) last = first;
                if ((read != 1 && (read != 3 || dash != '-')) || last < first || last - first > 1000) {
                    std::fprintf(stderr, "--seeds: %s is neither a number nor a range such as 1-10\n", item.c_str());
                    return 2;
                }
                for (unsigned long long s = first; s <= last; ++s) seeds.push_back(s);
            }
            if (seeds.empty()) seeds.push_back(seed);
            return tools::PrintBalance(seeds, races, jobs) ? 1 : 0;
        }
        if (!all && level.empty()) {
            std::fprintf(stderr, "give --level, --all, or both to record one level's four runs again\n");
            return 2;
        }
        if (trial)
            return Trial(level,
                         {.skill = take.skill, .idle = idle, .fallOnce = take.fallOnce, .idleOnStairs = idleOnStairs},
                         foamUpgrades, seed, limit, shotTimes, shotFile)
                       ? 0
                       : 1;
        if (!all) return Record(level, take, seed, limit) ? 0 : 1;

        // Every level but the first (the tutorial races no rival), each from its slowest run to its fastest.
        std::vector<std::string> order;
        fs::path folder;
        {
            const test::TempFolder home("pellomar-record-list");
            test::GameRig rig(test::GameRigOptions{.home = home.Path()});
            order = tools::CampaignPlayer::LevelOrder();
            folder = eng::Resources::Root() / "GhostData";
            rig.Quit();
        }
        int failed = 0;
        for (size_t i = 1; i < order.size(); ++i) {
            if (!level.empty() && order[i] != level) continue;
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(folder, ec))
                if (entry.path().filename().string().starts_with("Track_l" + order[i] + "_g")) fs::remove(entry.path());
            for (int n = 0; n < int(std::size(kTakes)); ++n) {
                // Another seed changes the foam's spread and the staircase's bounces, not the level.
                std::vector<std::string> takes;
                for (uint64_t s = seed; s < seed + 6 && takes.size() < kTakesPerRun; ++s)
                    if (auto file = Record(order[i], kTakes[n], s, limit)) takes.push_back(*file);
                failed += KeepMedian(folder, order[i], takes, n) ? 0 : 1;
            }
        }
        if (failed) std::fprintf(stderr, "%d runs could not be recorded\n", failed);
        return failed ? 1 : 0;
    } catch (const desktop::StartError& e) {
        std::fprintf(stderr, "pellomar-record: %s\n", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "pellomar-record: %s\n", e.what());
        return 2;
    }
}
