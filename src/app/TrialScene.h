#pragma once

#include "platform/math/Math.h"

namespace app {

/// A scene that answers the finger with colour, standing in for the game until its boot scene exists.
void RegisterTrialScene();
constexpr const char* TRIAL_SCENE = "Trial";
/// The colour the trial scene asks the window to show.
eng::Color TrialColor();

}  // namespace app
