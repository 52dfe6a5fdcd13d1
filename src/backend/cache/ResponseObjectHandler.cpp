/*
 * Turns a server answer into documents in the shared object cache and remembers which ids belong
 * to it. Parsing brings the table into one layout, builds a document per entry, stores it in the
 * cache and records its id as hit or helper. Getters check that record, then read the live cache
 * first and m_cacheFallback second, so an answer can outlast the cache's own entries. Searches,
 * removals and the snapshot methods work on the same id lists, which must stay in step with their
 * sets.
 */
#include "backend/cache/ResponseObjectHandler.h"

#include "backend/objects/ServerObjectFactory.h"
#include "backend/server/ServerEvents.h"

#include <fmt/format.h>
#include <algorithm>

namespace backend {
namespace {

// Keys that keep their meaning at the top level of an answer; FixNonStandardObject moves the
// others into the helpers.
const char* const kStandardKeys[] = {"hits", "order", "helper_objects", "creation_key", "extra_data"};

bool IsStandardKey(const std::string& key) {
    return std::find(std::begin(kStandardKeys), std::end(kStandardKeys), key) != std::end(kStandardKeys);
}

eng::List Texts(const std::vector<std::string>& texts) {
    eng::List list;
    for (const std::string& t : texts) list.push_back(t);
    return list;
}

// Reverses the overload above. A value that is not a list gives an empty vector.
std::vector<std::string> Texts(const eng::Value& value) {
    std::vector<std::string> texts;
    if (const eng::List* list = value.AsList())
        for (const eng::Value& v : *list) texts.push_back(v.GetString());
    return texts;
}

// Brings any other layout into the standard one: the primary object named by "object_id" becomes the first
// hit, every other unknown key a helper.
void FixNonStandardObject(eng::Table& resources) {
    // Replaces missing or wrongly typed containers with empty ones, so the unchecked AsTable and
    // AsList calls below have something to point at.
    if (!resources.Contains("hits") || !resources["hits"].IsTable()) resources.Set("hits", eng::Table());
    if (!resources.Contains("order") || !resources["order"].IsList()) resources.Set("order", eng::List());
    if (!resources.Contains("helper_objects") || !resources["helper_objects"].IsTable())
        resources.Set("helper_objects", eng::Table());
    // A primary object under a standard key (or under "object_id" itself) would take that key's place; such
    // an answer names no object, and its keys keep their standard meaning.
    if (const eng::Value* primary = resources.Find("object_id");
        primary && primary->IsString() && !IsStandardKey(*primary->AsString()) && *primary->AsString() != "object_id") {
        // Copied because primary points into resources, which is changed below.
        std::string id = *primary->AsString();
        if (eng::Value* entry = resources.Find(id)) {
            eng::Table& hits = *resources["hits"].AsTable();
            // A hit already stored under this id wins. For example, object_id "p1" with loose
            // tables "p1" and "g7" ends as hits {p1}, order [p1] and g7 among the helpers. The
            // object_id text lands there too, and ParseHelperObjects passes over it because it is
            // no table.
            if (!hits.Contains(id)) hits.Set(id, *entry);
            resources["order"].AsList()->push_back(id);
            resources.Erase(id);
        }
    }
    // In one pass, so that an answer of many objects in this layout is read in time linear in its size.
    eng::Table helpers = std::move(*resources["helper_objects"].AsTable());
    eng::Table standard;
    for (auto& [key, value] : resources) {
        // Its table was moved out before the loop and goes back in after it, joined by the loose
        // keys.
        if (key == "helper_objects") continue;
        if (IsStandardKey(key))
            standard.Set(key, std::move(value));
        else
            helpers.Set(key, std::move(value));
    }
    standard.Set("helper_objects", std::move(helpers));
    resources = std::move(standard);
}

}  // namespace

// Leaves the creation time at 0 and the lists empty; Restore starts from this and fills them in.
ResponseObjectHandler::ResponseObjectHandler(ServerCache& cache) : m_cache(&cache) {}

ResponseObjectHandler::ResponseObjectHandler(const eng::Table& resources, ServerCache& cache) : m_cache(&cache) {
    m_creationTime = cache.ServerNow();
    ParseResponseData(resources);
}

ResponseObjectHandler::ResponseObjectHandler(const std::vector<std::shared_ptr<ServerObjectDocument>>& hits,
                                             const std::vector<std::shared_ptr<ServerObjectDocument>>& helpers,
                                             ServerCache& cache, int64_t createdOnTime)
    : m_creationTime(createdOnTime), m_cache(&cache) {
    // The documents supply just their ids; the fallback takes the cache's own item, which may be
    // null. A repeated hit stays repeated in the order but not among the hit ids: a, b, a gives
    // the order a, b, a and the ids a, b.
    for (const auto& hit : hits) {
        if (!hit) continue;
        m_order.push_back(hit->objectID);
        AddHitId(hit->objectID);
        m_cacheFallback[hit->objectID] = cache.GetObject(hit->objectID);
    }
    for (const auto& helper : helpers) {
        if (!helper) continue;
        AddHelperId(helper->objectID);
        m_cacheFallback[helper->objectID] = cache.GetObject(helper->objectID);
    }
}

void ResponseObjectHandler::AddHitId(const std::string& id) {
    // The insertion succeeds the first time an id is seen, so the vector keeps first-seen order
    // without repeats while the set answers membership. Code that removes an id must take it out
    // of both.
    if (m_hitSet.insert(id).second) m_hitObjectIDs.push_back(id);
}

void ResponseObjectHandler::AddHelperId(const std::string& id) {
    if (m_helperSet.insert(id).second) m_helperObjectIDs.push_back(id);
}

void ResponseObjectHandler::ParseResponseData(const eng::Table& answer) {
    // Only an answer in another layout is copied, to be brought into the standard one.
    std::optional<eng::Table> fixed;
    // Exactly hits, order and helper_objects are read in place. A fourth key, even a standard one
    // such as creation_key, causes the copy, but standard keys come through it with their meaning
    // unchanged.
    if (answer.Size() > 3 || !answer.Contains("hits") || !answer.Contains("order")) {
        fixed = answer;
        FixNonStandardObject(*fixed);
    }
    // Both choices are existing tables, so this binds a reference and copies nothing.
    const eng::Table& resources = fixed ? *fixed : answer;
    if (const eng::Value* key = resources.Find("creation_key"); key && key->IsString())
        m_creationKey = *key->AsString();
    ParseHits(resources);
    ParseHelperObjects(resources);
    // Last on purpose of order: a creation_key inside extra_data replaces the one read above, and
    // the hits and helpers are in the cache before the event goes out.
    ParseExtraData(resources);
}

void ResponseObjectHandler::ParseHits(const eng::Table& resources) {
    static const eng::Table empty;
    const eng::Value* hitsValue = resources.Find("hits");
    const eng::Table& hits = hitsValue && hitsValue->IsTable() ? *hitsValue->AsTable() : empty;
    std::vector<std::string> order;
    if (const eng::Value* o = resources.Find("order"); o && o->IsList()) {
        order = Texts(*o);
    } else {
        // Without an order list, the hits follow the table's own iteration order.
        for (const auto& [id, value] : hits) order.push_back(id);
    }
    // Keeps ids whose entry is skipped below. With order [a, b] and an empty table for b,
    // GetNumHits gives 2, GetNumHitIDs gives 1 and GetHitFromIndex(1) gives null.
    m_order = order;
    for (const std::string& id : order) {
        const eng::Value* entry = hits.Find(id);
        if (!entry || !entry->IsTable() || entry->AsTable()->Empty()) continue;
        auto document = ServerObjectFactory::CreateInstance((*entry)["object_type"].GetString());
        // An entry for which the factory makes no document is passed over, and the rest of the
        // answer is still read.
        if (!document) continue;
        document->ParseResponse(*entry->AsTable(), true);
        AddHitId(id);
        // The document is parsed before it enters the cache. The item that comes back is held
        // here, so Lookup can still reach the document when the cache no longer returns one.
        m_cacheFallback[id] = m_cache->SetObject(id, document);
    }
}

void ResponseObjectHandler::ParseHelperObjects(const eng::Table& resources) {
    const eng::Value* helpersValue = resources.Find("helper_objects");
    if (!helpersValue || !helpersValue->IsTable()) return;
    for (const auto& [key, value] : *helpersValue->AsTable()) {
        if (!value.IsTable()) continue;
        // A copy, because the answer is const and the settings entry gets two fields added below.
        eng::Table table = *value.AsTable();
        if (key == "settings") {
            // The settings document travels without an identity.
            table.Set("object_type", "game");
            table.Set("object_id", "settings");
        }
        const eng::Value* type = table.Find("object_type");
        auto document = ServerObjectFactory::CreateInstance(type ? type->GetString() : std::string());
        if (!document) continue;
        document->ParseResponse(table, true);
        // A helper is known by its key in the table, not by the object_id inside it.
        AddHelperId(key);
        m_cacheFallback[key] = m_cache->SetObject(key, document);
    }
}

void ResponseObjectHandler::ParseExtraData(const eng::Table& resources) {
    const eng::Value* extra = resources.Find("extra_data");
    if (!extra || !extra->IsTable()) return;
    if (const eng::Value* key = extra->AsTable()->Find("creation_key"); key && key->IsString())
        m_creationKey = *key->AsString();
    ServerEvents::SendExtraDataEvent(*extra->AsTable());
}

// Prefers the live cache, so a newer document stored under the same id by another answer is the
// one returned. The fallback serves when the cache has no item or an item without data. Populate
// runs before the document is handed out.
std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::Lookup(const std::string& id) const {
    std::shared_ptr<ServerObjectDocument> document;
    if (auto item = m_cache->GetObject(id); item && item->objectData) {
        document = item->objectData;
    } else if (auto fallback = m_cacheFallback.find(id); fallback != m_cacheFallback.end() && fallback->second) {
        document = fallback->second->objectData;
    }
    if (document) document->Populate();
    return document;
}

// Reads the live cache alone, with neither the fallback nor the Populate call that Lookup makes.
std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::CachedDocument(const std::string& id) const {
    auto item = m_cache->GetObject(id);
    return item ? item->objectData : nullptr;
}

std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::GetHit(const std::string& id) const {
    // The id must belong to this answer's hits; another object in the cache, or one of its
    // helpers, gives null.
    return m_hitSet.contains(id) ? Lookup(id) : nullptr;
}

std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::GetHelperObject(const std::string& key) const {
    return m_helperSet.contains(key) ? Lookup(key) : nullptr;
}

// Looks past the live cache and does not ask whether the id is a hit or a helper.
// CheckForRemovedObjects relies on this to inspect objects that the cache has dropped.
std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::GetCacheFallbackObject(const std::string& id) const {
    auto it = m_cacheFallback.find(id);
    if (it == m_cacheFallback.end() || !it->second || !it->second->objectData) return nullptr;
    it->second->objectData->Populate();
    return it->second->objectData;
}

std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::GetHitFromIndex(int index) const {
    // The index counts along m_order, which can be longer than the list of hit ids, so a valid
    // index may still give null.
    if (index < 0 || index >= int(m_order.size())) return nullptr;
    return GetHit(m_order[size_t(index)]);
}

std::string ResponseObjectHandler::ToString() const {
    return fmt::format("answer created {} with {} hits and {} helpers{}", m_creationTime, m_hitObjectIDs.size(),
                       m_helperObjectIDs.size(), m_creationKey ? ", carrying a signing key" : "");
}

void ResponseObjectHandler::SetObjectsAsImportant(bool important) {
    for (const std::string& id : m_hitObjectIDs) m_cache->SetCacheItemImportant(id, important);
    for (const std::string& id : m_helperObjectIDs) m_cache->SetCacheItemImportant(id, important);
}

void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk) {
    m_writeToDisk = writeToDisk;
    // SetImportant passes its value to the same mark on the cached items, so the later of the two
    // calls decides that mark.
    SetObjectsAsImportant(writeToDisk);
}

void ResponseObjectHandler::SetImportant(bool important) {
    m_important = important;
    SetObjectsAsImportant(important);
}

void ResponseObjectHandler::SearchCache(const std::optional<CacheSearchCriteria>& hitSearch,
                                        const std::optional<std::vector<CacheSearchCriteria>>& helperSearches) {
    // Without a hit search nothing happens at all, and the helper searches are not run either.
    if (!hitSearch) return;
    auto found = m_cache->SearchCache(*hitSearch);
    // New hits go in front of the existing order, in reverse of the search result. If the search
    // finds a, b, c and the answer already has the hits b, x in that order, c and a are collected
    // and the order becomes c, a, b, x.
    std::reverse(found.begin(), found.end());
    std::vector<std::string> collected;
    for (const auto& document : found) {
        const std::string& id = document->objectID;
        if (m_hitSet.contains(id)) continue;
        auto item = m_cache->GetObject(id);
        // Skipping ids without an item means that a hit added here has a fallback to read from.
        if (!item) continue;
        collected.push_back(id);
        AddHitId(id);
        m_cacheFallback[id] = item;
    }
    collected.insert(collected.end(), m_order.begin(), m_order.end());
    m_order = std::move(collected);
    if (helperSearches) {
        for (const CacheSearchCriteria& criteria : *helperSearches) {
            for (const auto& document : m_cache->SearchCache(criteria)) {
                AddHelperId(document->objectID);
                m_cacheFallback[document->objectID] = m_cache->GetObject(document->objectID);
            }
        }
    }
    CheckForRemovedObjects();
}

void ResponseObjectHandler::CheckForRemovedObjects() {
    std::vector<std::string> kept;
    for (const std::string& id : m_order) {
        auto fallback = GetCacheFallbackObject(id);
        // Leaves out temporary objects that are gone from the cache. An id with no fallback
        // document is kept, since nothing shows it to be temporary.
        if (fallback && fallback->isTempObject && !m_cache->GetObject(id)) continue;
        kept.push_back(id);
    }
    if (kept.size() != m_hitObjectIDs.size()) m_order = std::move(kept);
}

void ResponseObjectHandler::RemoveDeletedHits() {
    // Walks backwards, so erasing position i does not shift the positions still to be visited.
    for (size_t i = m_order.size(); i-- > 0;) {
        auto hit = GetHit(m_order[i]);
        if (!hit || hit->deletedOn == 0) continue;
        m_hitSet.erase(m_order[i]);
        m_hitObjectIDs.erase(std::remove(m_hitObjectIDs.begin(), m_hitObjectIDs.end(), m_order[i]),
                             m_hitObjectIDs.end());
        // Erased last, because the two removals above still read the id from this position.
        m_order.erase(m_order.begin() + std::ptrdiff_t(i));
    }
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    for (const auto* ids : {&m_hitObjectIDs, &m_helperObjectIDs})
        for (const std::string& id : *ids)
            if (auto item = m_cache->GetObject(id)) m_cacheFallback[id] = item;
}

// Must run before Save, which writes these copied id lists and not the live ones; the order, by
// contrast, is saved as it stands. Documents still in the cache are marked for writing as well.
void ResponseObjectHandler::PrepareForSerialize() {
    m_serializableHitObjectIDs = m_hitObjectIDs;
    m_serializableHelperObjectIDs = m_helperObjectIDs;
    for (const auto* ids : {&m_hitObjectIDs, &m_helperObjectIDs})
        for (const std::string& id : *ids)
            if (auto item = m_cache->GetObject(id); item && item->objectData) item->objectData->SetWriteToDisk();
}

// Puts the documents held by the fallback back into the cache, marked for writing to disk.
void ResponseObjectHandler::StuffCache() {
    for (const auto& [id, item] : m_cacheFallback) {
        // A restored answer may hold empty entries for objects the snapshot no longer had.
        if (!item || !item->objectData) continue;
        item->objectData->SetWriteToDisk();
        m_cache->SetObject(id, item->objectData);
    }
}

eng::Value ResponseObjectHandler::Save() const {
    // The signing key stays out of the snapshot: it lives only in protected key storage.
    return eng::Table{{"creationTime", m_creationTime},
                      {"creationKey", ""},
                      {"order", Texts(m_order)},
                      {"hitIds", Texts(m_serializableHitObjectIDs)},
                      {"helperIds", Texts(m_serializableHelperObjectIDs)}};
}

// The cache should already hold the restored objects, because their items are looked up here; ids
// not found get a null fallback, which UpdateFromCacheFallback can fill later. The legacy form
// differs in its key names, except for "order". The signing key is not read back.
std::shared_ptr<ResponseObjectHandler> ResponseObjectHandler::Restore(const eng::Value& saved, ServerCache& cache,
                                                                      bool legacy) {
    if (!saved.IsTable()) return nullptr;
    auto answer = std::make_shared<ResponseObjectHandler>(cache);
    answer->m_creationTime = saved[legacy ? "creation_time" : "creationTime"].GetLong();
    answer->m_order = Texts(saved["order"]);
    for (const std::string& id : Texts(saved[legacy ? "hit_ids" : "hitIds"])) {
        answer->AddHitId(id);
        answer->m_cacheFallback[id] = cache.GetObject(id);
    }
    for (const std::string& id : Texts(saved[legacy ? "helper_object_ids" : "helperIds"])) {
        answer->AddHelperId(id);
        answer->m_cacheFallback[id] = cache.GetObject(id);
    }
    return answer;
}

}  // namespace backend
