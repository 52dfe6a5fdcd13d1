#pragma once

#include "platform/input/Input.h"
#include "platform/render/DrawList2D.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A message a page sends to the game, written scheme://path?name=value&... ; the game's own scheme is
/// WebView::MESSAGE_SCHEME, and "mraid" carries the calls of the advertising bridge.
struct WebViewMessage {
    std::string scheme;  ///< lower case
    std::string path;
    std::map<std::string, std::string> arguments;  ///< percent-decoded

    /// Nothing for text that is not of that form.
    static std::optional<WebViewMessage> Parse(std::string_view text);
};

/// How a web view is made. The page runs in the platform's sandbox where it has one.
struct WebViewOptions {
    Vec2 size{540, 960};        ///< pixels of the page's viewport
    bool autoplayMedia = true;  ///< media may start without a touch, and plays inline
    std::string loadingText;    ///< shown while a page loads; empty for none
    /// The one local file the view may read (the page it shows). Every other file address, for the page
    /// itself or anything it loads, is refused. Empty: no local file at all.
    std::string allowedFile;
};

/// An embedded browser that shows one page off screen. The game draws the page's picture (Texture) and
/// forwards the finger to it; the page talks back through messages. Everything is delivered on the main
/// thread, during the frame's completions.
class WebView {
public:
    static constexpr const char* MESSAGE_SCHEME = "vantrel";
    static constexpr const char* MRAID_SCHEME = "mraid";

    enum class PointerAction { Down, Move, Up };

    virtual ~WebView() = default;

    /// Starts loading an address (https:, or file: for the allowed file).
    virtual void Load(const std::string& url) = 0;
    /// The page's viewport in pixels; the texture follows it.
    virtual void SetFrame(Vec2 size) = 0;
    virtual Vec2 Frame() const = 0;
    /// Runs script text in the page; the result is not awaited.
    virtual void EvaluateJavaScript(const std::string& script) = 0;
    /// Adds a script to the page as it is now; `added` runs once the script has run.
    virtual void AddJavaScript(const std::string& script, std::function<void()> added) = 0;
    /// The finger at a point of the page, in pixels from its top left.
    virtual void Pointer(PointerAction action, Vec2 point) = 0;
    /// The page as last drawn, or 0 before its first picture.
    virtual TextureId Texture() const = 0;
    virtual bool IsLoading() const = 0;

    std::function<void(const std::string& url)> onPageStarted;
    std::function<void(const std::string& url)> onPageFinished;
    /// The page could not be loaded or its process ended; no finish follows.
    std::function<void(const std::string& url, const std::string& error)> onLoadError;
    /// Messages of the game's own scheme.
    std::function<void(const WebViewMessage&)> onMessage;
    /// Messages of the "mraid" scheme, apart from the others.
    std::function<void(const WebViewMessage&)> onMraidMessage;
    /// The page asked to close; the view stays until its owner lets it go.
    std::function<void()> onCloseRequested;
};

/// The platform's web views. Without a backend, or when the backend has none to give (no display, no web
/// engine installed), Create gives nothing and the caller goes on without a page.
class WebViews {
public:
    static std::unique_ptr<WebView> Create(const WebViewOptions& options);
    /// "file://" and the path with every byte outside letters, digits and "/-._~" percent-encoded. The page
    /// view takes this very form as the address of its allowed file, so the two never differ.
    static std::string FileUrl(std::string_view path);

    class Backend {
    public:
        virtual ~Backend() = default;
        /// Null when no web view can be made here.
        virtual std::unique_ptr<WebView> Create(const WebViewOptions& options) = 0;
        /// Delivers what the web engine has for the game; called once a frame.
        virtual void Pump() = 0;
    };
    /// Cleared at the engine's teardown.
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
