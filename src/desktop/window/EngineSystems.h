#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/render/RenderBackend.h"

#include <memory>

namespace desktop {

/// Adds the engine's modules to a started engine in the order they take part in a frame, with the given
/// drawing backend and sound device (null for silence), and installs the desktop's outside services: the
/// stand-ins, and the HTTP client when device.json names hosts (without them the game makes no connection
/// and no name look-up). The game and the test rig start the same engine through this.
void AddEngineSystems(std::unique_ptr<eng::RenderBackend> backend, std::unique_ptr<eng::AudioOutput> audio);

}  // namespace desktop
