/*
 * Keeps backend documents by id and request answers by cache key, and works out whether a request
 * can be answered from what is already held. Documents stored through SetCacheItem replace the
 * held one only when they are newer. GetCachedObjectHandler tries the objects a request names,
 * then the answer saved under its key, then a search over the cached documents. An answer built on
 * the way goes through AddRequest, so the same key finds it next time. Item ages are measured on
 * the local clock, while the creation time given to an answer is in server time.
 */
#include "backend/cache/ServerCache.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "backend/server/Server.h"
#include "core/utils/TimeUtils.h"

#include <algorithm>

namespace backend {

ServerCache::ServerCache(Server* server) : m_server(server), m_writer(std::make_unique<eng::FileWriter>()) {}
ServerCache::~ServerCache() = default;

int64_t ServerCache::LocalNow() { return core::TimeUtils::GetEpochTimeMills(); }

int64_t ServerCache::ServerNow() const { return LocalNow() + (m_server ? m_server->GetUTCOffset() : 0); }

std::shared_ptr<CacheItem> ServerCache::GetObject(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = m_cachedObjects.find(key);
    return it == m_cachedObjects.end() ? nullptr : it->second;
}

std::shared_ptr<CacheItem> ServerCache::SetObject(const std::string& key,
                                                  std::shared_ptr<ServerObjectDocument> document) {
    auto item = std::make_shared<CacheItem>();
    item->objectData = std::move(document);
    item->createdTime = LocalNow();
    SetCacheItem(key, item);
    return item;
}

void ServerCache::SetCacheItem(const std::string& key, std::shared_ptr<CacheItem> item) {
    auto it = m_cachedObjects.find(key);
    // A key that maps to a null item counts as absent and is filled without any comparison.
    if (it == m_cachedObjects.end() || !it->second) {
        m_cachedObjects[key] = std::move(item);
        return;
    }
    std::shared_ptr<CacheItem>& cached = it->second;
    if (item->objectData && item->objectData->IsNewer(cached->objectData.get())) {
        // The mark has to follow the key to the new item. Without this copy a document marked
        // important would lose its protection from Clear as soon as a newer download replaced it.
        item->isImportant = cached->isImportant;
        cached = std::move(item);
    } else {
        // Nothing newer still confirms the cached copy.
        cached->createdTime = item->createdTime;
    }
}

void ServerCache::RemoveObject(const std::string& key) { m_cachedObjects.erase(key); }

void ServerCache::SetCacheItemImportant(const std::string& key, bool important) {
    if (auto item = GetObject(key)) item->isImportant = important;
}

// The limit is exclusive: with maxTimeout 5000, an item confirmed 4999 ms ago is returned and one
// confirmed 5000 ms ago is not. A stale item stays in the cache, so GetObject still finds it.
std::shared_ptr<CacheItem> ServerCache::GetObjectWithinTimeout(const std::string& key, int64_t maxTimeout) const {
    auto item = GetObject(key);
    if (item && LocalNow() - item->createdTime < maxTimeout) return item;
    return nullptr;
}

void ServerCache::AddRequest(const std::string& key, std::shared_ptr<ResponseObjectHandler> answer) {
    m_requestCache[key] = std::move(answer);
}

std::shared_ptr<ResponseObjectHandler> ServerCache::GetRequest(const std::string& key) const {
    auto it = m_requestCache.find(key);
    return it == m_requestCache.end() ? nullptr : it->second;
}

std::shared_ptr<ResponseObjectHandler> ServerCache::CreateObjectHandler(const eng::Table& resources,
                                                                        const QueueItem& item) {
    auto answer = std::make_shared<ResponseObjectHandler>(resources, *this);
    if (item.request.cacheToDisk) answer->SetWriteToDisk(true);
    AddRequest(item.cacheKey, answer);
    return answer;
}

// Starts from server time because updatedOn is compared with it, which also caps the result at
// now. With ServerNow at 1000 and documents updated at 400 and 700 the result is 400; an empty
// list, or one holding only nulls, gives 1000.
int64_t ServerCache::EarliestCreation(const std::vector<std::shared_ptr<ServerObjectDocument>>& documents) const {
    int64_t earliest = ServerNow();
    for (const auto& d : documents)
        if (d) earliest = std::min(earliest, d->updatedOn);
    return earliest;
}

std::shared_ptr<ResponseObjectHandler> ServerCache::CheckForCachedObjects(const QueueItem& item) {
    const Request& request = item.request;
    if (!request.cacheObjectIDs || request.cacheObjectIDs->empty()) return nullptr;
    std::vector<std::shared_ptr<ServerObjectDocument>> hits;
    // All or nothing: one id without a cached document abandons the hits gathered so far, so an
    // answer is not built from part of the objects the request named.
    for (const std::string& id : *request.cacheObjectIDs) {
        auto cached = GetObject(id);
        if (!cached || !cached->objectData) return nullptr;
        cached->objectData->Populate();
        hits.push_back(cached->objectData);
    }
    // No record class names cache dependencies, so there are no helpers to gather.
    std::vector<std::shared_ptr<ServerObjectDocument>> all = hits;
    auto answer = std::make_shared<ResponseObjectHandler>(hits, std::vector<std::shared_ptr<ServerObjectDocument>>{},
                                                          *this, EarliestCreation(all));
    AddRequest(item.cacheKey, answer);
    return answer;
}

std::shared_ptr<ResponseObjectHandler> ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    const Request& request = item.request;
    std::shared_ptr<ResponseObjectHandler> answer = CheckForCachedObjects(item);
    if (!answer) {
        // Only a saved answer needs this refresh; one from CheckForCachedObjects has just been
        // built from the cached documents.
        if (answer = GetRequest(item.cacheKey); answer) answer->UpdateFromCacheFallback();
    }
    if (answer) {
        if (request.hitCacheSearch && request.hitCacheSearch->includeInServerResponse)
            answer->SearchCache(request.hitCacheSearch, request.helperCacheSearch);
        return answer;
    }
    if (!request.hitCacheSearch) return nullptr;
    auto hits = SearchCache(*request.hitCacheSearch);
    // Helpers accompany hits and cannot make an answer by themselves, so they are not even
    // searched for when there are no hits.
    if (hits.empty()) return nullptr;
    std::vector<std::shared_ptr<ServerObjectDocument>> helpers;
    if (request.helperCacheSearch)
        for (const CacheSearchCriteria& criteria : *request.helperCacheSearch)
            for (auto& found : SearchCache(criteria)) helpers.push_back(found);
    // Helpers count towards the age too: hits updated at 900 with a helper updated at 300 give an
    // answer created at 300.
    std::vector<std::shared_ptr<ServerObjectDocument>> all = hits;
    all.insert(all.end(), helpers.begin(), helpers.end());
    answer = std::make_shared<ResponseObjectHandler>(hits, helpers, *this, EarliestCreation(all));
    AddRequest(item.cacheKey, answer);
    return answer;
}

std::vector<std::shared_ptr<ServerObjectDocument>> ServerCache::SearchCache(const CacheSearchCriteria& criteria) const {
    std::vector<std::shared_ptr<ServerObjectDocument>> found;
    for (const auto& [id, item] : m_cachedObjects) {
        // Criteria without a type test match nothing, rather than everything.
        if (!item || !item->objectData || !criteria.isOfType || !criteria.isOfType(*item->objectData)) continue;
        bool matches = true;
        // The field table is generated only when there are fields to compare; with none, the type
        // test alone decides. Every listed field must be present as a string equal to the expected
        // text, so a numeric 5 does not match "5".
        if (!criteria.fieldData.empty()) {
            eng::Table written = item->objectData->GenerateHashTable(false);
            for (const auto& [key, expected] : criteria.fieldData) {
                const eng::Value* value = written.Find(key);
                if (!value || !value->IsString() || *value->AsString() != expected) {
                    matches = false;
                    break;
                }
            }
        }
        if (matches) found.push_back(item->objectData);
    }
    return found;
}

// Survivors are collected first and then replace both maps. Objects need the important mark, while
// answers also survive when they are due to be written to disk.
void ServerCache::Clear() {
    std::map<std::string, std::shared_ptr<CacheItem>> objects;
    for (const auto& [id, item] : m_cachedObjects)
        if (item && item->isImportant) objects.emplace(id, item);
    std::map<std::string, std::shared_ptr<ResponseObjectHandler>> answers;
    for (const auto& [key, answer] : m_requestCache)
        if (answer && (answer->IsImportant() || answer->ShouldWriteToDisk())) answers.emplace(key, answer);
    m_cachedObjects = std::move(objects);
    m_requestCache = std::move(answers);
}

}  // namespace backend
