#pragma once

#include <string>

namespace desktop {

/// The video decoding module beside the game's binary, loaded on the first video that opens.
class VideoModule {
public:
    /// Lets the engine's video players open files through the module.
    static void Install();
    /// The module's file: beside the running binary, where the build puts it.
    static std::string Path();
};

}  // namespace desktop
