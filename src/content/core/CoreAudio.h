#pragma once

namespace core {
class AudioInterface;
}

namespace content {

/// Fills the audio plug-in: the mixer with its master, music and sound-effect groups, the four snapshots
/// of the music and sound switches, and the sound list's clips.
void BuildCoreAudio(core::AudioInterface& audio);

}  // namespace content
