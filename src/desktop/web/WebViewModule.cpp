/*
 * Connects the engine's web view interface to a shared library that is opened at run time. The
 * first Create or Pump call loads and starts the library through LoadModule, which remembers the
 * outcome for the rest of the process. Each view owns one page of the module and is also the
 * receiver of its events. Pump drives it all: it frees pages left by closed views, lets the module
 * run its signals, then copies new pictures into textures. Views and pages waiting for release are
 * kept in two globals that the view's constructor, its destructor and Pump share.
 */
#include "desktop/web/WebViewModule.h"

#include "desktop/web/WebPageModule.h"
#include "platform/app/Application.h"
#include "platform/scene/Log.h"
#include "platform/web/WebView.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace desktop {
namespace {

/// Loaded and started once per process and kept: pages made by the module may outlive any one engine.
struct Loaded {
    // Stays null until the module has started, so a null test on it tells whether web views are
    // available; error then holds the reason.
    const WebModuleApi* api = nullptr;
    std::string error;
};

const Loaded& LoadModule() {
    static Loaded loaded;
    static bool tried = false;
    if (tried) return loaded;
    // Set before the first step that can fail, so a failed load is not tried again and later calls
    // return the same error.
    tried = true;
    std::string path = WebViewModule::Path();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.error = "the web module cannot be loaded: " + std::string(why ? why : path);
        return loaded;
    }
    using Entry = const WebModuleApi* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(library, kWebModuleEntry));
    const WebModuleApi* api = entry ? entry() : nullptr;
    // The version is compared before the function pointers are looked at, since a different
    // version may lay the struct out differently.
    if (!api || api->version != kWebModuleVersion || !api->start || !api->open || !api->pump) {
        loaded.error = "the web module " + path + " is of another build";
        return loaded;
    }
    std::vector<std::string> notes;
    // A failing start writes its reason straight into loaded.error, and api stays null because it
    // is assigned only after success.
    if (!api->start(loaded.error, notes)) return loaded;
    for (const std::string& note : notes) eng::Log::Warning("{}", note);
    loaded.api = api;
    return loaded;
}

class ModuleWebView;

/// The views alive now, and pages whose views have gone: a page is released at the next pump, never inside
/// one of its own signals (a page's message may well end the stage that holds its view).
std::vector<ModuleWebView*> g_views;
std::vector<std::unique_ptr<WebPage>> g_released;

/// A page of the module as the engine's web view: its picture as a texture, its messages parsed.
class ModuleWebView final : public eng::WebView, public WebPageEvents {
public:
    explicit ModuleWebView(const eng::WebViewOptions& options) : m_size(options.size) {
        WebPageOptions page;
        page.width = int(options.size.x);
        page.height = int(options.size.y);
        page.autoplayMedia = options.autoplayMedia;
        page.allowedFile = options.allowedFile;
        if (!options.allowedFile.empty()) page.allowedUrl = eng::WebViews::FileUrl(options.allowedFile);
        // Relies on Create having checked that api is not null. The page gets this view as its
        // event receiver while the view is still being built.
        m_page = LoadModule().api->open(page, *this);
        g_views.push_back(this);
    }
    // Clearing the flag first turns script callbacks still on their way into no-ops. The page is
    // moved to g_released, not destroyed, because this destructor may be running inside one of
    // that page's signals.
    ~ModuleWebView() override {
        *m_alive = false;
        std::erase(g_views, this);
        g_released.push_back(std::move(m_page));
        if (m_texture) eng::Textures::Destroy(m_texture);
    }

    void Load(const std::string& url) override { m_page->Load(url); }
    void SetFrame(eng::Vec2 size) override {
        m_size = size;
        m_page->Resize(int(size.x), int(size.y));
    }
    eng::Vec2 Frame() const override { return m_size; }
    void EvaluateJavaScript(const std::string& script) override { m_page->Evaluate(script, {}); }
    void AddJavaScript(const std::string& script, std::function<void()> added) override {
        // The callback holds its own share of the flag, so it can test it after the view is gone
        // without touching the view.
        std::shared_ptr<bool> alive = m_alive;
        m_page->Evaluate(script, [alive, added = std::move(added)] {
            if (*alive && added) added();
        });
    }
    void Pointer(PointerAction action, eng::Vec2 point) override {
        // The cast goes by number, so both enums have to list their actions in the same order.
        m_page->Pointer(WebPage::PointerAction(int(action)), point.x, point.y);
    }
    eng::TextureId Texture() const override { return m_texture; }
    bool IsLoading() const override { return m_page->IsLoading(); }

    /// Takes the page's new picture, if it has one.
    void Refresh() {
        // Until the first picture arrives m_texture is 0 and Texture() returns that; the first
        // picture creates the texture and later ones update it in place.
        if (!m_page->TakePicture(m_picture.rgba, m_picture.width, m_picture.height)) return;
        if (m_texture)
            eng::Textures::Update(m_texture, m_picture);
        else
            m_texture = eng::Textures::Create(m_picture);
    }

    // WebPageEvents: the events arrive while the module is pumped, inside the frame's completions.
    void PageStarted(const std::string& url) override {
        if (onPageStarted) onPageStarted(url);
    }
    void PageFinished(const std::string& url) override {
        if (onPageFinished) onPageFinished(url);
    }
    void PageFailed(const std::string& url, const std::string& error) override {
        eng::Log::Warning("a web page failed: {} ({})", url, error);
        if (onLoadError) onLoadError(url, error);
    }
    void Message(const std::string& text) override {
        // Text that does not parse, or whose scheme is neither of the two below, is dropped
        // without a report.
        auto message = eng::WebViewMessage::Parse(text);
        if (!message) return;
        if (message->scheme == eng::WebView::MRAID_SCHEME) {
            if (onMraidMessage) onMraidMessage(*message);
        } else if (message->scheme == eng::WebView::MESSAGE_SCHEME) {
            if (onMessage) onMessage(*message);
        }
    }
    void ExternalLink(const std::string& url) override { eng::Application::OpenURL(url); }
    void CloseRequested() override {
        if (onCloseRequested) onCloseRequested();
    }

private:
    std::unique_ptr<WebPage> m_page;
    eng::Vec2 m_size;
    eng::ImageData m_picture;
    eng::TextureId m_texture = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class ModuleWebViews final : public eng::WebViews::Backend {
public:
    std::unique_ptr<eng::WebView> Create(const eng::WebViewOptions& options) override {
        const Loaded& loaded = LoadModule();
        if (!loaded.api) {
            // Create may be asked again and again, so the reason is logged on the first refusal
            // only.
            if (!m_toldWhy) eng::Log::Warning("no web views: {}", loaded.error);
            m_toldWhy = true;
            return nullptr;
        }
        return std::make_unique<ModuleWebView>(options);
    }
    void Pump() override {
        if (!LoadModule().api) return;
        // Runs before the module is pumped, when no page signal is on the stack, and before the
        // empty test, so the last closed view's page is released too.
        g_released.clear();
        if (g_views.empty()) return;
        LoadModule().api->pump();
        // Walks a copy and looks each pointer up in g_views again, so a view removed meanwhile is
        // skipped and not dereferenced.
        for (ModuleWebView* view : std::vector(g_views))
            if (std::find(g_views.begin(), g_views.end(), view) != g_views.end()) view->Refresh();
    }

private:
    bool m_toldWhy = false;
};

}  // namespace

std::string WebViewModule::Path() {
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return (binary.parent_path() / "libpellomar-webview.so").string();
}

void WebViewModule::Install() { eng::WebViews::SetBackend(std::make_unique<ModuleWebViews>()); }

}  // namespace desktop
