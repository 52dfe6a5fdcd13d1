/*
 * Runs the start-up, the request queue and the cache access of the backend client. Initialise
 * settles environment and identity, registers the record types, starts the ticker and loads the
 * snapshot. QueueRequest answers from the cache where it can and otherwise adds an entry or joins
 * an active one. CheckQueue, run every half second, hands waiting entries to AuthRequest, while
 * RetryQueueItem, QueueItemError and TimeoutRequest move them on by changing their status. The
 * queue map and the order list must hold the same keys.
 */
#include "backend/server/Server.h"

#include <random>
#include "backend/cache/ResponseObjectHandler.h"
#include "backend/objects/CrossPromotionRecords.h"
#include "backend/objects/EconomyRecords.h"
#include "backend/objects/PlayerRecords.h"
#include "backend/objects/ProductRecords.h"
#include "backend/objects/ServerObjectFactory.h"
#include "backend/objects/XPromoRecords.h"
#include "backend/requests/PlayerRequests.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "settings/document/GameSettingsRecord.h"

#include <sstream>

namespace backend {
namespace {

// An entry in one of these four states is skipped by CheckQueue and no longer takes on callers; in
// the other states an identical request joins it.
bool IsFinal(QueueStatus status) {
    return status == QueueStatus::FINISHED || status == QueueStatus::ERROR || status == QueueStatus::CANCELED ||
           status == QueueStatus::TIMEOUT;
}

}  // namespace

namespace {
eng::Resettable<Server*> s_current{nullptr};
}

Server::Server() = default;
Server::~Server() {
    // Another server may have been initialised since; its pointer must survive the end of this
    // one.
    if (*s_current == this) s_current = nullptr;
}

Server* Server::Current() { return *s_current; }

// Start-up.

void Server::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    // Set before the remaining steps, so Current() already answers while the delegate registers
    // its types.
    s_current = this;
    m_serverCache = std::make_unique<ServerCache>(this);
    m_objectTypesToKeepInCache.clear();

    int32_t environment = eng::Preferences::GetInt(ENVIRONMENT_KEY, 0);
    // Only 1 to 3 name an environment. A missing preference reads as 0 and, like 4 or a negative
    // number, becomes LIVE (3) and is written back.
    if (environment <= int32_t(ServerEnviromentID::UNKNOWN) || environment >= int32_t(ServerEnviromentID::NUM)) {
        environment = int32_t(ServerEnviromentID::LIVE);
        eng::Preferences::SetInt(ENVIRONMENT_KEY, environment);
    }
    m_currentEnviroment = ServerEnviromentID(environment);
    SetURLForEnviroment();

    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty()) NewInstall();

    // The order matters from here: the types are registered and the list of types to keep is
    // filled before InitialiseCache uses them to load or clean the snapshot.
    RegisterServerObjects();
    StartQueue();
    AddObjectsTypesToKeepInCache();
    InitialiseCache();
    // Once a creation answer has filled in the player id, QueueRequest also accepts requests
    // without forceDoRequest.
    PlayersRequest::SetNewUserCreatedServerCallback(
        [this](const ResponseObjectHandler& answer) { SaveNewPlayerCreatedAuthDetails(answer); });
}

void Server::NewInstall() {
    std::random_device device;
    // A draw of 0.25 gives the seed 25000000; the largest possible, 100000000, still fits an
    // int32_t.
    auto seed = int32_t(std::uniform_real_distribution<float>(0.0f, 1.0f)(device) * 100000000.0f);
    m_authDetails.initAuthInstallId(seed);
    AssignAuthGameEditionIDFromCoreConfig();
    // The edition version is not set here, so InitialiseCache still sees a first start, even if
    // this one ends early and the next finds the install id already saved.
    m_authDetails.SaveToPlayerPreferences();
}

void Server::RegisterServerObjects() {
    if (m_delegate) m_delegate->RegisterServerObjects();
    RegisterStandardObjectTypes();
}

void Server::RegisterStandardObjectTypes() {
    ServerObjectFactory::RegisterType<Player>("player");
    ServerObjectFactory::RegisterType<settings::GameSettings>("game");
    ServerObjectFactory::RegisterType<Product>("product");
    ServerObjectFactory::RegisterType<Bank>("bank");
    ServerObjectFactory::RegisterType<Currency>("currency");
    ServerObjectFactory::RegisterType<ProductCategory>("product_category");
    ServerObjectFactory::RegisterType<InventoryItem>("inventory_item");
    ServerObjectFactory::RegisterType<Inventory>("base_inventory");
    ServerObjectFactory::RegisterType<InventoryGroup>("inventory_group");
    ServerObjectFactory::RegisterType<InventoryCategory>("inventory_item_category");
    ServerObjectFactory::RegisterType<PurchaseRule>("purchase_rule");
    ServerObjectFactory::RegisterType<ItemRarity>("item_rarity");
    ServerObjectFactory::RegisterType<MutationHistoryData>("mutation_history_data");
    ServerObjectFactory::RegisterType<ProductSpecialOffer>("product_special_offer");
    ServerObjectFactory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    ServerObjectFactory::RegisterType<XPromoStruct>("xpromo_struct");
    ServerObjectFactory::RegisterType<XPromoCreative>("xpromo_creative");
    ServerObjectFactory::RegisterType<XPromoPredict>("xpromo_predict_creative");
    ServerObjectFactory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

void Server::RegisterProjectServerObject(const std::string& objectType) {
    ServerObjectFactory::RegisterType<ServerObjectDocument>(objectType);
}

std::vector<std::string> Server::DiffVersionsAfter(const std::string& text, const std::string& savedVersion) {
    // Accepts one to four groups of digits parted by single dots: "1.2.3" passes, while "1..2",
    // "1." and "1.2.3.4.5" do not.
    auto valid = [](const std::string& v) {
        if (v.empty()) return false;
        int parts = 1;
        bool digit = false;
        for (char c : v) {
            if (c == '.') {
                if (!digit) return false;
                digit = false;
                ++parts;
            } else if (c >= '0' && c <= '9') {
                digit = true;
            } else {
                return false;
            }
        }
        return digit && parts <= 4;
    };
    std::vector<std::string> versions;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line, '\n');) {
        // A list with Windows line ends leaves a carriage return on each line, which the check
        // would refuse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank or malformed line is skipped rather than stopping the start.
        if (!valid(line)) continue;
        if (core::Application::PrecedesVersion(savedVersion, line)) versions.push_back(line);
    }
    return versions;
}

// Compares the saved version with the running one. Equal versions just load the snapshot; an empty
// saved version means a first start, and a different one an update. Both of the latter count as a
// new version and go through the cleaning load.
void Server::InitialiseCache() {
    std::string current = core::Application::GetApplicationVersion();
    const std::string saved = m_authDetails.authGameEditionVersion;
    if (!saved.empty() && saved == current) {
        m_serverCache->LoadCache();
        return;
    }
    m_isNewInstallation = saved.empty();
    // Keeps the version the game was first installed with. An update from 1.0 that finds no such
    // entry stores 1.0, and a later update leaves it alone.
    if (m_isNewInstallation)
        eng::Preferences::SetString(INSTALLED_VERSION_KEY, current);
    else if (!eng::Preferences::HasKey(INSTALLED_VERSION_KEY))
        eng::Preferences::SetString(INSTALLED_VERSION_KEY, saved);

    // Stays empty unless this is an update with requests frozen and the packaged list exists.
    std::vector<std::string> diffs;
    if (!m_isNewInstallation && m_authDetails.freezeRequests)
        if (auto text = eng::Resources::Text("Configs/Diffs/DiffVersions")) diffs = DiffVersionsAfter(*text, saved);

    m_isNewVersion = true;
    m_serverCache->CleanAndLoadCache(m_objectTypesToKeepInCache, diffs);
    if (m_delegate && m_delegate->OverwriteGameIdOnUpdate()) m_authDetails.authGameEditionId = GAME_ID;
    // Saved only after the cleaning, so a start cut short before this point finds the old version
    // next time and cleans again.
    m_authDetails.authGameEditionVersion = current;
    m_authDetails.SaveToPlayerPreferences();
}

void Server::SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler& answer) { m_authDetails.SaveAuth(answer); }

// The queue.

std::string Server::CreateQueueKey(const QueueItem& item) const {
    // The key covers the URL and the arguments but not the time stamp, so the same request made
    // twice gets the same key and can share one entry.
    const RequestData& data = item.request.requestData;
    std::string message =
        !data.argsString.empty() ? data.argsString : eng::Json::Encode(eng::Value(data.args)).value_or("");
    if (message.empty()) return {};
    return core::Crypto::GetHMAC(item.uri, message);
}

// Tries the cache first and queues second. The returned key does not prove that an entry exists: a
// fresh cached answer, a missing player id or frozen requests all return it without queuing.
std::string Server::QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                                 AnswerCallback finishedCallback, AnswerCallback cacheCallback, int64_t cacheTimeout,
                                 float responseTimeout) {
    request.utcOffset = m_lastServerTimeOffset;
    // This and the URL prefix read the request, so both must come before it is moved into the
    // entry.
    bool allowed = request.forceDoRequest || !m_authDetails.authPlayerId.empty();
    auto item = std::make_shared<QueueItem>();
    item->creationTimeStamp = core::TimeUtils::GetEpochTimeMills();
    item->uri = !request.urlOverride.empty() ? request.urlOverride
                                             : CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action);
    item->request = std::move(request);
    item->responseTimeout = responseTimeout;
    item->cacheTimeout = cacheTimeout;
    item->callbacks.push_back(
        {std::move(finishedCallback), std::move(errorCallback), std::move(cacheCallback), groupId});
    item->status = QueueStatus::NEW_REQUEST;
    // Needs the entry's uri and request, so it follows their assignment.
    item->cacheKey = CreateQueueKey(*item);
    const std::string key = item->cacheKey;
    const bool frozen = m_authDetails.freezeRequests && !item->request.ignoreFrozenRequestsFlag;

    if (auto cached = m_serverCache->GetCachedObjectHandler(*item)) {
        item->request.cachedTimestamp = cached->GetCreationTime();
        cached->SetWriteToDisk(item->request.cacheToDisk);
        // Measured on the server's clock. With an offset of 10000, a local time of 50000 and an
        // answer made at 57000 the age is 3000 ms: fresh for a time-out of 5000, stale for 2000.
        int64_t age = core::TimeUtils::GetEpochTimeMills() + m_lastServerTimeOffset - cached->GetCreationTime();
        // A time-out of 0 asks for a download: with the device's clock behind the server's the age is
        // negative, which must not make every answer fresh.
        bool fresh = frozen || (cacheTimeout > 0 && age < cacheTimeout);
        // The finished callback runs before this method returns, and the cache callback is not
        // called. While requests are frozen, a cached answer of any age ends here.
        if (fresh) {
            item->status = QueueStatus::FINISHED;
            if (item->callbacks.front().finished) item->callbacks.front().finished(cached);
            return key;
        }
        // A stale answer is handed over as a stopgap while the request goes on. An exception is
        // caught here because it would otherwise leave before the request is queued.
        if (auto cache = item->callbacks.front().cache) {
            try {
                cache(cached);
            } catch (const std::exception& e) {
                eng::Log::Exception("cache callback", e.what());
            }
        }
    }
    if (!allowed || frozen) return key;

    // An identical request under way takes on the caller's callbacks. The entry keeps the
    // time-outs and settings of the request that opened it.
    if (KeyExistsAndIsActive(key)) {
        m_requestQueue[key]->callbacks.push_back(item->callbacks.front());
        return key;
    }
    // A final entry under the same key is replaced and keeps its place in the order, so no key is
    // listed twice.
    if (!m_requestQueue.contains(key)) m_queueOrder.push_back(key);
    m_requestQueue[key] = item;
    return key;
}

bool Server::KeyExistsAndIsActive(const std::string& key) const {
    auto it = m_requestQueue.find(key);
    return it != m_requestQueue.end() && !IsFinal(it->second->status);
}

std::vector<std::shared_ptr<QueueItem>> Server::GetRequestQueue() const {
    std::vector<std::shared_ptr<QueueItem>> items;
    // Throws if a listed key has no entry, so the list and the map must be changed together.
    for (const std::string& key : m_queueOrder) items.push_back(m_requestQueue.at(key));
    return items;
}

std::shared_ptr<QueueItem> Server::GetQueueItem(const std::string& key) const {
    auto it = m_requestQueue.find(key);
    return it == m_requestQueue.end() ? nullptr : it->second;
}

// The flag is set first because the ticker's loop tests it. Without a coroutine helper no ticker
// runs, and entries move only when CheckQueue is called directly.
void Server::StartQueue() {
    m_queueActive = true;
    if (auto* helper = core::CoroutineHelper::Instance()) helper->Run(QueueTicker());
}

eng::Routine Server::QueueTicker() {
    co_await eng::RealSeconds(QUEUE_INTERVAL);
    while (m_queueActive) {
        CheckQueue();
        co_await eng::RealSeconds(QUEUE_INTERVAL);
    }
}

void Server::CheckQueue() {
    m_hasInternet = eng::Http::IsReachable();
    // Entries keep their status while offline or paused and are looked at again on the next check.
    if (!m_hasInternet || m_queuePaused || m_requestQueue.empty()) return;
    bool allFinal = true;
    // Works on a copy of the list, so a send that changes the queue does not disturb the loop.
    for (const auto& item : GetRequestQueue()) {
        switch (item->status) {
            case QueueStatus::NEW_REQUEST:
            case QueueStatus::REPEAT:
            case QueueStatus::REFRESH:
                // This leaves only the switch: later entries, such as those with their own URL,
                // still get their turn.
                allFinal = false;
                // Without a configured backend nothing goes out and the entry waits.
                if (IsMarloRequest(item->request) && !HasBackend()) break;
                // One failing send must not keep the entries behind it from going out.
                try {
                    AuthRequest(item);
                } catch (const std::exception& e) {
                    eng::Log::Exception("backend send", e.what());
                }
                break;
            case QueueStatus::IN_PROGRESS:
                allFinal = false;
                break;
            default:
                break;
        }
    }
    // Entries go all together. A single waiting one keeps the finished ones, which GetQueueItem
    // can still find until then.
    if (allFinal) {
        m_requestQueue.clear();
        m_queueOrder.clear();
    }
}

// Only marks the entry; the next CheckQueue sends it. With MAX_RETRIES at 2, the first two
// unforced calls repeat the request and the third ends it with NETWORK_LOSS. Forced retries ignore
// the limit but still raise the count.
void Server::RetryQueueItem(const std::shared_ptr<QueueItem>& item, bool forceRetry) {
    if (forceRetry || item->numRetries < MAX_RETRIES) {
        item->status = QueueStatus::REPEAT;
        ++item->numRetries;
        return;
    }
    QueueItemError(item, ErrorTable{{"code", NETWORK_LOSS}, {"status", "Max retries exceeded"}});
}

void Server::QueueItemError(const std::shared_ptr<QueueItem>& item, const ErrorTable& error) {
    // Made final before the callbacks run, so one that queues the same request again opens a new
    // entry instead of joining this one. The callbacks are copied because they may change the
    // entry's list.
    item->status = QueueStatus::ERROR;
    NoteRefusedPlayer(*item, error);
    auto callbacks = item->callbacks;
    for (const QueueCallbacks& c : callbacks)
        if (c.error) c.error(error);
}

// A backend that has lost the player the install holds (its data was wiped) refuses every request of it, and
// nothing creates the player again: the game goes on with what it holds, and says so once.
void Server::NoteRefusedPlayer(const QueueItem& item, const ErrorTable& error) {
    // Only a 401 to a request for the backend itself counts, and only while a player id is held;
    // requests with their own URL say nothing about the player.
    const eng::Value* code = error.Find("code");
    if (m_reportedRefusedPlayer || !IsMarloRequest(item.request) || m_authDetails.authPlayerId.empty() || !code ||
        code->GetInt() != UNAUTHORIZED)
        return;
    m_reportedRefusedPlayer = true;
    const eng::Value* status = error.Find("status");
    eng::Log::Warning("backend: the backend refuses player {} ({} \"{}\"); playing on offline with the saved data",
                      m_authDetails.authPlayerId, UNAUTHORIZED, status ? status->GetString() : std::string());
}

// Takes the pointer by value so that the entry outlives the wait, even if the queue has dropped
// it.
eng::Routine Server::TimeoutRequest(std::shared_ptr<QueueItem> item) {
    co_await eng::RealSeconds(item->responseTimeout);
    // The entry has been answered, has failed or waits for a repeat, so there is nothing to time
    // out.
    if (item->status != QueueStatus::IN_PROGRESS) co_return;
    item->status = QueueStatus::TIMEOUT;
    auto callbacks = item->callbacks;
    for (const QueueCallbacks& c : callbacks)
        if (c.error) c.error(ErrorTable{{"code", REQUEST_TIMEOUT}, {"status", "Max specified timeout reached"}});
}

// The system may end a paused app without further notice, so the snapshot is written first and
// waiting requests then get one more chance to go out. Resuming needs no work here.
void Server::DoOnApplicationPause(bool pause) {
    if (!pause) return;
    WriteOutCache(false);
    CheckQueue();
}

// The caches.

void Server::WriteOutCache(bool threaded) { m_serverCache->WriteOutSerializeCache(threaded); }
void Server::ClearCache() { m_serverCache->Clear(); }
void Server::NukeLocalCache() { m_serverCache->NukeLocalCache(); }
void Server::RemoveServerObject(const ServerObjectDocument& document) {
    m_serverCache->RemoveObject(document.objectID);
}
void Server::SetCacheItemImportant(const std::string& key, bool important) {
    m_serverCache->SetCacheItemImportant(key, important);
}

// Null when the key is unknown or its item holds no object. The object is populated before it is
// handed out and is shared with the cache, so a caller's changes show there too.
std::shared_ptr<ServerObjectDocument> Server::GetObjectFromCache(const std::string& key) {
    auto item = m_serverCache->GetObject(key);
    if (!item || !item->objectData) return nullptr;
    item->objectData->Populate();
    return item->objectData;
}

}  // namespace backend
