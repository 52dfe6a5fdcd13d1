#pragma once

#include <string>

namespace desktop {

/// The web module beside the game's binary, loaded when the first web view is made. Without the module or
/// a display there are no web views, and whoever asks for one is told so.
class WebViewModule {
public:
    /// Lets the engine make web views through the module.
    static void Install();
    /// The module's file: beside the running binary, where the build puts it.
    static std::string Path();
};

}  // namespace desktop
