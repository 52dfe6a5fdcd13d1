#pragma once

namespace eng {
class Object;
}

namespace content {

/// Gives a toy model its named states (idle, run, climb, jump, fall, land, celebrate) as poses of its limbs.
void AddRacerAnimations(eng::Object& model);

}  // namespace content
