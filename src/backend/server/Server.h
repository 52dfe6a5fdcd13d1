#pragma once

#include "backend/cache/ServerCache.h"
#include "backend/server/AuthDetails.h"
#include "backend/server/Request.h"
#include "platform/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

namespace http {
class Request;
}

/// The backend client: one queue of requests with cache-first answers and coalescing, the signed envelope,
/// the handling of the backend's status codes and the caches with their snapshot. One per process, made and
/// initialised by the boot object. Main thread.
class Server {
public:
    /// The backend client's plug-in component.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// On a new version the edition id becomes the game id.
        virtual bool OverwriteGameIdOnUpdate() = 0;
        /// Registers the game's own record types, before the backend client's.
        virtual void RegisterServerObjects() = 0;
        /// Shows the forced-update pop-up; false when there is no template for it.
        virtual bool ShowForceUpgradePopUp() { return false; }
    };

    enum class ServerEnviromentID : int32_t { UNKNOWN = 0, STAGING = 1, UAT = 2, LIVE = 3, NUM = 4 };

    static constexpr int32_t NO_CODE_RETURNED = -1;
    static constexpr int32_t NOTHING = 0;
    static constexpr int32_t REQUEST_SUCCESS = 200;
    static constexpr int32_t CREATE_SUCCESS = 201;
    static constexpr int32_t PROCESSING = 202;
    static constexpr int32_t UPDATE_SUCCESS = 203;
    static constexpr int32_t AUTH_SUCCESS = 205;
    static constexpr int32_t UNAUTHORIZED = 401;
    static constexpr int32_t FORBIDDEN = 403;
    static constexpr int32_t NOT_FOUND = 404;
    static constexpr int32_t CONFLICT = 409;
    static constexpr int32_t LIVE_REDIRECT_ERROR = 421;
    static constexpr int32_t LOCKED = 423;
    static constexpr int32_t FAILED_DEPENDENCY = 424;
    static constexpr int32_t VERSION_ERROR = 426;
    static constexpr int32_t SOFT_SERVER_MAINTENANCE = 428;
    static constexpr int32_t MAINTENANCE_ERROR = 503;
    static constexpr int32_t REQUEST_TIMEOUT = -100;
    static constexpr int32_t NETWORK_LOSS = -101;
    static constexpr int32_t MAX_RETRIES = 2;
    static constexpr double QUEUE_INTERVAL = 0.5;   ///< seconds of real time between queue checks
    static constexpr double PROCESSING_PAUSE = 30;  ///< seconds of real time a processing answer pauses
    static constexpr const char* GAME_ID = "pellomar";
    static constexpr const char* ENVIRONMENT_KEY = "currentServerEnviroment";
    static constexpr const char* INSTALLED_VERSION_KEY = "installed_on_version_key";

    Server();
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Start-up: caches, environment, identity, record types, the queue and the snapshot.
    void Initialise(IDelegate* delegate);
    /// The initialised backend client of the process, or null (request builders queue through it).
    static Server* Current();

    // The queue (one entry per identical active request).
    std::string QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                             AnswerCallback finishedCallback, AnswerCallback cacheCallback, int64_t cacheTimeout,
                             float responseTimeout = -1);
    void StartQueue();
    void CheckQueue();
    void FlushQueue() { CheckQueue(); }
    bool KeyExistsAndIsActive(const std::string& key) const;
    std::string CreateQueueKey(const QueueItem& item) const;
    void RetryQueueItem(const std::shared_ptr<QueueItem>& item, bool forceRetry);
    void QueueItemError(const std::shared_ptr<QueueItem>& item, const ErrorTable& error);
    void PauseQueue() { m_queuePaused = true; }
    void UnPauseQueue() { m_queuePaused = false; }
    bool IsQueuePaused() const { return m_queuePaused; }
    /// The entries in the order their keys were added.
    std::vector<std::shared_ptr<QueueItem>> GetRequestQueue() const;
    std::shared_ptr<QueueItem> GetQueueItem(const std::string& key) const;
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() {}

    // The envelope and the address.
    std::string CreateAuthURLPrefix(const std::string& endpoint, const std::string& serverObject,
                                    const std::string& action) const;
    eng::Table CreateAuthPayload(Request& request, const std::string& uri);
    static std::string SerializePayload(const eng::Table& payload);
    void AuthRequest(const std::shared_ptr<QueueItem>& item);
    void SetURLForEnviroment();
    bool IsCurrentEnvironmentLive() const { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    ServerEnviromentID GetEnvironment() const { return m_currentEnviroment; }
    static bool IsMarloRequest(const Request& request) { return request.urlOverride.empty(); }
    int64_t GetServerAdjustedEpochTimeMills() const;
    int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }
    AuthDetails& GetAuthPlayer() { return m_authDetails; }
    const std::string& BaseURI() const { return m_baseURI; }

    // Answers.
    static bool CheckStatusCodeSuccess(int32_t code);
    /// Sets the freeze flag from an answer's "extra_data"; false when that is not a table.
    bool ShouldFreezeRequests(const eng::Value* extraData);
    void ProcessProcessing();
    void ProcessRedirect();
    void ProcessUpdateAvailable();
    /// Maintenance (428, 503): the queue waits for the rest of the process; the request is sent again.
    void ProcessServerMaintenance() { m_queuePaused = true; }
    /// A locked player (423): the queue waits for the rest of the process.
    void ProcessUserLocked() { m_queuePaused = true; }

    // Start-up and the caches.
    void SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler& answer);
    ServerCache& GetServerCache() { return *m_serverCache; }
    bool IsNewVersion() const { return m_isNewVersion; }
    bool IsNewInstallation() const { return m_isNewInstallation; }
    void WriteOutCache(bool threaded = false);
    void ClearCache();
    void NukeLocalCache();
    void RemoveServerObject(const ServerObjectDocument& document);
    void SetCacheItemImportant(const std::string& key, bool important);
    std::shared_ptr<ServerObjectDocument> GetObjectFromCache(const std::string& key);
    template <class T>
    std::shared_ptr<T> GetObjectFromCache(const std::string& key) {
        return std::dynamic_pointer_cast<T>(GetObjectFromCache(key));
    }
    /// Registers a further type name for the plain document class.
    void RegisterProjectServerObject(const std::string& objectType);
    /// Enters the backend client's own record types into the object factory (also for readers of stored
    /// answers that run without a server).
    static void RegisterStandardObjectTypes();
    bool TryInitialiseForceABSystem() { return false; }
    bool IsForceABTestMode() const { return false; }
    /// The lines of the packaged diff list newer than `savedVersion`, in file order; bad lines are skipped.
    static std::vector<std::string> DiffVersionsAfter(const std::string& text, const std::string& savedVersion);

private:
    eng::Routine QueueTicker();
    eng::Routine ProcessingPauseTicker();
    eng::Routine TimeoutRequest(std::shared_ptr<QueueItem> item);
    eng::Routine ProcessResponseRecieved(std::shared_ptr<http::Request> request, std::shared_ptr<QueueItem> item);
    bool CheckServerKnownErrors(const http::Request& request, const std::shared_ptr<QueueItem>& item);
    void Hold(const std::shared_ptr<QueueItem>& item);
    void Finish(const std::shared_ptr<QueueItem>& item, const std::shared_ptr<ResponseObjectHandler>& answer);
    void NoteRefusedPlayer(const QueueItem& item, const ErrorTable& error);
    void RegisterServerObjects();
    void InitialiseCache();
    void NewInstall();
    void AssignAuthGameEditionIDFromCoreConfig() { m_authDetails.authGameEditionId = "android"; }
    void AddObjectsTypesToKeepInCache() { m_objectTypesToKeepInCache = {"base_inventory", "bank"}; }
    bool HasBackend() const { return !m_baseURI.empty(); }

    std::vector<std::string> m_objectTypesToKeepInCache;
    std::vector<std::string> m_queueOrder;
    std::unordered_map<std::string, std::shared_ptr<QueueItem>> m_requestQueue;
    bool m_queueActive = false;
    std::string m_baseURI;
    std::unique_ptr<ServerCache> m_serverCache;
    bool m_hasInternet = true;
    bool m_queuePaused = false;
    int64_t m_lastServerTimeOffset = 0;
    bool m_isNewVersion = false;
    bool m_isNewInstallation = false;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::LIVE;
    AuthDetails m_authDetails;
    IDelegate* m_delegate = nullptr;
    bool m_reportedRefusedPlayer = false;
};

}  // namespace backend
