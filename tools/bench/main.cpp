// pellomar-bench: plays named scenes of the real game on the rig and prints what they cost in real time and
// memory, as a table. The game runs on its virtual clock, so the scenes are the same from run to run; only
// the machine's time is measured. Drawing, when a scene draws, goes to the offscreen context at 540 x 960, or
// for the window scenes to the game's own window (on a virtual display when there is none).

#include "backend/cache/ResponseObjectHandler.h"
#include "backend/cache/ServerCache.h"
#include "backend/server/Server.h"
#include "desktop/gl/GlBackend.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Globule.h"
#include "game/foam/Weapon.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/data/Json.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Log.h"
#include "support/GameRig.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tools {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(p * double(samples.size() - 1) + 0.5))];
}

// Resident memory now, and the process's peak, in megabytes.
double ResidentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
// Processor time of every thread of the process so far, the rasteriser's included, in milliseconds: on a
// machine that others share it varies less than the time that passes.
double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

struct Row {
    std::string scene, figure;
    double value;
    std::string unit, target;
};

class Bench {
public:
    /// `shot`: where race-draw writes its seeded frame as a PNG; nowhere when empty.
    Bench(uint64_t seed, std::string shot) : m_seed(seed), m_shot(std::move(shot)) {}

    // A fresh install on a folder of its own.
    /// A fresh install on a folder of its own; in the game's window, uncapped, when asked.
    std::unique_ptr<test::GameRig> Launch(bool window = false) {
        const auto home = std::filesystem::temp_directory_path() / fmt::format("pellomar-bench-{}", ::getpid());
        std::filesystem::remove_all(home);
        return std::make_unique<test::GameRig>(test::GameRigOptions{.home = home, .seed = m_seed, .window = window});
    }

    // Plays from the start until a race is on past the tutorial, whose foam is of its own kind: the pilot
    // races the tutorial, collects, starts the next level, and its countdown ends.
    static bool ReachRace(test::GameRig& rig, double limit = 120) {
        rig.SetAutoplay(true);
        bool started = false, ticked = false;
        GameplayEvents::CountdownFinishedEvent.Add(&started, [&started] {
            const LevelManager* levels = LevelManager::Existing();
            started = levels && levels->LastLoadedLevel() >= 1;
        });
        for (double t = 0; t < limit && !started; t += 0.25) {
            rig.Wait(0.25);
            // The pilot's finger is the only one: it lifts for the taps through the consent pop-up and the
            // screens between the races, one control at a time (the tick box only once).
            const eng::Value state(rig.State());
            const eng::List* controls = state["controls"].AsList();
            auto shows = [controls](const char* name) {
                return controls && std::find(controls->begin(), controls->end(), eng::Value(name)) != controls->end();
            };
            for (const char* name : {"TickBox", "Agree", "Dismiss", "Collect", "StartRace"}) {
                if (!shows(name) || (name == std::string_view("TickBox") && ticked)) continue;
                ticked = ticked || name == std::string_view("TickBox");
                rig.SetAutoplay(false);
                rig.Release();
                rig.Frame();
                rig.Tap(name);
                rig.Frame();
                rig.SetAutoplay(true);
                break;
            }
        }
        GameplayEvents::CountdownFinishedEvent.RemoveKey(&started);
        return started && Level::Instance() && Level::Instance()->GetPlayer();
    }

    // Piles `count` globules ahead of the runner, as a long spray leaves them, and lets them settle.
    static void PileFoam(test::GameRig& rig, int count) {
        CharacterPlayer* runner = Level::Instance()->GetPlayer();
        Weapon* gun = runner && runner->GetCharacter() ? runner->GetCharacter()->GetWeapon() : nullptr;
        if (!gun) return;
        const eng::Vec3 at = runner->Owner().Position();
        for (int i = 0; i < count; ++i) {
            const float lane = float(i % 5) * 0.45f - 0.9f;
            gun->InstantiateGlobule(at + eng::Vec3(lane, 0.6f + float((i / 5) % 8) * 0.5f, 3 + float(i / 40) * 0.9f));
        }
        rig.Wait(1);
    }

    // Frame times of `frames` frames with the finger down (the jet on) and a tank that never empties.
    /// With `presents`, also how long each frame took to be shown in the window.
    static std::vector<double> TimeFrames(test::GameRig& rig, int frames, bool draw,
                                          std::vector<double>* presents = nullptr) {
        if (auto* render = eng::RenderSystem::Get()) render->SetDrawEveryFrame(draw);
        rig.SetAutoplay(false);
        rig.Press({test::GameRig::WIDTH / 2, test::GameRig::HEIGHT * 0.45f});
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            FoamManager::Set(FoamManager::MaxFoam(), FoamManager::MaxFoam());
            const auto start = Clock::now();
            rig.Frame();
            times.push_back(MillisecondsSince(start));
            if (presents) presents->push_back(rig.LastPresentMs());
        }
        rig.Release();
        if (auto* render = eng::RenderSystem::Get()) render->SetDrawEveryFrame(rig.InWindow());
        return times;
    }

    void Run(const std::string& scene) {
        if (scene == "launch") return LaunchScene();
        if (scene == "race-draw") return RaceScene(400, true, "race-draw", "< 8 ms", "< 12 ms");
        if (scene == "logic-500") return RaceScene(500, false, "logic-500", "< 1 ms", "");
        if (scene == "logic-2000") return RaceScene(2000, false, "logic-2000", "<= 5 x logic-500", "");
        if (scene == "level-change") return LevelChangeScene();
        if (scene == "memory") return MemoryScene(false);
        if (scene == "driver") return DriverScene();
        if (scene == "parse") return ParseScene();
        if (scene == "window") return WindowScene();
        if (scene == "window-races") return MemoryScene(true);
        std::fprintf(stderr, "no scene named %s\n", scene.c_str());
    }

    static void PrintHeader() {
        std::printf("%-14s %-26s %12s  %-6s %s\n", "scene", "figure", "value", "unit", "target");
    }
    void PrintRows() const {
        for (const Row& r : m_rows)
            std::printf("%-14s %-26s %12.3f  %-6s %s\n", r.scene.c_str(), r.figure.c_str(), r.value, r.unit.c_str(),
                        r.target.c_str());
    }

private:
    void LaunchScene() {
        const auto start = Clock::now();
        auto rig = Launch();
        if (auto* render = eng::RenderSystem::Get()) render->SetDrawEveryFrame(true);
        rig->Frame();
        m_rows.push_back({"launch", "first frame drawn", MillisecondsSince(start), "ms", "< 400 ms"});
    }

    void RaceScene(int globules, bool draw, const char* name, const char* medianTarget, const char* tailTarget) {
        auto rig = Launch();
        if (!ReachRace(*rig)) return Failed(name, "no race was reached");
        PileFoam(*rig, globules);
        const int live = Globule::Count();
        TimeFrames(*rig, 30, draw);  // warm caches and buffers
        if (draw && !m_shot.empty()) {
            // The same seeded frame every run, before the timed ones move the race on: pictures to compare.
            if (auto failed = rig->Shot(m_shot)) std::fprintf(stderr, "no picture: %s\n", failed->c_str());
        }
        const double cpuBefore = CpuMilliseconds();
        std::vector<double> times = TimeFrames(*rig, 300, draw);
        const double cpuPerFrame = (CpuMilliseconds() - cpuBefore) / double(times.size());
        m_rows.push_back(
            {name, fmt::format("median frame ({} globules)", live), Percentile(times, 0.5), "ms", medianTarget});
        m_rows.push_back({name, "99th percentile frame", Percentile(times, 0.99), "ms", tailTarget});
        m_rows.push_back({name, "processor time per frame", cpuPerFrame, "ms", ""});
        if (draw) {
            // What the last frame handed the rasteriser: counts that do not vary with the machine's load.
            auto* gl = dynamic_cast<desktop::GlBackend*>(&eng::RenderSystem::Get()->Backend());
            if (gl) {
                m_rows.push_back({name, "triangles per frame", double(gl->LastStats().triangles), "", ""});
                m_rows.push_back({name, "draw calls per frame", double(gl->LastStats().drawCalls), "", ""});
                m_rows.push_back(
                    {name, "renderers hidden per frame", double(eng::RenderSystem::Get()->LastHidden()), "", ""});
            }
        }
        m_rows.push_back({name, "peak memory", PeakMb(), "MB", draw ? "< 150 MB" : ""});
    }

    void LevelChangeScene() {
        auto rig = Launch();
        if (!ReachRace(*rig)) return Failed("level-change", "no race was reached");
        bool generated = false;
        LevelManager::LevelGenerated.Add(this, [&generated] { generated = true; });
        std::vector<double> times;
        for (int i = 0; i < 10; ++i) {
            generated = false;
            const auto start = Clock::now();
            LevelManager::Instance()->ResetLevel();
            while (!generated && rig->IsRunning()) rig->Frame();
            times.push_back(MillisecondsSince(start));
            rig->Wait(0.5);
        }
        LevelManager::LevelGenerated.RemoveKey(this);
        m_rows.push_back({"level-change", "median level load", Percentile(times, 0.5), "ms", "< 100 ms"});
        m_rows.push_back({"level-change", "slowest level load", Percentile(times, 1.0), "ms", ""});
    }

    // Races again and again: each a level load, the countdown and a few seconds of spraying and climbing; in
    // the game's window, drawn, when asked.
    void MemoryScene(bool window) {
        const char* name = window ? "window-races" : "memory";
        std::unique_ptr<test::GameRig> rig;
        try {
            rig = Launch(window);
        } catch (const std::exception& e) {
            return Failed(name, e.what());
        }
        if (!ReachRace(*rig)) return Failed(name, "no race was reached");
        double after10 = 0;
        for (int race = 1; race <= 100; ++race) {
            LevelManager::Instance()->ResetLevel();
            ReachRace(*rig, 30);
            rig->Wait(4);
            if (race == 10) after10 = ResidentMb();
        }
        const double after100 = ResidentMb();
        m_rows.push_back({name, "resident after 10 races", after10, "MB", ""});
        m_rows.push_back({name, "resident after 100 races", after100, "MB", ""});
        m_rows.push_back({name, "growth from 10 to 100", after100 - after10, "MB", "< 5 MB"});
        if (window) m_rows.push_back({name, "peak memory", PeakMb(), "MB", "< 120 MB"});
    }

    void DriverScene() {
        auto rig = Launch();
        rig->SetAutoplay(true);
        const auto start = Clock::now();
        const double played = 120;
        rig->Wait(played);
        const double real = MillisecondsSince(start) / 1000.0;
        m_rows.push_back({"driver", "game seconds per second", played / real, "x", ">= 30 x"});
    }

    // Backend answers of 25,000 and 50,000 product records (some 5 and 10 MB): the body and its inner answer
    // decoded, then the records read into an object cache, as the backend client does.
    void ParseScene() {
        auto rig = Launch();
        backend::Server::RegisterStandardObjectTypes();
        double half = 0;
        for (const int objects : {25000, 50000}) {
            const std::string body = ProductAnswer(objects);
            std::vector<double> times;
            int hits = 0;
            for (int run = 0; run < 5; ++run) {
                backend::ServerCache cache(nullptr);
                const auto start = Clock::now();
                auto outer = eng::Json::Decode(body);
                auto answer = eng::Json::Decode(outer ? (*outer)["response"].GetString() : std::string());
                const eng::Table* found = answer ? (*answer)["resources"].AsTable() : nullptr;
                if (!found) return Failed("parse", "the answer does not decode");
                backend::ResponseObjectHandler parsed(*found, cache);
                times.push_back(MillisecondsSince(start));
                hits = parsed.GetNumHitIDs();
            }
            const double median = Percentile(times, 0.5);
            m_rows.push_back({"parse", fmt::format("{} records, {:.1f} MB: median", hits, double(body.size()) / 1e6),
                              median, "ms", objects == 50000 ? "linear in its size" : ""});
            if (objects == 25000) half = median;
            if (objects == 50000 && half > 0)
                m_rows.push_back({"parse", "twice the answer: time", median / half, "x", "2 x"});
        }
    }

    // The body of a backend answer of `objects` product records, as it comes over the wire: its inner answer is
    // JSON text in a JSON string, so escaped.
    static std::string ProductAnswer(int objects) {
        std::string resources = R"({"hits":{)";
        std::string order = "[";
        for (int i = 0; i < objects; ++i) {
            const std::string id = fmt::format("product_{:05}", i);
            resources +=
                fmt::format(R"({}"{}":{{"object_id":"{}","object_type":"product","updated_on":{},"code":"coins_{}",)"
                            R"("name":"A bag of {} coins","active":true,"order":{}}})",
                            i ? "," : "", id, id, 1767225600000 + i, i, i * 10, i);
            order += fmt::format(R"({}"{}")", i ? "," : "", id);
        }
        resources += "},\"order\":" + order + "]}";
        const std::string inner =
            R"({"status":{"code":200,"message":"OK"},"time":1767225600000,"resources":)" + resources + "}";
        return eng::Json::Encode(eng::Value(eng::Table{{"response", inner}})).value_or("");
    }

    // The game's own window, as a player opens it, with the frame cap lifted: its first frame, its memory at
    // the start screen and in a race with 400 globules, and the race's frames with the finger held.
    void WindowScene() {
        const auto start = Clock::now();
        std::unique_ptr<test::GameRig> rig;
        try {
            rig = Launch(true);
        } catch (const std::exception& e) {
            return Failed("window", e.what());
        }
        rig->Frame();
        m_rows.push_back({"window", "first frame shown", MillisecondsSince(start), "ms", "< 400 ms"});
        rig->Wait(3);
        m_rows.push_back({"window", "peak memory, start screen", PeakMb(), "MB", "<= 100 MB"});
        if (!ReachRace(*rig)) return Failed("window", "no race was reached");
        PileFoam(*rig, 400);
        const int live = Globule::Count();
        TimeFrames(*rig, 30, true);
        if (!m_shot.empty()) {
            if (auto failed = rig->Shot(m_shot)) std::fprintf(stderr, "no picture: %s\n", failed->c_str());
        }
        std::vector<double> presents;
        std::vector<double> times = TimeFrames(*rig, 300, true, &presents);
        m_rows.push_back(
            {"window", fmt::format("median frame ({} globules)", live), Percentile(times, 0.5), "ms", "< 8 ms"});
        m_rows.push_back({"window", "of which showing it, median", Percentile(presents, 0.5), "ms", ""});
        m_rows.push_back({"window", "99th percentile frame", Percentile(times, 0.99), "ms", "< 12 ms"});
        m_rows.push_back({"window", "peak memory, race", PeakMb(), "MB", "< 120 MB"});
    }

    void Failed(const char* scene, const std::string& why) { m_rows.push_back({scene, why, 0, "", ""}); }

    uint64_t m_seed;
    std::string m_shot;
    std::vector<Row> m_rows;
};

// The window scenes need a display: where there is none, a virtual one of a portrait phone's size is started
// for them. Its process id, or 0 when there was a display already or none could be started.
pid_t StartVirtualDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return 0;
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        if (int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes its display's number once it takes connections.
    std::string number;
    char c = 0;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (pid <= 0) return 0;
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "no display, and Xvfb could not be started\n");
        return 0;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    CLI::App cli{"Times named scenes of the game and prints a table"};
    std::vector<std::string> scenes;
    uint64_t seed = 1;
    cli.add_option("scenes", scenes,
                   "launch, race-draw, logic-500, logic-2000, level-change, memory, driver, parse, window, "
                   "window-races (all by default)");
    cli.add_option("--seed", seed, "seed of every random number");
    std::string shot;
    cli.add_option("--shot", shot, "race-draw and window write the frame before the timed ones to this PNG");
    CLI11_PARSE(cli, argc, argv);
    if (scenes.empty())
        scenes = {"launch", "race-draw", "logic-500", "logic-2000",  "level-change",
                  "memory", "driver",    "window",    "window-races"};
    const bool windowed =
        std::any_of(scenes.begin(), scenes.end(), [](const std::string& s) { return s.starts_with("window"); });
    const pid_t display = windowed ? tools::StartVirtualDisplay() : 0;
    eng::Log::SetQuiet(true);
    tools::Bench::PrintHeader();
    std::fflush(stdout);
    // Each scene in a process of its own, so that one's memory and caches do not colour the next's figures; a
    // single scene runs in this one, where a profiler or heaptrack sees it.
    if (scenes.size() == 1) {
        tools::Bench bench(seed, shot);
        bench.Run(scenes[0]);
        bench.PrintRows();
        std::fflush(stdout);
        scenes.clear();
    }
    for (const std::string& scene : scenes) {
        const pid_t child = fork();
        if (child == 0) {
            tools::Bench bench(seed, shot);
            bench.Run(scene);
            bench.PrintRows();
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("%-14s did not finish\n", scene.c_str());
    }
    if (display > 0) {
        kill(display, SIGTERM);
        waitpid(display, nullptr, 0);
    }
    return 0;
}
