#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The application as the device sees it: its version, opening links in other apps, and asking to close.
class Application {
public:
    static constexpr const char* VERSION = "1.4.1.1483";

    /// True for the links that may leave the game: http, https, mailto and the stores' own schemes, with no
    /// spaces or control characters.
    static bool IsOpenableURL(std::string_view url);
    /// Hands the link to the device's handler. False when refused (logged) or when the handler failed.
    static bool OpenURL(std::string_view url);
    /// Links opened so far (the stand-in handler only records them). Cleared at the engine's teardown.
    static const std::vector<std::string>& OpenedURLs();

    /// The game's window has the focus (the app is in front); false between a focus loss and its return.
    static bool HasFocus();

    /// Asks the host to close the game as if the window were closed; it does so after the current frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// What a device's link handler implements.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool Open(const std::string& url) = 0;
    };
    /// Null returns to the stand-in that only records. Cleared at the engine's teardown.
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
