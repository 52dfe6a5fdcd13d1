#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xpromo {

/// Downloads each promotion video once into the persistent data folder and remembers, in a list file beside
/// the videos, which addresses are there, with their extensions and when they were last used. Players only
/// ever play the local files it answers with.
class CrossPromotionCache {
public:
    struct CPCacheData {
        std::string URL;        ///< the download address, as requested
        int64_t timeStamp = 0;  ///< epoch seconds of the download or the last use
        std::string format;     ///< the file extension
    };

    static constexpr const char* LIST_PATH = "/crossPromoCachedList";
    static constexpr const char* VIDEO_PATH = "/crossPromoCachedVideo";
    static constexpr int64_t MIN_EXPIRE_TIME_SECONDS = 259200;

    CrossPromotionCache();
    ~CrossPromotionCache();

    /// Replaces the list in memory with the list file's, when there is a readable one.
    void Init() { LoadListFromDisk(); }
    void LoadListFromDisk();
    void SaveListToDisk();
    /// Starts downloading the video unless it is cached or the address is empty.
    void CacheVideo(const std::string& url);
    bool IsVideoCached(const std::string& url, bool updateTimeStamp);
    /// The local file of a cached video, or none.
    std::optional<std::string> GetCachedVideo(const std::string& url);
    std::optional<std::string> GetVideoPath(const std::string& url) const;
    static std::string ComposeVideoPath(const std::string& url, const std::string& format);
    /// The extension of an address: the text after its last ".", the whole address without one; path
    /// separators and control characters in it become "_" so that it names a file in the cache folder.
    static std::string FormatOf(const std::string& url);
    void RemoveUrlFromCachedList(const std::string& url);
    void DeleteFromDisk(const std::string& url);
    void DownloadVideo(const std::string& url, const std::string& format);

    const std::vector<CPCacheData>& KnownUrls() const { return m_state->m_knowUrls; }
    bool IsDownloading(const std::string& url) const;

private:
    struct State {
        std::vector<CPCacheData> m_knowUrls;  ///< in download order
        std::vector<std::string> m_downloadingVideos;
    };
    static std::filesystem::path ListFile();
    static void Save(const State& state);
    static void Downloaded(State& state, const std::string& url, const std::string& format, const std::string& bytes);

    // Shared with the downloads in flight, which find it gone when the cache went first.
    std::shared_ptr<State> m_state;
};

}  // namespace xpromo
