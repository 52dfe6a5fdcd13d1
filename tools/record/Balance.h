#pragma once

#include <cstdint>

namespace tools {

/// Measures the game's balance with the pilot on default settings and prints it as tables: each level raced
/// by doing nothing, by a middling and a careful pilot and by a careful one with foam upgrades; then a
/// middling player's campaign from a fresh install, race by race, with the coins it earns, when each upgrade
/// would be affordable and the pop-ups it is offered. Answers the number of rules of thumb the figures break.
int PrintBalance(uint64_t seed, int campaignRaces);

}  // namespace tools
