// The web module: pages on WebKitGTK, each in an off-screen window, sandboxed where the system allows it.
// It links none of the engine; the desktop layer loads it on the first page and speaks through WebPage.

#include "desktop/web/WebPageModule.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace desktop {
namespace {

// Set by Start and read by each page when it makes its context, so Start has to run before the
// first Open.
bool g_sandbox = true;

// The system allows a sandbox when bubblewrap is there and may make its namespaces.
bool SandboxWorks() {
    // A trial run: bwrap binds the root read-only and runs "true" inside. If bwrap is missing the
    // spawn itself fails, and status is then not looked at.
    const char* argv[] = {"bwrap", "--ro-bind", "/", "/", "--dev", "/dev", "true", nullptr};
    int status = -1;
    GError* error = nullptr;
    bool ran = g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr,
                            GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                            nullptr, nullptr, nullptr, nullptr, &status, &error);
    if (error) g_error_free(error);
    return ran && g_spawn_check_wait_status(status, nullptr);
}

bool Start(std::string& error, std::vector<std::string>& notes) {
    setenv("NO_AT_BRIDGE", "1", 0);  // pages are never read aloud here: no accessibility bus to look for
    // Pages are drawn on the processor and copied: the engine's own drawing keeps the graphics display to
    // itself, which the web engine's buffer-sharing renderer would otherwise take over and close.
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 1);
    // The check variant returns false without a display, where gtk_init would end the whole
    // process. The environment is set before it so that GTK and the web processes started later
    // see it.
    if (!gtk_init_check(nullptr, nullptr)) {
        error = "no display for web pages";
        return false;
    }
    g_sandbox = SandboxWorks();
    if (!g_sandbox) {
        // Without it the web engine refuses to start its page processes at all.
        setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
        notes.push_back("this system allows no sandbox for web pages; they run without one");
    }
    return true;
}

// FALSE means no waiting: the loop ends as soon as an iteration dispatches nothing. The cap of 200
// keeps a page that makes new work all the time from holding up the caller; what is left waits for
// the next pump.
void Pump() {
    for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

// Ignores ASCII case, so "FILE:" counts as "file:", and a null text matches nothing.
bool StartsWith(const char* text, const char* prefix) {
    return text && g_ascii_strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// Content rules: no file address but the allowed page, for the page itself and anything it loads.
std::string FileRules(const std::string& allowedUrl) {
    std::string rules = R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}})";
    if (!allowedUrl.empty()) {
        std::string pattern;
        for (char c : allowedUrl) {
            // Two backslashes go into the JSON text, which its parser turns into one for the
            // pattern. An address ending in "a.html" is written as "a\\.html" and read as the
            // pattern "a\.html", where the dot matches just a dot.
            if (std::strchr(".*+?()[]{}|^$\\", c)) pattern += "\\\\";
            pattern += c;
        }
        // Must follow the block rule, because it lifts the rules before it. The anchors ^ and $
        // limit the exception to this one address; with an empty allowedUrl the block stands
        // alone.
        rules += R"(,{"trigger":{"url-filter":"^)" + pattern + R"($"},"action":{"type":"ignore-previous-rules"}})";
    }
    return rules + "]";
}

// Load may be called at once, but the address waits until the file rules are compiled and
// attached, which happens in a later Pump. From then on WebKit's signals update the flags and are
// passed on as events, while pictures are fetched by the caller through TakePicture.
class WebKitPage final : public WebPage {
public:
    WebKitPage(const WebPageOptions& options, WebPageEvents& events)
        : m_events(events), m_width(options.width), m_height(options.height), m_allowedUrl(options.allowedUrl) {
        // One ephemeral context per page: its own process, nothing kept on disk, and a sandbox that sees only
        // the page's folder.
        m_context = webkit_web_context_new_ephemeral();
        // The sandbox choice and its extra folder have to be set before the context starts its
        // first web process.
        webkit_web_context_set_sandbox_enabled(m_context, g_sandbox);
        if (g_sandbox && !options.allowedFile.empty()) {
            char* folder = g_path_get_dirname(options.allowedFile.c_str());
            // TRUE makes the folder read-only inside the sandbox. For a page at /a/b/page.html the
            // folder added is /a/b.
            webkit_web_context_add_path_to_sandbox(m_context, folder, TRUE);
            g_free(folder);
        }
        m_content = webkit_user_content_manager_new();
        // Connected before the name is registered, so no message can arrive without a listener.
        // The signal's detail has to equal the registered name, which is also the name the page's
        // script posts to.
        g_signal_connect(m_content, "script-message-received::vantrel", G_CALLBACK(OnScriptMessage), this);
        webkit_user_content_manager_register_script_message_handler(m_content, "vantrel");
        // Both properties can be given only at construction, so the view is built with
        // g_object_new once the context and the content manager exist.
        m_view = WEBKIT_WEB_VIEW(
            g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", m_context, "user-content-manager", m_content, nullptr));
        WebKitSettings* settings = webkit_web_view_get_settings(m_view);
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
        webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        webkit_settings_set_media_playback_requires_user_gesture(settings, !options.autoplayMedia);
        webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);

        m_window = gtk_offscreen_window_new();
        gtk_window_set_default_size(GTK_WINDOW(m_window), m_width, m_height);
        // The window takes over the view's floating reference, so m_view has no unref of its own
        // and goes when the window is destroyed.
        gtk_container_add(GTK_CONTAINER(m_window), GTK_WIDGET(m_view));
        gtk_widget_show_all(m_window);
        g_signal_connect(m_window, "damage-event", G_CALLBACK(OnDamage), this);
        g_signal_connect(m_view, "load-changed", G_CALLBACK(OnLoadChanged), this);
        g_signal_connect(m_view, "load-failed", G_CALLBACK(OnLoadFailed), this);
        g_signal_connect(m_view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
        g_signal_connect(m_view, "close", G_CALLBACK(OnClose), this);
        g_signal_connect(m_view, "web-process-terminated", G_CALLBACK(OnProcessEnded), this);

        // The filter store writes compiled rules to disk, here into a folder of the page's own. If
        // that cannot be made, the shared temporary folder is used and m_filterFolder stays null,
        // so the destructor deletes nothing there.
        m_filterFolder = g_dir_make_tmp("pellomar-web-XXXXXX", nullptr);
        m_store = webkit_user_content_filter_store_new(m_filterFolder ? m_filterFolder : g_get_tmp_dir());
        std::string rules = FileRules(m_allowedUrl);
        GBytes* source = g_bytes_new(rules.data(), rules.size());
        m_cancel = g_cancellable_new();
        // The save can finish after the page is destroyed, so its callback gets this small record
        // and not the page itself. OnRulesSaved deletes it.
        m_rules = new Rules{this};
        webkit_user_content_filter_store_save(m_store, "files", source, m_cancel, OnRulesSaved, m_rules);
        g_bytes_unref(source);
    }

    ~WebKitPage() override {
        // The rules' compilation may still answer; it finds its page gone.
        if (m_rules) m_rules->page = nullptr;
        g_cancellable_cancel(m_cancel);
        // Handlers go before the load is stopped and the window destroyed, since both can emit
        // signals that would call back into a page being torn down.
        g_signal_handlers_disconnect_by_data(m_view, this);
        g_signal_handlers_disconnect_by_data(m_window, this);
        g_signal_handlers_disconnect_by_data(m_content, this);
        webkit_web_view_stop_loading(m_view);
        gtk_widget_destroy(m_window);
        g_object_unref(m_content);
        g_object_unref(m_context);
        g_object_unref(m_cancel);
        g_object_unref(m_store);
        if (m_filterFolder) {
            RemoveFolder(m_filterFolder);
            g_free(m_filterFolder);
        }
    }

    // IsLoading is true from here on, even while the address still waits for the rules. A second
    // Load in that time replaces the first address, so just the latest is opened.
    void Load(const std::string& url) override {
        m_loading = true;
        m_pendingUrl = url;
        if (m_rulesReady) StartPending();
    }

    void Resize(int width, int height) override {
        if (width == m_width && height == m_height) return;
        m_width = width;
        m_height = height;
        gtk_window_resize(GTK_WINDOW(m_window), width, height);
        gtk_widget_set_size_request(GTK_WIDGET(m_view), width, height);
        // Asks for a new picture even if no damage event follows the resize.
        m_dirty = true;
    }

    void Evaluate(const std::string& script, std::function<void()> done) override {
        // A C callback carries a single pointer, so the function moves to the heap and OnEvaluated
        // deletes it. Without one, no callback is passed and the result is ignored.
        auto* callback = done ? new std::function<void()>(std::move(done)) : nullptr;
        webkit_web_view_evaluate_javascript(m_view, script.c_str(), gssize(script.size()), nullptr, nullptr, nullptr,
                                            callback ? OnEvaluated : nullptr, callback);
    }

    void Pointer(PointerAction action, double x, double y) override {
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(m_view));
        // A view that is not realized has no GDK window to receive input, so the event is dropped.
        if (!window) return;
        GdkDisplay* display = gdk_window_get_display(window);
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
        GdkEvent* event = nullptr;
        if (action == PointerAction::Move) {
            event = gdk_event_new(GDK_MOTION_NOTIFY);
            event->motion.x = event->motion.x_root = x;
            event->motion.y = event->motion.y_root = y;
            // Each move is sent with the first button held, so the page sees it as a drag.
            event->motion.state = GDK_BUTTON1_MASK;
            event->motion.time = GDK_CURRENT_TIME;
        } else {
            event = gdk_event_new(action == PointerAction::Down ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
            event->button.x = event->button.x_root = x;
            event->button.y = event->button.y_root = y;
            event->button.button = 1;
            // The state field describes the buttons just before the event: none for a press, the
            // first button for its release.
            event->button.state = action == PointerAction::Up ? GDK_BUTTON1_MASK : 0;
            event->button.time = GDK_CURRENT_TIME;
        }
        // gdk_event_free drops a reference on the event's window, so the event needs one of its
        // own.
        event->any.window = GDK_WINDOW(g_object_ref(window));
        event->any.send_event = TRUE;
        gdk_event_set_device(event, pointer);
        gtk_widget_event(GTK_WIDGET(m_view), event);
        gdk_event_free(event);
    }

    bool TakePicture(std::vector<uint8_t>& rgba, int& width, int& height) override {
        if (!m_dirty) return false;
        GdkPixbuf* picture = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(m_window));
        if (!picture) return false;
        // Cleared only once a picture is in hand; if there was none, the flag stays set and the
        // next call tries again.
        m_dirty = false;
        width = gdk_pixbuf_get_width(picture);
        height = gdk_pixbuf_get_height(picture);
        int channels = gdk_pixbuf_get_n_channels(picture);
        int stride = gdk_pixbuf_get_rowstride(picture);
        const guint8* pixels = gdk_pixbuf_read_pixels(picture);
        rgba.resize(size_t(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            // Source rows may be padded, so they are stepped by stride, while the output is
            // packed. With 3 channels and a width of 5, a row has 15 bytes of pixels and might
            // have a stride of 16; the output row takes 20.
            const guint8* row = pixels + size_t(y) * stride;
            uint8_t* out = rgba.data() + size_t(y) * width * 4;
            for (int x = 0; x < width; ++x) {
                out[x * 4 + 0] = row[x * channels + 0];
                out[x * 4 + 1] = row[x * channels + 1];
                out[x * 4 + 2] = row[x * channels + 2];
                // A picture without an alpha channel is given full opacity.
                out[x * 4 + 3] = channels == 4 ? row[x * channels + 3] : 255;
            }
        }
        g_object_unref(picture);
        return true;
    }

    bool IsLoading() const override { return m_loading; }

private:
    void StartPending() {
        if (m_pendingUrl.empty()) return;
        std::string url = std::move(m_pendingUrl);
        // A moved-from string has no guaranteed content, so it is cleared explicitly; an empty
        // m_pendingUrl means nothing is waiting.
        m_pendingUrl.clear();
        m_requestedUrl = url;
        webkit_web_view_load_uri(m_view, url.c_str());
    }

    // Deletes the entries directly inside and then the folder, as g_rmdir removes only an empty
    // one. It does not descend into subfolders.
    static void RemoveFolder(const char* folder) {
        GDir* dir = g_dir_open(folder, 0, nullptr);
        if (dir) {
            while (const char* name = g_dir_read_name(dir)) {
                char* path = g_build_filename(folder, name, nullptr);
                g_remove(path);
                g_free(path);
            }
            g_dir_close(dir);
        }
        g_rmdir(folder);
    }

    // Takes the result before anything else, then frees the record. If the page is gone, the
    // filter or error is still released here, and nothing of the page is touched.
    static void OnRulesSaved(GObject* store, GAsyncResult* result, gpointer data) {
        GError* error = nullptr;
        WebKitUserContentFilter* filter =
            webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
        auto* rules = static_cast<Rules*>(data);
        WebKitPage* self = rules->page;
        delete rules;
        if (!self) {
            if (error) g_error_free(error);
            if (filter) webkit_user_content_filter_unref(filter);
            return;
        }
        // The record is deleted by now; without this the destructor would write into freed memory.
        self->m_rules = nullptr;
        if (!filter) {
            // A page that cannot be kept from the other files does not open.
            std::string why = error ? error->message : "unknown";
            if (error) g_error_free(error);
            self->m_loading = false;
            std::string url = self->m_pendingUrl;
            self->m_pendingUrl.clear();
            self->m_events.PageFailed(url, "the page's file rules could not be made: " + why);
            return;
        }
        // Attached before StartPending, so the first load already runs under the rules. The
        // manager keeps its own reference, so ours can be dropped.
        webkit_user_content_manager_add_filter(self->m_content, filter);
        webkit_user_content_filter_unref(filter);
        self->m_rulesReady = true;
        self->StartPending();
    }

    // Calls done without looking at the result, so it runs after a script that threw an error as
    // well.
    static void OnEvaluated(GObject*, GAsyncResult*, gpointer data) {
        auto* done = static_cast<std::function<void()>*>(data);
        (*done)();
        delete done;
    }

    static gboolean OnDamage(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<WebKitPage*>(data)->m_dirty = true;
        return FALSE;
    }

    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        const char* uri = webkit_web_view_get_uri(view);
        std::string url = uri ? uri : "";
        if (event == WEBKIT_LOAD_STARTED) {
            self->m_loading = true;
            self->m_events.PageStarted(url);
        } else if (event == WEBKIT_LOAD_FINISHED) {
            // WebKit sends FINISHED after a failed load too. OnLoadFailed has set m_failed by
            // then, so this one is swallowed and the page is not reported as both failed and
            // finished.
            if (self->m_failed) {
                self->m_failed = false;
                return;
            }
            self->m_loading = false;
            self->m_events.PageFinished(url);
        }
    }

    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* uri, GError* error, gpointer data) {
        // Navigations the page was refused (messages, links handed on) fail as cancelled: not the page's fault.
        if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
            error->domain == WEBKIT_POLICY_ERROR)
            return TRUE;
        auto* self = static_cast<WebKitPage*>(data);
        self->m_failed = true;
        self->m_loading = false;
        self->m_events.PageFailed(uri ? uri : "", error->message);
        // TRUE tells WebKit that the failure is handled, which keeps its own error page from being
        // shown.
        return TRUE;
    }

    static void OnProcessEnded(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        self->m_loading = false;
        // This signal brings no address, so the last one handed to WebKit by StartPending is
        // reported, even if the page has followed links since.
        self->m_events.PageFailed(self->m_requestedUrl, "the page's process ended");
    }

    static gboolean OnClose(WebKitWebView*, gpointer data) {
        static_cast<WebKitPage*>(data)->m_events.CloseRequested();
        return TRUE;
    }

    static void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
        JSCValue* value = webkit_javascript_result_get_js_value(result);
        // Scripts can post values of other types; those are ignored, not converted.
        if (!jsc_value_is_string(value)) return;
        char* text = jsc_value_to_string(value);
        static_cast<WebKitPage*>(data)->m_events.Message(text ? text : "");
        g_free(text);
    }

    // Where a page may go: its own file, the web; the game's message schemes become messages; store and mail
    // links go to the system through the game; any other address is refused.
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data) {
        auto* self = static_cast<WebKitPage*>(data);
        // A response decision is not a navigation decision, so it has to leave before the cast
        // below. FALSE leaves the choice to WebKit.
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
        WebKitURIRequest* request = webkit_navigation_action_get_request(action);
        const char* uri = webkit_uri_request_get_uri(request);
        std::string url = uri ? uri : "";
        // The navigation is cancelled and the whole address becomes the message text: a link to
        // "mraid:close" stays on the page and arrives as Message("mraid:close").
        if (StartsWith(uri, "vantrel:") || StartsWith(uri, "mraid:")) {
            webkit_policy_decision_ignore(decision);
            self->m_events.Message(url);
            return TRUE;
        }
        if (StartsWith(uri, "file:")) {
            // The comparison is exact, so the allowed file with a "#part" added is refused, as is
            // opening it in a new window.
            if (url == self->m_allowedUrl && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        bool web = StartsWith(uri, "http:") || StartsWith(uri, "https:");
        // Web addresses load in place only as plain navigations. An https: link that asks for a
        // new window falls through, is refused below and goes out through ExternalLink.
        if (web && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
        if (StartsWith(uri, "about:") || StartsWith(uri, "data:") || StartsWith(uri, "blob:")) {
            if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
        }
        webkit_policy_decision_ignore(decision);
        // A mailto: link also ends up here and is handed on, while about: and javascript:
        // addresses are dropped silently.
        if (!url.empty() && !StartsWith(uri, "about:") && !StartsWith(uri, "javascript:"))
            self->m_events.ExternalLink(url);
        return TRUE;
    }

    // Belongs to the pending save, not to the page; a null page means the page was destroyed
    // first.
    struct Rules {
        WebKitPage* page;
    };

    WebPageEvents& m_events;
    Rules* m_rules = nullptr;
    int m_width, m_height;
    std::string m_allowedUrl;
    // The first is the address waiting for the rules, the second the one last given to WebKit.
    std::string m_pendingUrl, m_requestedUrl;
    WebKitWebContext* m_context = nullptr;
    WebKitUserContentManager* m_content = nullptr;
    WebKitWebView* m_view = nullptr;
    GtkWidget* m_window = nullptr;
    WebKitUserContentFilterStore* m_store = nullptr;
    GCancellable* m_cancel = nullptr;
    char* m_filterFolder = nullptr;
    bool m_rulesReady = false;
    bool m_loading = false;
    // True only between a reported failure and the FINISHED signal that follows it.
    bool m_failed = false;
    // Starts true so that the first TakePicture tries for a picture without waiting for damage.
    bool m_dirty = true;
};

std::unique_ptr<WebPage> Open(const WebPageOptions& options, WebPageEvents& events) {
    return std::make_unique<WebKitPage>(options, events);
}

// Filled by position, so the order has to follow the fields of WebModuleApi: version, start, open,
// pump.
const WebModuleApi g_api{kWebModuleVersion, Start, Open, Pump};

}  // namespace
}  // namespace desktop

// C linkage keeps the name unmangled, so dlsym finds it by the text in kWebModuleEntry, and
// default visibility exports it. The returned table is static and stays valid while the library is
// loaded.
extern "C" __attribute__((visibility("default"))) const desktop::WebModuleApi* pellomar_web_module() {
    return &desktop::g_api;
}
