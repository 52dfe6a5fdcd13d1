#pragma once

namespace app {

/// A small lit scene under a title and a button, standing in for the game until its boot scene exists:
/// the button ("Trial") recolours the block with a chime, and the block leans towards the finger.
void RegisterTrialScene();
constexpr const char* TRIAL_SCENE = "Trial";

}  // namespace app
