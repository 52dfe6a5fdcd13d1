#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace desktop {

/// The computer's sound device through SDL_mixer, which pulls the engine's mix as its music stream. Null, with
/// a warning, when there is no device: the game then plays on in silence.
std::unique_ptr<eng::AudioOutput> OpenSdlAudio();

}  // namespace desktop
