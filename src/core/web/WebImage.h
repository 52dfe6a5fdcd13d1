#pragma once

#include "platform/render/DrawList2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {

/// A downloaded image as a texture; the texture goes when the last holder lets go.
class WebTexture {
public:
    explicit WebTexture(eng::TextureId id) : m_id(id) {}
    ~WebTexture();
    WebTexture(const WebTexture&) = delete;
    WebTexture& operator=(const WebTexture&) = delete;
    eng::TextureId Id() const { return m_id; }
    eng::Vec2 Size() const { return eng::Textures::Size(m_id); }

private:
    eng::TextureId m_id;
};

/// Images by URL: one download per URL whatever the number of requests, the bytes kept in the cache folder,
/// the textures held weakly in memory. An owner cancels its pending requests by its key. Each request has
/// its own key and hears its own success or failure, also when it joined a download already running.
class WebImage {
public:
    struct ServerImage {
        std::shared_ptr<WebTexture> texture;
        bool isCached = false;  ///< came from memory
    };
    struct ProgressResponse {
        float progress = 0;
        bool isDone = false;
    };
    using Success = std::function<void(const ServerImage&)>;
    using Failure = std::function<void(const std::string&)>;
    using Progress = std::function<void(const ProgressResponse&)>;

    static constexpr double DEFAULT_CACHE_TIMEOUT = 4320.0;  ///< seconds
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;

    /// Nothing happens without a cancel key. A time-out of -1 waits as long as the transport does.
    static void Request(const std::string& url, Success success, Failure failed, Progress progress,
                        const std::string& cancelKey, float requestTimeout = -1);
    /// Forgets every request of the key: none of them calls back; downloads still fill the caches.
    static void CancelRequest(const std::string& cancelKey);
    static void ClearCache();
    static void SetPrefixURL(const std::string& prefix);

    /// The URL's key: the two halves' stable hashes in the upper and lower 32 bits.
    static uint64_t GetHashCodeInt64(std::string_view url);
    /// The cache file of a URL key.
    static std::string CachePath(uint64_t key);
    /// Seconds a cache file stays good: 4320, or more when the settings say so.
    static double CacheTimeout();
    /// Downloads and disk loads in flight.
    static size_t Pending();
    /// An image already on disk (a cached web resource) as a texture, at once; null when the file is missing
    /// or no picture.
    static std::shared_ptr<WebTexture> LoadFile(const std::string& path);
};

}  // namespace core
