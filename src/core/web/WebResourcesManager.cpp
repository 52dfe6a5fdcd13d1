/*
 * Keeps downloaded files on disk by URL, with a JSON list that lets a later run find them again. A
 * request for a file already held is answered at once; otherwise a coroutine fetches it, writes
 * it, enters it in the map and rewrites the list before it tells the delegate. Initialise replaces
 * the map with what the list holds, so it belongs before the first request. The vector of
 * addresses in flight makes a second request for the same address wait for the first.
 */
#include "core/web/WebResourcesManager.h"

#include "core/singletons/CoroutineHelper.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/data/Json.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/storage/Folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace core {

// Empty when no content host is set; the request then goes out with the URL just as the caller
// gave it.
std::string WebResourcesManager::ContentBaseUrl() {
    const auto& hosts = eng::DeviceConfig::Current().hosts;
    return hosts && !hosts->content.empty() ? "https://" + hosts->content + "/" : std::string();
}

// "ads/page.html" gives "html" and "clip.mp4?from=a/b" gives "mp4?from=a_b". A URL without a dot
// becomes its own format, with the separators replaced.
std::string WebResourcesManager::FormatOf(const std::string& url) {
    size_t dot = url.rfind('.');
    std::string format = dot == std::string::npos ? url : url.substr(dot + 1);
    for (char& c : format)
        if (c == '/' || c == '\\' || c == ':' || uint8_t(c) < 32 || c == 127) c = '_';
    return format;
}

// The hash covers the URL alone, so a lookup must pass the format stored with the entry to arrive
// at the same file name.
std::string WebResourcesManager::PathOf(const std::string& url, const std::string& format) const {
    return (eng::Folders::Data() / DATA_FOLDER / (Encryption::CalculateMD5Hash(url) + "." + format)).string();
}

void WebResourcesManager::Initialise() {
    m_cachedResources.clear();
    std::filesystem::path path = eng::Folders::Data() / LIST_FILE;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto list = eng::Json::Decode(text.str());
    const eng::Table* table = list ? list->AsTable() : nullptr;
    // Null for text that does not decode and also for JSON that is not an object.
    if (!table) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return;
    }
    for (const auto& [url, entry] : *table) {
        // The stored format goes through FormatOf again, since the list on disk may hold anything:
        // "png" stays "png", while "../x" becomes "_x".
        CacheData data{entry["url"].GetString(), entry["timeStamp"].GetLong(),
                       FormatOf("." + entry["format"].GetString())};
        m_cachedResources[url] = data;
    }
}

void WebResourcesManager::WriteList() {
    eng::Table table;
    for (const auto& [url, data] : m_cachedResources)
        table.Set(url, eng::Table{{"url", data.url}, {"timeStamp", data.timeStamp}, {"format", data.format}});
    auto text = eng::Json::Encode(eng::Value(std::move(table)));
    std::error_code ec;
    std::filesystem::create_directories(eng::Folders::Data(), ec);
    std::ofstream out(eng::Folders::Data() / LIST_FILE, std::ios::binary | std::ios::trunc);
    if (text) out << *text;
    if (!out) eng::Log::Warning("could not write the web resource list");
}

bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) {
    auto it = m_cachedResources.find(url);
    // An entry whose file has vanished is dropped from the map and the list, so the next
    // CacheResource downloads it again.
    if (it == m_cachedResources.end()) return false;
    std::error_code ec;
    if (!std::filesystem::exists(PathOf(url, it->second.format), ec)) {
        m_cachedResources.erase(it);
        WriteList();
        return false;
    }
    if (updateTimeStamp) {
        it->second.timeStamp = TimeUtils::GetEpochTimeSeconds();
        WriteList();
    }
    return true;
}

// The lookup leaves the time stamp alone, which spares a rewrite of the list. The index below
// cannot insert an entry, because a true answer means that the URL is in the map.
std::optional<std::string> WebResourcesManager::GetCachedResource(const std::string& url) {
    if (!IsResourceCached(url, false)) return std::nullopt;
    return PathOf(url, m_cachedResources[url].format);
}

// The delegate may be called before this returns (empty URL or cached file) or some frames later.
// It is held as a bare pointer meanwhile, so it must outlive the download.
void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId, IDelegate* delegate) {
    if (url.empty()) {
        if (delegate) delegate->GetWebResourceCacheFinished(resourceId, false);
        return;
    }
    if (IsResourceCached(url, true)) {
        if (delegate) delegate->GetWebResourceCacheFinished(resourceId, true);
        return;
    }
    CoroutineHelper::Instance()->Run(Download(this, url, FormatOf(url), resourceId, delegate));
}

// The strings are taken by value because the coroutine goes on after its caller has returned;
// references could dangle at the first wait.
eng::Routine WebResourcesManager::Download(WebResourcesManager* self, std::string url, std::string format,
                                           std::string resourceId, IDelegate* delegate) {
    std::string requestUrl = ContentBaseUrl() + url;
    if (std::find(self->m_downloadingResources.begin(), self->m_downloadingResources.end(), requestUrl) !=
        self->m_downloadingResources.end()) {
        while (std::find(self->m_downloadingResources.begin(), self->m_downloadingResources.end(), requestUrl) !=
               self->m_downloadingResources.end())
            co_await eng::NextFrame();
        // Asking afresh covers both outcomes: a hit if the other download succeeded, a new attempt
        // if it failed.
        self->CacheResource(url, resourceId, delegate);
        co_return;
    }
    self->m_downloadingResources.push_back(requestUrl);
    // Shared with the callback, so the response has a place to land whichever of the two lives
    // longer.
    auto done = std::make_shared<std::optional<eng::HttpResponse>>();
    eng::Http::Send({"GET", requestUrl, {}, {}}, [done](const eng::HttpResponse& r) { *done = r; });
    while (!*done) co_await eng::NextFrame();
    bool succeeded = false;
    const eng::HttpResponse& response = **done;
    if (response.status >= 200 && response.status < 300) {
        std::string path = self->PathOf(url, format);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << response.body;
        // Closing flushes the last bytes, so the test below also catches a write that fails late,
        // such as on a full disk. Only a fully written file enters the list.
        out.close();
        if (out) {
            self->m_cachedResources[url] = {url, TimeUtils::GetEpochTimeSeconds(), format};
            self->WriteList();
            succeeded = true;
        }
    }
    // Taken off before the delegate hears, so a retry from inside the callback does not find its
    // own address still in flight.
    std::erase(self->m_downloadingResources, requestUrl);
    if (delegate) delegate->GetWebResourceCacheFinished(resourceId, succeeded);
}

}  // namespace core
