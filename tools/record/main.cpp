// pellomar-record: the pilot races the game from a fresh install up to a level and records its run there as
// one more recorded rival run of that level.

#include "RunRecorder.h"

#include "game/pilot/Pilot.h"
#include "platform/data/Value.h"
#include "platform/scene/Object.h"
#include "support/GameRig.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    CLI::App cli{"Records a rival run of a level, raced by the pilot"};
    std::string level;
    float skill = 1;
    uint64_t seed = 1;
    double limit = 600;
    cli.add_option("--level", level, "client id of the level to record")->required();
    cli.add_option("--skill", skill, "the pilot's skill, 0 clumsy to 1 careful")->check(CLI::Range(0.0f, 1.0f));
    cli.add_option("--seed", seed, "seed of every random number");
    cli.add_option("--limit", limit, "seconds of play before giving up");
    CLI11_PARSE(cli, argc, argv);

    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("pellomar-record-" + level);
    std::filesystem::remove_all(home);
    auto rig = std::make_unique<test::GameRig>(test::GameRigOptions{.home = home, .seed = seed});
    auto& recorder = eng::Object::Create("RunRecorder").Add<tools::RunRecorder>();
    recorder.Owner().KeepAcrossScenes();
    recorder.m_levelId = level;
    rig->SetAutoplay(true);
    // The game installs its careful pilot as it starts; this one takes over.
    rig->Wait(1);
    Pilot::Install(skill);

    // Levels come in order: race each, collect and start the next, until the one to record is done.
    for (double played = 0; played < limit && !recorder.Done(); played += 0.5) {
        rig->Wait(0.5);
        if (int(played * 2) % 20 == 0) {
            eng::Table state = rig->State();
            const eng::Value& p = state["runner"]["position"];
            std::fprintf(stderr, "%.0f s: %s %s at z %.1f y %.1f scale %.2f\n", played,
                         state["levelId"].GetString().c_str(), state["runner"]["state"].GetString().c_str(),
                         p[2].GetFloat(), p[1].GetFloat(), state["timeScale"].GetFloat());
        }
        // Only controls that show now: a tap elsewhere would land on the race's own buttons.
        eng::Table state = rig->State();
        if (const eng::List* controls = state["controls"].AsList())
            for (const eng::Value& c : *controls)
                if (c.GetString() == "Collect" || c.GetString() == "StartRace") rig->Tap(c.GetString());
    }
    const bool done = recorder.Done();
    for (const std::string& e : rig->Errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
    rig.reset();
    std::filesystem::remove_all(home);
    if (!done) {
        std::fprintf(stderr, "no run of %s was recorded within %.0f s\n", level.c_str(), limit);
        return 1;
    }
    std::printf("recorded a run of %s\n", level.c_str());
    return 0;
}
