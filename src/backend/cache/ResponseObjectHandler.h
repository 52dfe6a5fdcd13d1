#pragma once

#include "backend/objects/ServerObjectDocument.h"
#include "backend/server/Request.h"
#include "platform/data/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace backend {

class ServerCache;
struct CacheItem;

/// One parsed answer: the documents the request asked for ("hits", in answer order) and those that came
/// along ("helper objects"), kept in the object cache and read through typed getters. Also stands for
/// answers assembled from cached documents and answers read back from the snapshot.
class ResponseObjectHandler {
public:
    /// An empty answer.
    explicit ResponseObjectHandler(ServerCache& cache);
    /// Parses the resources of a successful download; created now on the server clock.
    ResponseObjectHandler(const eng::Table& resources, ServerCache& cache);
    /// Assembled from cached documents, created at `createdOnTime` (server clock).
    ResponseObjectHandler(const std::vector<std::shared_ptr<ServerObjectDocument>>& hits,
                          const std::vector<std::shared_ptr<ServerObjectDocument>>& helpers, ServerCache& cache,
                          int64_t createdOnTime);

    std::shared_ptr<ServerObjectDocument> GetHit(const std::string& id) const;
    std::shared_ptr<ServerObjectDocument> GetHelperObject(const std::string& key) const;
    std::shared_ptr<ServerObjectDocument> GetCacheFallbackObject(const std::string& id) const;
    std::shared_ptr<ServerObjectDocument> GetHitFromIndex(int index) const;

    template <class T>
    std::shared_ptr<T> GetHit(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(GetHit(id));
    }
    template <class T>
    std::shared_ptr<T> GetHitFromIndex(int index) const {
        return std::dynamic_pointer_cast<T>(GetHitFromIndex(index));
    }
    template <class T>
    std::shared_ptr<T> GetHelperObject(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(GetHelperObject(key));
    }
    /// The first helper, in helper order, whose cached document is a T.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        for (const std::string& id : m_helperObjectIDs)
            if (CachedIs<T>(id)) return std::dynamic_pointer_cast<T>(GetHelperObject(id));
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& id : m_helperObjectIDs)
            if (CachedIs<T>(id)) found.push_back(std::dynamic_pointer_cast<T>(GetHelperObject(id)));
        return found;
    }

    /// Helper id to object for every helper whose cached document is exactly a T.
    template <class T>
    std::map<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        std::map<std::string, std::shared_ptr<T>> found;
        for (const std::string& id : m_helperObjectIDs) {
            auto document = CachedDocument(id);
            const ServerObjectDocument* raw = document.get();
            if (raw && typeid(*raw) == typeid(T)) found.emplace(id, std::static_pointer_cast<T>(document));
        }
        return found;
    }

    const std::vector<std::string>& GetOrder() const { return m_order; }
    int GetNumHits() const { return int(m_order.size()); }
    int GetNumHitIDs() const { return int(m_hitObjectIDs.size()); }
    /// The first id of the order: the created player's in a player-creation answer.
    std::string GetObjectId() const { return m_order.empty() ? std::string() : m_order.front(); }
    /// The signing key the answer carried. Kept in memory only: the snapshot stores it empty.
    const std::optional<std::string>& GetCreationKey() const { return m_creationKey; }
    int64_t GetCreationTime() const { return m_creationTime; }
    bool IsImportant() const { return m_important; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    /// A debug text; it never shows the signing key.
    std::string ToString() const;

    void SetObjectsAsImportant(bool important);
    void SetWriteToDisk(bool writeToDisk);
    void SetImportant(bool important);
    void SearchCache(const std::optional<CacheSearchCriteria>& hitSearch,
                     const std::optional<std::vector<CacheSearchCriteria>>& helperSearches);
    void CheckForRemovedObjects();
    void RemoveDeletedHits();
    void UpdateFromCacheFallback();

    // Snapshot support.
    void PrepareForSerialize();
    void StuffCache();
    eng::Value Save() const;
    /// Rebuilds an answer read from the snapshot (or the legacy table form) against `cache`.
    static std::shared_ptr<ResponseObjectHandler> Restore(const eng::Value& saved, ServerCache& cache, bool legacy);

    std::string m_deletedDependantObjectID;

private:
    void ParseResponseData(const eng::Table& answer);
    void ParseHits(const eng::Table& resources);
    void ParseHelperObjects(const eng::Table& resources);
    void ParseExtraData(const eng::Table& resources);
    void AddHitId(const std::string& id);
    void AddHelperId(const std::string& id);
    template <class T>
    bool CachedIs(const std::string& id) const;

    int64_t m_creationTime = 0;
    std::optional<std::string> m_creationKey;
    std::vector<std::string> m_order;
    std::vector<std::string> m_serializableHitObjectIDs;
    std::vector<std::string> m_serializableHelperObjectIDs;
    std::vector<std::string> m_hitObjectIDs;  // insertion order, no repeats
    std::unordered_set<std::string> m_hitSet;
    std::vector<std::string> m_helperObjectIDs;
    std::unordered_set<std::string> m_helperSet;
    ServerCache* m_cache;
    bool m_writeToDisk = false;
    bool m_important = false;
    std::map<std::string, std::shared_ptr<CacheItem>> m_cacheFallback;

    std::shared_ptr<ServerObjectDocument> Lookup(const std::string& id) const;
    std::shared_ptr<ServerObjectDocument> CachedDocument(const std::string& id) const;
};

}  // namespace backend

#include "backend/cache/ServerCache.h"

namespace backend {
template <class T>
bool ResponseObjectHandler::CachedIs(const std::string& id) const {
    auto item = m_cache->GetObject(id);
    return item && item->objectData && dynamic_cast<const T*>(item->objectData.get());
}
}  // namespace backend
