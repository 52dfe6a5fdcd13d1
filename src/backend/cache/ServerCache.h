#pragma once

#include "backend/objects/ServerObjectDocument.h"
#include "backend/server/Request.h"
#include "platform/storage/FileWriter.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Server;
class ResponseObjectHandler;

/// One cached document.
struct CacheItem {
    std::shared_ptr<ServerObjectDocument> objectData;
    bool isImportant = false;  ///< survives Clear
    int64_t createdTime = 0;   ///< local epoch ms when stored or last confirmed by a download
};

/// Every backend document the client has seen, by object id, and every parsed answer, by the key of its
/// request; kept between runs in the snapshot files. Main thread, except the snapshot write's lock.
class ServerCache {
public:
    static constexpr const char* SAVE_FILE = "marlo_cache.txt";
    static constexpr const char* SAVE_CACHE_SERIALIZED = "marlo_cache.dat";
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "marlo_cache.dat.bz";
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "marlo_cache.dat.gz";
    static constexpr const char* SAVE_BAKED_CACHE_SERIALIZED_RESOURCES = "marlo_cache_serialized";
    static constexpr const char* FILE_TO_LOAD = "FILE_TO_LOAD";
    /// A snapshot claiming more than this is not believed.
    static constexpr int32_t MAX_SNAPSHOT_BYTES = 64 << 20;

    /// `server` may be null (the packing tool): then the server clock offset is 0 and nothing is queued.
    explicit ServerCache(Server* server);
    ~ServerCache();

    Server* GetServer() const { return m_server; }
    static int64_t LocalNow();
    /// Local now plus the server clock offset.
    int64_t ServerNow() const;

    std::shared_ptr<CacheItem> GetObject(const std::string& key) const;
    /// Stores a document under the newer-than rule; returns the new item whether or not it was kept.
    std::shared_ptr<CacheItem> SetObject(const std::string& key, std::shared_ptr<ServerObjectDocument> document);
    void SetCacheItem(const std::string& key, std::shared_ptr<CacheItem> item);
    void RemoveObject(const std::string& key);
    void SetCacheItemImportant(const std::string& key, bool important);
    std::shared_ptr<CacheItem> GetObjectWithinTimeout(const std::string& key, int64_t maxTimeout) const;
    template <class T>
    std::shared_ptr<T> CreateServerObject();

    void AddRequest(const std::string& key, std::shared_ptr<ResponseObjectHandler> answer);
    std::shared_ptr<ResponseObjectHandler> GetRequest(const std::string& key) const;
    std::shared_ptr<ResponseObjectHandler> CreateObjectHandler(const eng::Table& resources, const QueueItem& item);
    /// The cache-first lookup that the queue runs before it queues a request.
    std::shared_ptr<ResponseObjectHandler> GetCachedObjectHandler(const QueueItem& item);
    std::vector<std::shared_ptr<ServerObjectDocument>> SearchCache(const CacheSearchCriteria& criteria) const;
    void Clear();
    void NukeLocalCache();

    const std::map<std::string, std::shared_ptr<CacheItem>>& Objects() const { return m_cachedObjects; }
    const std::map<std::string, std::shared_ptr<ResponseObjectHandler>>& Answers() const { return m_requestCache; }

    // The snapshot files.
    /// Writes the snapshot; false (reported) when it could not be written.
    bool WriteOutSerializeCache(bool threaded = false);
    void LoadCache();
    void CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                           const std::vector<std::string>& diffsToApplyForFrozen);
    void LoadAndApplyDiff(const std::string& version);
    /// The snapshot record of the caches and the saved requests, and the reverse.
    eng::Value BuildRecord();
    bool ReadInRecord(const eng::Value& record);
    /// The compressed file form of a record, and the reverse (none when it does not read).
    static std::string EncodeCompressed(const eng::Value& record);
    static std::optional<eng::Value> DecodeCompressed(std::string_view bytes);
    std::string GetFileToLoad(const std::string& base);

    /// The folder of the snapshot files; the persistent data folder unless a test or tool sets one.
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
    const std::filesystem::path& Folder() const;
    void SetFileWriter(std::unique_ptr<eng::FileWriter> writer) { m_writer = std::move(writer); }

private:
    bool ProcessFileCacheWrite(const eng::Value& record);
    std::optional<std::string> GetStreamForGZip(const std::string& base);
    std::optional<std::string> ReadFile(const std::string& name) const;
    bool HasFile(const std::string& name) const;
    bool LoadCacheSerialized();
    void LoadCacheJSON();
    std::shared_ptr<ResponseObjectHandler> CheckForCachedObjects(const QueueItem& item);
    int64_t EarliestCreation(const std::vector<std::shared_ptr<ServerObjectDocument>>& documents) const;

    std::map<std::string, std::shared_ptr<CacheItem>> m_cachedObjects;
    std::map<std::string, std::shared_ptr<ResponseObjectHandler>> m_requestCache;
    Server* m_server;
    std::mutex m_cacheWriteLock;
    int32_t m_fileToLoad = 1;
    std::filesystem::path m_folder;
    std::unique_ptr<eng::FileWriter> m_writer;
    uint64_t m_nextTempId = 1;
};

template <class T>
std::shared_ptr<T> ServerCache::CreateServerObject() {
    auto document = std::make_shared<T>();
    auto item = std::make_shared<CacheItem>();
    item->objectData = document;
    item->createdTime = LocalNow();
    std::string id = std::to_string(m_nextTempId++) + std::to_string(item->createdTime);
    document->Initialise(id);
    m_cachedObjects[id] = item;
    return document;
}

}  // namespace backend
