#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

/// What a web page of the web module reports; called on the main thread while the module is pumped.
class WebPageEvents {
public:
    virtual ~WebPageEvents() = default;
    virtual void PageStarted(const std::string& url) = 0;
    virtual void PageFinished(const std::string& url) = 0;
    virtual void PageFailed(const std::string& url, const std::string& error) = 0;
    /// A message the page's script sent, as its text.
    virtual void Message(const std::string& text) = 0;
    /// A link of another kind than the page's own (store, mail) that the page tried to open.
    virtual void ExternalLink(const std::string& url) = 0;
    virtual void CloseRequested() = 0;
};

struct WebPageOptions {
    int width = 540;
    int height = 960;
    bool autoplayMedia = true;
    std::string allowedFile;  ///< the one local file the page may read, as a path; empty for none
    /// That file's address, as the game loads it (`eng::WebViews::FileUrl`): the one form both sides compare.
    std::string allowedUrl;
};

/// One page of the web module, drawn off screen.
class WebPage {
public:
    enum class PointerAction { Down, Move, Up };

    virtual ~WebPage() = default;
    virtual void Load(const std::string& url) = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void Evaluate(const std::string& script, std::function<void()> done) = 0;
    virtual void Pointer(PointerAction action, double x, double y) = 0;
    /// The picture when it changed since the last call, as RGBA8 rows from the top; false when unchanged.
    virtual bool TakePicture(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    virtual bool IsLoading() const = 0;
};

/// What the web module exports under the name kWebModuleEntry.
struct WebModuleApi {
    int version = 0;  ///< kWebModuleVersion of the build that made the module
    /// Brings the web engine up on the display; false, with the reason, when it cannot (no display). `notes`
    /// gets lines worth logging (a sandbox the system does not allow).
    bool (*start)(std::string& error, std::vector<std::string>& notes) = nullptr;
    std::unique_ptr<WebPage> (*open)(const WebPageOptions& options, WebPageEvents& events) = nullptr;
    /// Runs what the web engine has pending, without waiting.
    void (*pump)() = nullptr;
};

inline constexpr int kWebModuleVersion = 2;
inline constexpr const char* kWebModuleEntry = "pellomar_web_module";

}  // namespace desktop
