// pellomar-drive: plays the game without a display, one command a line on standard input, one line of JSON
// for each on standard output; the game's log goes to standard error.

#include "Driver.h"
#include "desktop/storage/HostFiles.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli{"Plays Pellomar from commands on standard input"};
    std::string home;
    uint64_t seed = 1;
    int64_t epochMs = 1767225600000;
    std::string scene;
    cli.add_option("--home", home, "holds config/, data/ and cache/ of this run")->required();
    cli.add_option("--seed", seed, "seed of every random number");
    cli.add_option("--epoch-ms", epochMs, "the wall clock at start, UTC milliseconds");
    cli.add_option("--scene", scene, "a packaged scene to start from instead of the game's first (\"DemoScene\")");
    CLI11_PARSE(cli, argc, argv);

    try {
        test::GameRig rig({.home = home, .seed = seed, .epochMs = epochMs, .firstScene = scene});
        tools::Driver driver(rig);
        std::string line;
        while (!driver.Done() && std::getline(std::cin, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::cout << driver.Handle(line) << std::endl;
        }
        return 0;
    } catch (const desktop::StartError& e) {
        std::fprintf(stderr, "pellomar-drive: %s\n", e.what());
        return e.Status();
    }
}
