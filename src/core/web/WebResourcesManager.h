#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

namespace core {

/// The files that the cross-promotion engine shows (pages, images, videos), downloaded from the content
/// host into the data folder and listed across runs. The caller hears through its delegate when a file is
/// ready.
class WebResourcesManager {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) = 0;
    };
    struct CacheData {
        std::string url;        ///< as the caller gave it, relative to the content host
        int64_t timeStamp = 0;  ///< epoch seconds of the download or the last use
        std::string format;     ///< the file's extension
    };

    static constexpr const char* LIST_FILE = "WebResourcesCachedList";
    static constexpr const char* DATA_FOLDER = "WebResourcesCachedData";

    /// Loads the list; an unreadable list is deleted and the cache starts empty.
    void Initialise();
    /// Makes sure the file is on disk, then tells the delegate.
    void CacheResource(const std::string& url, const std::string& resourceId, IDelegate* delegate);
    bool IsResourceCached(const std::string& url, bool updateTimeStamp = false);
    /// The file's full path, or nothing when it is not cached.
    std::optional<std::string> GetCachedResource(const std::string& url);

    /// The content host's address that resource URLs are relative to (a device setting).
    static std::string ContentBaseUrl();
    /// The extension of a URL: the text after its last "."; separators and control characters become "_",
    /// so an address can never lead the file out of its folder.
    static std::string FormatOf(const std::string& url);
    std::string PathOf(const std::string& url, const std::string& format) const;
    const std::map<std::string, CacheData>& Cached() const { return m_cachedResources; }

private:
    void WriteList();
    static eng::Routine Download(WebResourcesManager* self, std::string url, std::string format, std::string resourceId,
                                 IDelegate* delegate);

    std::map<std::string, CacheData> m_cachedResources;
    std::vector<std::string> m_downloadingResources;
};

}  // namespace core
