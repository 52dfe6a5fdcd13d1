/*
 * Keeps downloaded videos as files, with a list on disk of the addresses they came from.
 * CacheVideo requests what is not there yet, Downloaded stores the file and then lists it, and
 * GetCachedVideo turns an address back into a path. A video counts as cached only when it is both
 * listed and present as a file. The list and the downloads in progress sit in one state object,
 * which the request handlers reach too.
 */
#include "xpromo/locations/CrossPromotionCache.h"

#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Folders.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace xpromo {

namespace fs = std::filesystem;

// Requests hold the state weakly, so it goes with the cache and a late answer is dropped.
CrossPromotionCache::CrossPromotionCache() : m_state(std::make_shared<State>()) {}
CrossPromotionCache::~CrossPromotionCache() = default;

fs::path CrossPromotionCache::ListFile() { return eng::Folders::Data().string() + LIST_PATH; }

void CrossPromotionCache::LoadListFromDisk() {
    std::ifstream in(ListFile(), std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto list = eng::Json::Decode(text.str());
    if (!list || !list->IsList()) {
        // A damaged list only costs downloads: the videos are fetched again and the list rewritten.
        eng::Log::Warning("the promotion video list {} cannot be read", ListFile().string());
        return;
    }
    std::vector<CPCacheData> known;
    for (const eng::Value& entry : *list->AsList())
        known.push_back({entry["URL"].GetString(), entry["timeStamp"].GetLong(), entry["format"].GetString()});
    // The list is replaced only after the whole file has been read; a missing or damaged file
    // leaves it as it was.
    m_state->m_knowUrls = std::move(known);
}

void CrossPromotionCache::Save(const State& state) {
    eng::List list;
    for (const CPCacheData& entry : state.m_knowUrls)
        list.push_back(eng::Table{{"URL", entry.URL}, {"timeStamp", entry.timeStamp}, {"format", entry.format}});
    std::string error;
    // If encoding fails an empty list is written, which still loads as a list and merely leads to
    // new downloads.
    if (!eng::FileWriter().Replace(ListFile(), eng::Json::Encode(eng::Value(list)).value_or("[]"), error))
        eng::Log::Warning("the promotion video list cannot be written: {}", error);
}

void CrossPromotionCache::SaveListToDisk() { Save(*m_state); }

std::string CrossPromotionCache::FormatOf(const std::string& url) {
    size_t dot = url.rfind('.');
    std::string format = dot == std::string::npos ? url : url.substr(dot + 1);
    // The format becomes part of a file name, so separators and control characters are replaced:
    // "promo.mp4?a/b" gives "mp4?a_b". The cast keeps bytes above 0x7f from counting as negative
    // and being replaced too.
    for (char& c : format)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    return format;
}

std::string CrossPromotionCache::ComposeVideoPath(const std::string& url, const std::string& format) {
    // The hash gives any address a file name of fixed length without separators. The format must
    // be the one in the list entry, or the path names another file.
    return eng::Folders::Data().string() + VIDEO_PATH + core::Encryption::CalculateMD5Hash(url) + "." + format;
}

void CrossPromotionCache::CacheVideo(const std::string& url) {
    if (url.empty() || IsVideoCached(url, true)) return;
    DownloadVideo(url, FormatOf(url));
}

// More than a query: it can renew the entry's time and save the list, and it drops entries whose
// file has gone.
bool CrossPromotionCache::IsVideoCached(const std::string& url, bool updateTimeStamp) {
    for (size_t i = 0; i < m_state->m_knowUrls.size();) {
        CPCacheData& entry = m_state->m_knowUrls[i];
        if (entry.URL != url) {
            ++i;
            continue;
        }
        std::error_code error;
        if (fs::exists(ComposeVideoPath(entry.URL, entry.format), error)) {
            if (updateTimeStamp) {
                entry.timeStamp = core::TimeUtils::GetEpochTimeSeconds();
                SaveListToDisk();
            }
            return true;
        }
        // Deleted outside the game: forget every entry of the address and look no further.
        RemoveUrlFromCachedList(url);
        return false;
    }
    return false;
}

std::optional<std::string> CrossPromotionCache::GetCachedVideo(const std::string& url) {
    if (!IsVideoCached(url, false)) return std::nullopt;
    std::optional<std::string> path = GetVideoPath(url);
    std::error_code error;
    if (!path || !fs::exists(*path, error)) return std::nullopt;
    return path;
}

std::optional<std::string> CrossPromotionCache::GetVideoPath(const std::string& url) const {
    for (const CPCacheData& entry : m_state->m_knowUrls)
        if (entry.URL == url) return ComposeVideoPath(entry.URL, entry.format);
    return std::nullopt;
}

void CrossPromotionCache::RemoveUrlFromCachedList(const std::string& url) {
    // The address passed in must not refer to an entry's own URL, since erasing moves the entries
    // while they are still being compared.
    std::erase_if(m_state->m_knowUrls, [&](const CPCacheData& entry) { return entry.URL == url; });
    SaveListToDisk();
}

void CrossPromotionCache::DeleteFromDisk(const std::string& url) {
    if (!IsVideoCached(url, false)) return;
    if (std::optional<std::string> path = GetVideoPath(url)) {
        std::error_code error;
        // The entry stays listed; the next IsVideoCached finds the file missing and drops it. The
        // error code keeps a failed removal from throwing.
        fs::remove(*path, error);
    }
}

bool CrossPromotionCache::IsDownloading(const std::string& url) const {
    const auto& downloading = m_state->m_downloadingVideos;
    return std::find(downloading.begin(), downloading.end(), url) != downloading.end();
}

void CrossPromotionCache::DownloadVideo(const std::string& url, const std::string& format) {
    if (IsDownloading(url)) return;
    // Marked before sending, so a second call for the same address does nothing until the answer
    // comes.
    m_state->m_downloadingVideos.push_back(url);
    eng::HttpRequest request;
    request.url = url;
    std::weak_ptr<State> weak = m_state;
    eng::Http::Send(std::move(request), [weak, url, format](const eng::HttpResponse& response) {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        if (response.status >= 200 && response.status < 300) {
            Downloaded(*state, url, format, response.body);
        } else {
            eng::Log::Warning("promotion video {} not downloaded: {} {}", url, response.status, response.statusText);
        }
        // Cleared after failure as well as success, so that a failed download can be tried again.
        std::erase(state->m_downloadingVideos, url);
    });
}

void CrossPromotionCache::Downloaded(State& state, const std::string& url, const std::string& format,
                                     const std::string& bytes) {
    std::string error;
    if (!eng::FileWriter().Write(ComposeVideoPath(url, format), bytes, error)) {
        eng::Log::Warning("promotion video {} not stored: {}", url, error);
        return;
    }
    // Listed only once the file is written, so a failed write leaves no entry and a later
    // CacheVideo downloads again.
    state.m_knowUrls.push_back({url, core::TimeUtils::GetEpochTimeSeconds(), format});
    Save(state);
}

}  // namespace xpromo
