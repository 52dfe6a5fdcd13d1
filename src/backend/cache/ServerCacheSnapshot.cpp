/*
 * Saves the caches and the unsent requests to disk and restores them at start. BuildRecord gathers
 * everything into one record, which is encoded, compressed and written to a temporary file that
 * then rotates into numbered slots: "1" is the newest snapshot and "2" the one before. Loading
 * goes the other way, trying the local files first, then the packaged snapshot, with a JSON form
 * used when no snapshot exists at all. ReadInRecord fills the maps and puts saved requests back in
 * the server's queue. CleanAndLoadCache and LoadAndApplyDiff build on these steps to carry chosen
 * documents over or to patch the loaded ones.
 */
#include "backend/cache/ResponseObjectHandler.h"
#include "backend/cache/ServerCache.h"
#include "backend/cache/ValueArchive.h"
#include "backend/objects/ServerObjectFactory.h"
#include "backend/server/Server.h"
#include "core/crash/FirebaseManager.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/utils/VendorID.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/data/Gzip.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"

#include <fstream>
#include <sstream>

namespace backend {
namespace {

namespace fs = std::filesystem;

// The keys must match those read in RequestFromTable, because a key missing there falls back to a
// default without any error. Only the listed fields survive a restart; the cache key, callbacks
// and search criteria do not.
eng::Table RequestToTable(const Request& r) {
    return eng::Table{{"method", r.method},
                      {"endpoint", r.endpoint},
                      {"uriObject", r.uriObject},
                      {"action", r.action},
                      {"requestHash", r.requestHash},
                      {"signedText", r.signedText},
                      {"urlOverride", r.urlOverride},
                      {"utcOffset", eng::Value(r.utcOffset)},
                      {"requestData", eng::Table{{"args", r.requestData.args},
                                                 {"time", eng::Value(r.requestData.time)},
                                                 {"uri", r.requestData.uri},
                                                 {"argsString", r.requestData.argsString}}},
                      {"saveRequestOnExit", r.saveRequestOnExit},
                      {"forceDoRequest", r.forceDoRequest}};
}

Request RequestFromTable(const eng::Value& t) {
    Request r;
    // A record without a method is taken as a GET; the other absent fields become empty, zero or
    // false.
    r.method = t["method"].GetString("GET");
    r.endpoint = t["endpoint"].GetString();
    r.uriObject = t["uriObject"].GetString();
    r.action = t["action"].GetString();
    r.requestHash = t["requestHash"].GetString();
    r.signedText = t["signedText"].GetString();
    r.urlOverride = t["urlOverride"].GetString();
    r.utcOffset = t["utcOffset"].GetLong();
    const eng::Value& data = t["requestData"];
    if (const eng::Table* args = data["args"].AsTable()) r.requestData.args = *args;
    r.requestData.time = data["time"].GetLong();
    r.requestData.uri = data["uri"].GetString();
    r.requestData.argsString = data["argsString"].GetString();
    r.saveRequestOnExit = t["saveRequestOnExit"].GetBool();
    r.forceDoRequest = t["forceDoRequest"].GetBool();
    return r;
}

// Puts a restored request back in the queue. The callbacks do nothing because the code that first
// asked is gone after a restart. Without a server the request is dropped.
void Requeue(Server* server, Request request) {
    if (!server) return;
    // RequestToTable does not store this flag, and BuildRecord saves only requests that carry it.
    // Setting it again lets a request that is still unsent at the next snapshot be saved once
    // more.
    request.retryRequestFromDisk = true;
    // Saved requests must still go out when the next start finds requests frozen.
    request.ignoreFrozenRequestsFlag = true;
    server->QueueRequest(
        std::move(request), "", [](const ErrorTable&) {}, [](const std::shared_ptr<ResponseObjectHandler>&) {}, nullptr,
        0, -1);
}

// Binary mode keeps line-ending translation from altering compressed bytes. An empty file gives an
// empty string, and only one that cannot be opened gives none.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The compressed form: the record's length as 32-bit little-endian, then a gzip stream of the record.
std::optional<std::string> Decompress(std::string_view bytes) {
    // Too short to hold the length prefix, as with an empty or cut-off file.
    if (bytes.size() < 4) return std::nullopt;
    int32_t n = 0;
    // The lowest byte comes first: 2C 01 00 00 reads as 0x12C, or 300. A last byte of 80 or above
    // sets the sign bit, and the negative length that results is refused by the check below.
    for (int i = 0; i < 4; ++i) n |= int32_t(uint8_t(bytes[size_t(i)])) << (8 * i);
    // A length that cannot be true is refused before anything is allocated for it.
    if (n <= 0 || n > ServerCache::MAX_SNAPSHOT_BYTES) return std::nullopt;
    auto content = eng::Gzip::Decompress(bytes.substr(4), size_t(n));
    if (!content) return std::nullopt;
    return content;
}

}  // namespace

const fs::path& ServerCache::Folder() const { return m_folder.empty() ? eng::Folders::Data() : m_folder; }

bool ServerCache::HasFile(const std::string& name) const {
    std::error_code ec;
    return !Folder().empty() && fs::exists(Folder() / name, ec);
}

std::optional<std::string> ServerCache::ReadFile(const std::string& name) const {
    return ReadWholeFile(Folder() / name);
}

// Writes the length prefix that Decompress reads back, counting the encoded bytes before
// compression. A record of 300 encoded bytes starts with 2C 01 00 00, followed by the gzip stream.
std::string ServerCache::EncodeCompressed(const eng::Value& record) {
    std::string encoded = ValueArchive::Encode(record);
    auto n = uint32_t(encoded.size());
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(char((n >> (8 * i)) & 0xff));
    out += eng::Gzip::Compress(encoded);
    return out;
}

std::optional<eng::Value> ServerCache::DecodeCompressed(std::string_view bytes) {
    auto content = Decompress(bytes);
    if (!content) return std::nullopt;
    return ValueArchive::Decode(*content);
}

// Collects what the next start should see again. Must run on the thread that owns the caches,
// since it walks both maps and the request queue without a lock.
eng::Value ServerCache::BuildRecord() {
    eng::Table localCache;
    if (m_server) {
        int counter = 0;
        for (const auto& item : m_server->GetRequestQueue()) {
            // A delivered request must not go out again at the next start.
            if (!item->request.retryRequestFromDisk || item->status == QueueStatus::FINISHED) continue;
            localCache.Set("saved_request_" + std::to_string(counter++), RequestToTable(item->request));
        }
    }
    eng::Table cacheRequests;
    for (const auto& [key, answer] : m_requestCache) {
        // Answers and documents are written only if they ask for it, so the rest of the cache is
        // lost on exit.
        if (!answer || !answer->ShouldWriteToDisk()) continue;
        answer->PrepareForSerialize();
        answer->StuffCache();
        cacheRequests.Set(key, answer->Save());
    }
    eng::Table cacheObjects;
    for (const auto& [id, item] : m_cachedObjects) {
        if (!item || !item->objectData || !item->objectData->ShouldWriteToDisk()) continue;
        auto type = ServerObjectFactory::GetObjectType(*item->objectData);
        // The type name is what ReadInRecord passes to the factory to recreate the document, so
        // one without a name could not be restored and is left out.
        if (!type) continue;
        cacheObjects.Set(id, eng::Table{{"type", *type}, {"fields", item->objectData->Save()}});
    }
    return eng::Table{{"cacheObjects", cacheObjects}, {"cacheRequests", cacheRequests}, {"localCache", localCache}};
}

// Merges a record into the caches, replacing entries with the same key. All three tables must be
// there, and this is checked before anything changes, so a false result leaves the maps and the
// queue as they were.
bool ServerCache::ReadInRecord(const eng::Value& record) {
    const eng::Table* objects = record["cacheObjects"].AsTable();
    const eng::Table* answers = record["cacheRequests"].AsTable();
    const eng::Table* saved = record["localCache"].AsTable();
    if (!objects || !answers || !saved) return false;
    for (const auto& [id, entry] : *objects) {
        auto document = ServerObjectFactory::CreateInstance(entry["type"].GetString());
        // A type the factory does not know costs only that one entry; the rest of the record still
        // loads.
        if (id.empty() || !document) continue;
        document->Load(entry["fields"]);
        // Marks the document for disk again, so that the next snapshot includes it as well.
        document->SetWriteToDisk();
        auto item = std::make_shared<CacheItem>();
        item->objectData = document;
        // The record holds no item times, so ages restart at load: a document saved last week
        // counts as just confirmed for GetObjectWithinTimeout.
        item->createdTime = LocalNow();
        m_cachedObjects[id] = item;
    }
    for (const auto& [name, request] : *saved)
        if (request.IsTable()) Requeue(m_server, RequestFromTable(request));
    // Answers come after the objects, so the cache handed to Restore already holds the documents
    // of the same record.
    for (const auto& [key, entry] : *answers) {
        auto answer = ResponseObjectHandler::Restore(entry, *this, false);
        if (!answer) continue;
        answer->SetWriteToDisk(true);
        m_requestCache[key] = answer;
    }
    return true;
}

bool ServerCache::ProcessFileCacheWrite(const eng::Value& record) {
    // Writes share one temporary name and the same two slots, so a threaded write and a direct one
    // must not overlap.
    std::lock_guard lock(m_cacheWriteLock);
    const fs::path folder = Folder();
    const fs::path newest = folder / (std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + "1");
    const fs::path previous = folder / (std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + "2");
    const fs::path temporary = folder / (std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + "1.tmp");
    std::string error;
    // The new snapshot is complete on disk before the files rotate, so a failed write never costs the last
    // good one.
    bool written = m_writer->Write(temporary, EncodeCompressed(record), error);
    if (written) {
        std::error_code ec;
        // Slot 1 moves to slot 2 before the temporary file takes its place. If the run ends
        // between the two renames, slot 1 is missing but slot 2 holds the last good snapshot, and
        // GetStreamForGZip goes on to it. On the very first write there is no slot 1 and this step
        // is skipped.
        if (fs::exists(newest, ec)) {
            fs::remove(previous, ec);
            written = m_writer->Rename(newest, previous, error);
        }
        if (written) written = m_writer->Rename(temporary, newest, error);
    }
    if (!written) {
        std::error_code ec;
        // Removes what a failed write or rename left behind. The error code overload keeps a file
        // that does not exist from throwing.
        fs::remove(temporary, ec);
        eng::Log::Error("Failed to serialize. Reason: {}", error);
    }
    return written;
}

bool ServerCache::WriteOutSerializeCache(bool threaded) {
    // Without a data folder (tests of other parts) the caches live in memory only, as the preferences do.
    if (Folder().empty()) return true;
    // The record is built on the calling thread even for a threaded write. The worker then handles
    // only this separate record and does not walk the live maps while they change.
    eng::Value record = BuildRecord();
    if (threaded) {
        struct Write {
            static eng::Routine Run(ServerCache* cache, eng::Value record) {
                // The lambda may refer to the record because it is a by-value parameter of the
                // coroutine, which keeps it in its frame until the awaited task is done. The cache
                // is held by plain pointer and has to outlive the write.
                co_await core::WaitForThreadedTask([cache, &record] { cache->ProcessFileCacheWrite(record); });
            }
        };
        if (auto* helper = core::CoroutineHelper::Instance()) {
            helper->Run(Write::Run(this, std::move(record)));
            // True here means that the write was started, not that it succeeded. When no helper
            // exists, control falls through to the direct write below.
            return true;
        }
    }
    bool written = ProcessFileCacheWrite(record);
    if (!written) {
        std::string playerId = m_server ? m_server->GetAuthPlayer().authPlayerId : std::string();
        core::FirebaseManager::LogMessage("WriteOutSerializeCache failed, vendorID: " + core::VendorID::Get() +
                                          ", playerID: " + playerId);
        core::FirebaseManager::LogException("WriteOutSerializeCache");
    }
    return written;
}

// Builds the name of the slot to read. The preference is a one-time override where -1 means unset:
// a stored 2 gives "marlo_cache.dat.gz2" and is reset at once, though m_fileToLoad keeps the 2 for
// later calls. Without an override the first call gives slot 1.
std::string ServerCache::GetFileToLoad(const std::string& base) {
    int32_t requested = eng::Preferences::GetInt(FILE_TO_LOAD, -1);
    if (requested != -1) {
        m_fileToLoad = requested;
        eng::Preferences::SetInt(FILE_TO_LOAD, -1);
    }
    return base + std::to_string(m_fileToLoad);
}

// Returns the first slot that decompresses. Starting from 1, an absent or damaged slot 1 raises
// the number, so the second attempt reads slot 2, the snapshot before it.
std::optional<std::string> ServerCache::GetStreamForGZip(const std::string& base) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto bytes = ReadFile(GetFileToLoad(base)))
            if (auto content = Decompress(*bytes)) return content;
        ++m_fileToLoad;
    }
    return std::nullopt;
}

// Takes the first source that yields content: the gzip slots, the two single files, then the
// packaged snapshot. False means that local content was obtained but is not a usable record, which
// tells LoadCache to discard the local files. A file that does not decompress is not such a case;
// it only passes the turn to the next source.
bool ServerCache::LoadCacheSerialized() {
    std::optional<std::string> content;
    bool fromFolder = true;
    std::string gz = SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    if (HasFile(gz + "1") || HasFile(gz + "2")) content = GetStreamForGZip(gz);
    if (!content && HasFile(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP))
        if (auto bytes = ReadFile(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP)) content = Decompress(*bytes);
    if (!content && HasFile(SAVE_CACHE_SERIALIZED)) content = ReadFile(SAVE_CACHE_SERIALIZED);
    if (!content) {
        fromFolder = false;
        auto packaged = eng::Resources::Bytes(std::string("Configs/") + SAVE_BAKED_CACHE_SERIALIZED_RESOURCES);
        // Having nothing to load is not a failure: the caches just start empty.
        if (!packaged) return true;
        content = Decompress(std::string_view(reinterpret_cast<const char*>(packaged->data()), packaged->size()));
        if (!content) return true;
    }
    auto record = ValueArchive::Decode(*content);
    if (record && ReadInRecord(*record)) return true;
    // A bad packaged snapshot still returns true. Deleting local files could not repair it, and
    // false would make LoadCache repeat the same load.
    if (!fromFolder) {
        eng::Log::Warning("The packaged backend snapshot does not read");
        return true;
    }
    return false;
}

void ServerCache::LoadCache() {
    std::string gz = SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    bool anyFile = HasFile(SAVE_CACHE_SERIALIZED) || HasFile(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP) ||
                   HasFile(gz + "1") || HasFile(gz + "2");
    // The JSON form is read only when there is neither a local snapshot nor a packaged one.
    if (!anyFile && !eng::Resources::Exists(std::string("Configs/") + SAVE_BAKED_CACHE_SERIALIZED_RESOURCES)) {
        LoadCacheJSON();
        return;
    }
    if (LoadCacheSerialized()) return;
    // Local data that decompresses but does not read: start again from the packaged snapshot.
    eng::Log::Warning("The backend snapshot does not read; the packaged one replaces it");
    // The local files must go before the second call. With them deleted it passes on to the
    // packaged snapshot, or to the JSON form if there is none.
    NukeLocalCache();
    LoadCache();
}

// Reads the JSON form, whose entries look like server responses, so documents are filled with
// ParseResponse instead of Load. The file in the data folder comes before the packaged text, and
// text that is empty or does not parse leaves the caches unchanged.
void ServerCache::LoadCacheJSON() {
    std::optional<std::string> text = ReadFile(SAVE_FILE);
    if (!text) text = eng::Resources::Text("Configs/marlo_cache");
    if (!text || text->empty()) return;
    auto legacy = eng::Json::Decode(*text);
    if (!legacy || !legacy->IsTable()) return;
    if (const eng::Table* objects = (*legacy)["cached_objects"].AsTable()) {
        for (const auto& [id, entry] : *objects) {
            // Unlike ReadInRecord, an object already in the cache is kept and the stored one is
            // ignored.
            if (!entry.IsTable() || m_cachedObjects.contains(id)) continue;
            auto document = ServerObjectFactory::CreateInstance(entry["object_type"].GetString());
            if (!document) continue;
            document->ParseResponse(*entry.AsTable(), true);
            document->SetWriteToDisk();
            auto item = std::make_shared<CacheItem>();
            item->objectData = document;
            item->createdTime = LocalNow();
            m_cachedObjects[id] = item;
        }
    }
    if (const eng::Table* queue = (*legacy)["cached_queue"].AsTable()) {
        for (const auto& [key, entry] : *queue) {
            if (!entry.IsTable()) continue;
            Request request;
            request.method = entry["method"].GetString("GET");
            request.endpoint = entry["endpoint"].GetString();
            request.uriObject = entry["uri_object"].GetString();
            request.action = entry["action"].GetString();
            request.requestHash = entry["request_hash"].GetString();
            if (const eng::Table* data = entry["request_data"].AsTable())
                request.requestData = RequestData::FromHashtable(*data);
            // The offset is not read from the entry here, so the server's current one is used, or
            // 0 without a server.
            request.utcOffset = m_server ? m_server->GetUTCOffset() : 0;
            Requeue(m_server, std::move(request));
        }
    }
    if (const eng::Table* answers = (*legacy)["cached_requests"].AsTable()) {
        for (const auto& [key, entry] : *answers) {
            auto answer = ResponseObjectHandler::Restore(entry, *this, true);
            if (!answer) continue;
            answer->SetWriteToDisk(true);
            m_requestCache[key] = answer;
        }
    }
}

// Empties the memory caches and deletes the snapshot files. Without a data folder only the memory
// part applies. Requests already in the server's queue are not touched.
void ServerCache::NukeLocalCache() {
    m_cachedObjects.clear();
    m_requestCache.clear();
    if (Folder().empty()) return;
    std::error_code ec;
    const fs::path folder = Folder();
    std::string gz = SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    // A shared error code is passed and not examined, so a name that does not exist does not stop
    // the others from being removed.
    for (const std::string& name :
         {std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP), gz + "1", gz + "2", std::string(SAVE_CACHE_SERIALIZED)})
        fs::remove(folder / name, ec);
}

// Starts over from the packaged data while carrying over local documents of the listed types; an
// empty list keeps none. When requests are frozen the local caches are kept whole instead, and the
// diffs are laid over them. Both ways end with a direct write, so the result is on disk for the
// next start.
void ServerCache::CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                                    const std::vector<std::string>& diffsToApplyForFrozen) {
    if (m_server && m_server->GetRequestsFrozen()) {
        LoadCache();
        // Diffs apply in list order, so a later one works on what the earlier ones left.
        for (const std::string& version : diffsToApplyForFrozen) LoadAndApplyDiff(version);
        WriteOutSerializeCache(false);
        return;
    }
    std::map<std::string, std::shared_ptr<ServerObjectDocument>> kept;
    // Takes only documents from a local snapshot. Its answers and saved requests are not read here
    // and go when the files are deleted.
    auto gather = [&](const std::optional<std::string>& content) {
        if (!content) return;
        auto record = ValueArchive::Decode(*content);
        const eng::Table* objects = record ? (*record)["cacheObjects"].AsTable() : nullptr;
        if (!objects) return;
        for (const auto& [id, entry] : *objects) {
            if (kept.contains(id)) continue;
            auto document = ServerObjectFactory::CreateInstance(entry["type"].GetString());
            if (!document) continue;
            document->Load(entry["fields"]);
            for (const std::string& type : objectTypesToKeep)
                if (document->objectType == type) kept.emplace(id, document);
        }
    };
    if (HasFile(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP))
        if (auto bytes = ReadFile(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP)) gather(Decompress(*bytes));
    std::string gz = SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    if (HasFile(gz + "1") || HasFile(gz + "2")) gather(GetStreamForGZip(gz));
    // Gathering has to be finished by now, because this deletes the files it reads. With them
    // gone, LoadCache falls back to the packaged snapshot.
    NukeLocalCache();
    LoadCache();
    for (const auto& [id, document] : kept) {
        document->SetWriteToDisk();
        auto item = std::make_shared<CacheItem>();
        item->objectData = document;
        item->createdTime = LocalNow();
        // Assigned directly rather than through SetCacheItem, so the carried-over document
        // replaces the packaged one whichever is newer.
        m_cachedObjects[id] = item;
    }
    WriteOutSerializeCache(false);
}

// Lays a packaged set of objects over the cache. A diff that is absent, empty or malformed changes
// nothing and reports nothing.
void ServerCache::LoadAndApplyDiff(const std::string& version) {
    auto text = eng::Resources::Text("Configs/Diffs/" + version);
    if (!text || text->empty()) return;
    auto diff = eng::Json::Decode(*text);
    if (!diff || !diff->IsTable()) return;
    const eng::Table* objects = (*diff)["cached_objects"].AsTable();
    if (!objects) return;
    for (const auto& [id, entry] : *objects) {
        if (id.empty() || !entry.IsTable()) continue;
        if (auto cached = GetObject(id); cached && cached->objectData) {
            // The cached document is updated in place, so whoever shares it sees the change. The
            // item around it keeps its important mark and its time.
            cached->objectData->ParseResponse(*entry.AsTable(), true);
            continue;
        }
        // An id not yet cached becomes a new document, marked for disk so that the snapshot
        // written after the diffs includes it.
        auto document = ServerObjectFactory::CreateInstance(entry["object_type"].GetString());
        if (!document) continue;
        document->ParseResponse(*entry.AsTable(), true);
        document->SetWriteToDisk();
        auto item = std::make_shared<CacheItem>();
        item->objectData = document;
        item->createdTime = LocalNow();
        m_cachedObjects[id] = item;
    }
}

}  // namespace backend
