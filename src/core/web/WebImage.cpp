/*
 * Fetches images by URL, looking first at textures still alive in memory, then at files in the
 * cache folder, then on the network. Request answers from memory at once or files a Waiter under
 * the URL's key; the first waiter for a key starts a LoadFromDisk or Download routine, and later
 * ones share its outcome through Deliver. The maps and the count of disk operations live in
 * s_state.
 */
#include "core/web/WebImage.h"

#include "core/facade/GameSettingsAccess.h"
#include "core/singletons/CoroutineHelper.h"
#include "platform/net/Http.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"
#include "platform/storage/Folders.h"
#include "settings/document/GameSettingsRecord.h"

#include <stb_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace core {

// Runs when the last shared_ptr goes, so whoever holds the pointer keeps the platform texture
// alive.
WebTexture::~WebTexture() { eng::Textures::Destroy(m_id); }

namespace {

struct Waiter {
    std::string cancelKey;
    WebImage::Success success;
    WebImage::Failure failure;
    WebImage::Progress progress;
};

struct CacheImage {
    // Weak, so the cache never keeps a texture alive by itself; once its users drop it, the next
    // request loads it again.
    std::weak_ptr<WebTexture> weakReference;
    bool isCached = false;
    std::chrono::system_clock::time_point timeStamp;
};

struct State {
    std::map<uint64_t, CacheImage> cachedImages;
    // Downloads and disk loads in flight by URL key, with everyone waiting for them.
    std::map<uint64_t, std::vector<Waiter>> inFlight;
    // Disk reads and writes that hold a slot now. Each TakeSlot needs one ReleaseSlotAtEndOfFrame,
    // or the slot is lost to later operations.
    int ioOperations = 0;
    std::string prefixURL;
};
eng::Resettable<State> s_state;

// The platform's string hash must not change between runs, since the disk cache outlives the process.
uint32_t StableHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

std::shared_ptr<WebTexture> Decode(const std::string& bytes) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever channels the image has, which the buffer size below
    // relies on.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width,
                                            &height, &channels, 4);
    if (!pixels) return nullptr;
    eng::ImageData image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<WebTexture>(eng::Textures::Create(image));
}

void Remember(uint64_t key, const std::shared_ptr<WebTexture>& texture) {
    auto& entry = s_state->cachedImages[key];
    // A new entry holds an empty weak_ptr, which counts as expired, so new and dead entries are
    // both filled here while a live texture keeps its place.
    if (entry.weakReference.expired()) entry = {texture, false, std::chrono::system_clock::now()};
}

// Hands the outcome to every waiter still waiting, each with its own callbacks.
void Deliver(uint64_t key, const std::shared_ptr<WebTexture>& texture, const std::string& error) {
    // The waiters leave the map before any callback runs, so a callback may request the same URL
    // again without touching the list being walked. A second delivery for the key finds nothing
    // and returns.
    auto node = s_state->inFlight.extract(key);
    if (node.empty()) return;
    for (Waiter& w : node.mapped()) {
        if (texture) {
            if (w.progress) w.progress({1, true});
            if (w.success) w.success({texture, false});
        } else if (w.failure) {
            w.failure(error);
        }
    }
}

eng::Routine TakeSlot() {
    while (s_state->ioOperations >= WebImage::MAX_IO_OPERATIONS_PER_FRAME) co_await eng::EndOfFrame();
    ++s_state->ioOperations;
}

eng::Routine ReleaseSlotAtEndOfFrame() {
    // The slot is held to the end of the frame even if the work is done sooner, so the limit
    // counts operations per frame and not just overlapping ones.
    co_await eng::EndOfFrame();
    --s_state->ioOperations;
}

eng::Routine SaveToDisk(std::string bytes, uint64_t key) {
    co_await TakeSlot();
    std::error_code ec;
    std::filesystem::create_directories(eng::Folders::Cache(), ec);
    // The temporary stream closes at the end of this statement, so the file is closed before the
    // slot is given back.
    std::ofstream(WebImage::CachePath(key), std::ios::binary | std::ios::trunc) << bytes;
    co_await ReleaseSlotAtEndOfFrame();
}

eng::Routine Download(std::string url, uint64_t key, float timeout) {
    // Shared with the callback, because a response may arrive after a timeout has ended this
    // routine.
    auto done = std::make_shared<std::optional<eng::HttpResponse>>();
    eng::Http::Send({"GET", url, {}, {}}, [done](const eng::HttpResponse& r) { *done = r; });
    float timer = 0;
    while (!*done) {
        co_await eng::NextFrame();
        timer += eng::Time::Delta();
        // Looked up again each frame, since waiters can join or be cancelled while the routine
        // waits.
        if (auto it = s_state->inFlight.find(key); it != s_state->inFlight.end())
            for (Waiter& w : it->second)
                if (w.progress) w.progress({0, false});
        // A negative timeout means no limit, and a response that has arrived by now wins over the
        // timeout. Requests that joined later share the limit of the one that started the
        // download.
        if (!*done && timeout >= 0 && timer > timeout) {
            Deliver(key, nullptr, "timeout");
            co_return;
        }
    }
    const eng::HttpResponse& response = **done;
    if (response.status < 200 || response.status >= 300) {
        Deliver(key, nullptr, response.status == 0 ? response.statusText : "HTTP " + std::to_string(response.status));
        co_return;
    }
    // Bytes that are not an image fail, and are cached neither on disk nor in memory.
    std::shared_ptr<WebTexture> texture = Decode(response.body);
    if (!texture) {
        Deliver(key, nullptr, "not an image");
        co_return;
    }
    // Remembered before delivery, so a success callback that asks for the same URL gets it from
    // memory.
    Remember(key, texture);
    Deliver(key, texture, "");
    // Saving comes last, so nobody waits for a disk slot to get the image.
    co_await SaveToDisk(response.body, key);
}

eng::Routine LoadFromDisk(std::string path, std::string url, uint64_t key, float timeout) {
    co_await TakeSlot();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::shared_ptr<WebTexture> texture = Decode(bytes.str());
    // The slot is given back before the fallback below, as Download takes its own when it saves.
    co_await ReleaseSlotAtEndOfFrame();
    if (!texture) {
        // A damaged cache file is dropped and the image fetched again.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        // The key is still in inFlight, so the same waiters are served by this download.
        co_await Download(url, key, timeout);
        co_return;
    }
    Remember(key, texture);
    Deliver(key, texture, "");
}

}  // namespace

uint64_t WebImage::GetHashCodeInt64(std::string_view url) {
    // Each half of the URL gives 32 bits of the key, the first half the upper ones; 11 characters
    // split into 5 and 6. Cache file names hold this key, so a different split would no longer
    // find existing files.
    size_t half = size_t(double(url.size()) * 0.5);
    return uint64_t(StableHash(url.substr(0, half))) << 32 | StableHash(url.substr(half));
}

std::string WebImage::CachePath(uint64_t key) {
    return (eng::Folders::Cache() / ("CACHE" + std::to_string(key))).string();
}

double WebImage::CacheTimeout() {
    auto document = CurrentGameSettings();
    // The setting can only lengthen the default. It is divided by 1000 because Request compares
    // the result with an age in seconds.
    if (document && document->webImageSettings)
        return std::max(DEFAULT_CACHE_TIMEOUT, double(document->webImageSettings->imageCacheTimeout / 1000));
    return DEFAULT_CACHE_TIMEOUT;
}

size_t WebImage::Pending() { return s_state->inFlight.size(); }

void WebImage::SetPrefixURL(const std::string& prefix) { s_state->prefixURL = prefix; }

// Forgets the memory entries only; files on disk, loads in flight and textures in use stay.
void WebImage::ClearCache() { s_state->cachedImages.clear(); }

void WebImage::Request(const std::string& requestUrl, Success success, Failure failed, Progress progress,
                       const std::string& cancelKey, float requestTimeout) {
    std::string url = requestUrl;
    // The prefix is added before the key is computed, so a relative address and its full form
    // share one cache entry.
    if (!s_state->prefixURL.empty() && url.find("http") == std::string::npos) url = s_state->prefixURL + url;
    uint64_t key = GetHashCodeInt64(url);
    // A request without a cancel key ends here, and none of its callbacks is called.
    if (cancelKey.empty()) return;
    if (auto it = s_state->cachedImages.find(key); it != s_state->cachedImages.end())
        if (auto texture = it->second.weakReference.lock()) {
            // On a memory hit the callbacks run before Request returns, so callers must be ready
            // for them.
            if (progress) progress({1, true});
            if (success) success({texture, true});
            return;
        }
    Waiter waiter{cancelKey, std::move(success), std::move(failed), std::move(progress)};
    if (auto it = s_state->inFlight.find(key); it != s_state->inFlight.end()) {
        it->second.push_back(std::move(waiter));  // joins the download or load already running
        return;
    }
    // The waiter is filed before the routine starts, so that Deliver finds it however soon the
    // routine ends.
    s_state->inFlight[key].push_back(std::move(waiter));
    std::string path = CachePath(key);
    std::error_code ec;
    auto written = std::filesystem::last_write_time(path, ec);
    // An error here usually means there is no cached file. A file that is too old stays until the
    // download overwrites it.
    if (!ec) {
        auto age = std::chrono::duration<double>(std::filesystem::file_time_type::clock::now() - written).count();
        if (age < CacheTimeout()) {
            CoroutineHelper::Instance()->Run(LoadFromDisk(path, url, key, requestTimeout));
            return;
        }
    }
    CoroutineHelper::Instance()->Run(Download(url, key, requestTimeout));
}

void WebImage::CancelRequest(const std::string& cancelKey) {
    // Only the waiters are removed. The key and its routine carry on, so the image is still cached
    // and a new request for the URL can join.
    for (auto& [key, waiters] : s_state->inFlight)
        std::erase_if(waiters, [&cancelKey](const Waiter& w) { return w.cancelKey == cancelKey; });
}

// Reads and decodes within the call, using neither the caches nor the disk slots; null when the
// file cannot be opened or is not an image.
std::shared_ptr<WebTexture> WebImage::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Decode(bytes.str());
}

}  // namespace core
