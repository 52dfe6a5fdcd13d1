#pragma once

#include <string_view>

namespace core {

/// The sounds of the SDK's own controls, played once on the sound-effect channel through the audio access.
class UiSound {
public:
    static constexpr std::string_view BUTTON_POSITIVE = "ButtonPositive";
    static constexpr std::string_view BUTTON_NEGATIVE = "ButtonNegative";

    /// Plays the named clip of the sound list: no delay, forced, not looping, pitch 1. Nothing before the
    /// audio part has started.
    static void Play(std::string_view soundName);
};

}  // namespace core
