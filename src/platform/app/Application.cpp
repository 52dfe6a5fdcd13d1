/*
 * Filters links before handing them to a replaceable backend, and holds the quit flag that the
 * host polls. All of it lives in one State, which the engine's reset replaces whole, dropping
 * backend, link record and quit request together.
 */
#include "platform/app/Application.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

namespace eng {
namespace {

struct State {
    std::unique_ptr<Application::Backend> backend;
    std::vector<std::string> opened;
    bool quitRequested = false;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const int g_reset = Statics::AtReset([] { Current() = State{}; });

}  // namespace

bool Application::IsOpenableURL(std::string_view url) {
    static const std::string_view schemes[] = {"http://", "https://", "mailto:", "market://", "itms-apps://"};
    // Unsigned, so that bytes above 0x7F do not turn negative and count as control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    for (std::string_view scheme : schemes) {
        if (url.size() <= scheme.size()) continue;
        bool same = true;
        // Only the link is lowered, so the schemes in the table must be written in lower case.
        for (size_t i = 0; i < scheme.size() && same; ++i) same = std::tolower((unsigned char)url[i]) == scheme[i];
        if (same) return true;
    }
    return false;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Warning("refused to open \"{}\": not a web, mail or store link", url);
        return false;
    }
    State& s = Current();
    // Recorded before the backend runs, so links it fails to open are listed too.
    s.opened.emplace_back(url);
    if (!s.backend) {
        Log::Info("open {}", url);
        return true;
    }
    return s.backend->Open(std::string(url));
}

const std::vector<std::string>& Application::OpenedURLs() { return Current().opened; }
bool Application::HasFocus() { return !Engine::Exists() || Engine::Get().HasFocus(); }
void Application::RequestQuit() { Current().quitRequested = true; }
bool Application::IsQuitRequested() { return Current().quitRequested; }
void Application::SetBackend(std::unique_ptr<Backend> backend) { Current().backend = std::move(backend); }

}  // namespace eng
