/*
 * Connects the game to whichever web view backend is installed, and translates the addresses that
 * pass between page and game. One backend is shared by the whole program: creating a view goes
 * through it, and a system added to the engine pumps it each frame. Without a backend, creation
 * gives null.
 */
#include "platform/web/WebView.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Statics.h"

#include <cctype>

namespace eng {
namespace {

std::unique_ptr<WebViews::Backend>& CurrentBackend() {
    static std::unique_ptr<WebViews::Backend> backend;
    return backend;
}

// The constant exists for its initialiser, which registers the clean-up that destroys the backend.
[[maybe_unused]] const int g_reset = Statics::AtReset([] { CurrentBackend().reset(); });

// Hands the web engine its turn once a frame, with the other outside completions.
class WebViewPump : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override {
        // The backend is looked up each frame because it can be replaced or cleared while this
        // system stays in the engine.
        if (phase == FramePhase::Completions && CurrentBackend()) CurrentBackend()->Pump();
    }
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it stays as written; "%2F" becomes 2 * 16 + 15 = 47,
        // a '/'.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view text) {
    size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    WebViewMessage message;
    for (char c : text.substr(0, colon)) {
        // The cast matters: the character functions are undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
        message.scheme += char(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string_view rest = text.substr(colon + 3);
    size_t query = rest.find('?');
    // Decoding comes before trailing slashes are dropped, so "close/" and "close%2F" both give
    // "close".
    message.path = PercentDecode(rest.substr(0, query));
    while (!message.path.empty() && message.path.back() == '/') message.path.pop_back();
    if (query == std::string_view::npos) return message;
    std::string_view arguments = rest.substr(query + 1);
    // Pairs are split before decoding, so an encoded '&' or '=' stays inside its value. "a=1&&b"
    // gives a = "1" and b = ""; a repeated name keeps its last value.
    while (!arguments.empty()) {
        size_t amp = arguments.find('&');
        std::string_view pair = arguments.substr(0, amp);
        size_t eq = pair.find('=');
        if (!pair.empty())
            message.arguments[PercentDecode(pair.substr(0, eq))] =
                eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        arguments.remove_prefix(amp + 1);
    }
    return message;
}

std::unique_ptr<WebView> WebViews::Create(const WebViewOptions& options) {
    if (!CurrentBackend()) return nullptr;
    // The pump is added with the first view made while an engine exists; the look-up keeps later
    // calls from adding a second.
    if (Engine::Exists() && !Engine::Get().GetSystem<WebViewPump>()) Engine::Get().AddSystem<WebViewPump>();
    return CurrentBackend()->Create(options);
}

std::string WebViews::FileUrl(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned bytes keep both table indexes within 0 to 15; a space, 0x20, becomes "%20".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

void WebViews::SetBackend(std::unique_ptr<Backend> backend) { CurrentBackend() = std::move(backend); }

}  // namespace eng
