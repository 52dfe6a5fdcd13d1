#pragma once

#include "kit/cosmetics/CosmeticData.h"

#include <string>
#include <vector>

namespace content::characters {

/// The six characters, the default first: each with its own shape, foam colour and picture.
std::vector<kit::CosmeticRef> Cosmetics();
/// The template of a character's model by its place in the list (the rival wears the second).
std::string Template(size_t index);
/// The characters' model templates.
void Register();

}  // namespace content::characters
