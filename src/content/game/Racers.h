#pragma once

#include "kit/cosmetics/CosmeticData.h"

#include <vector>

namespace content {

/// The runner, the rival, the characters, their gun, the foam and the staircase step.
void RegisterRacers();
/// The characters as the cosmetic manager lists them, the default first.
std::vector<kit::CosmeticRef> GameCosmetics();

}  // namespace content
