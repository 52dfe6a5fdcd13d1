#pragma once

#include "backend/objects/ServerObjectDocument.h"
#include "platform/data/Value.h"
#include "platform/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class ResponseObjectHandler;

/// What every error callback receives: "code" always; "status" (text) except for requests with their own
/// URL; "resources" for errors the backend reported inside a valid answer.
using ErrorTable = eng::Table;
using ErrorCallback = std::function<void(const ErrorTable&)>;
/// Finished and cache callbacks; the answer is shared, since a callback may outlive or replace it.
using AnswerCallback = std::function<void(const std::shared_ptr<ResponseObjectHandler>&)>;

/// A search of the object cache by record class and field texts.
struct CacheSearchCriteria {
    std::function<bool(const ServerObjectDocument&)> isOfType;  ///< the class or one derived from it
    std::map<std::string, std::string> fieldData;               ///< field key to expected text
    bool includeInServerResponse = false;                       ///< also applied to downloaded answers

    template <class T>
    static CacheSearchCriteria Of(bool includeInServerResponse = false) {
        CacheSearchCriteria criteria;
        criteria.isOfType = [](const ServerObjectDocument& d) { return dynamic_cast<const T*>(&d) != nullptr; };
        criteria.includeInServerResponse = includeInServerResponse;
        return criteria;
    }
};

/// The arguments of one request.
struct RequestData {
    eng::Table args;
    int64_t time = 0;        ///< epoch ms, local clock, when made
    std::string uri;         ///< the URL prefix, set when the envelope is built
    std::string argsString;  ///< raw request text; when set, the body of a non-GET request and the key's message

    RequestData();
    eng::Table GenerateHashTable() const;
    static RequestData FromHashtable(const eng::Table& table);
};

/// The description of one backend request.
struct Request {
    std::string method = "GET";
    std::string endpoint;     ///< "users", "xpromo/query"
    std::string uriObject;    ///< an object id appended as a path segment
    std::string action;       ///< an action appended as the last path segment
    std::string requestHash;  ///< signature of `signedText`, reused while the sent text stays the same
    std::string signedText;   ///< the request data text that `requestHash` signs
    std::string urlOverride;  ///< a request that does not go to the backend: no envelope, answer not parsed
    int64_t utcOffset = 0;    ///< server minus local clock in ms, copied when queued
    RequestData requestData;
    bool saveRequestOnExit = false;
    bool forceDoRequest = false;              ///< queued even when no player id is known
    std::optional<eng::Table> unAuthPayload;  ///< entries copied over the envelope
    std::optional<std::vector<std::string>> cacheObjectIDs;
    bool requireCacheDependencies = true;
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::optional<std::vector<CacheSearchCriteria>> helperCacheSearch;
    bool cacheToDisk = false;
    bool doHeadRequest = false;
    int64_t cachedTimestamp = 0;
    bool retryRequestFromDisk = false;  ///< kept in the snapshot and queued again at the next start
    bool ignoreFrozenRequestsFlag = false;
};

enum class QueueStatus : int32_t {
    NEW_REQUEST = 0,
    IN_PROGRESS = 1,
    CANCELED = 2,
    TIMEOUT = 3,
    ERROR = 4,
    REPEAT = 5,
    FINISHED = 6,
    REFRESH = 7,
};

/// The callbacks of one caller that joined a queue entry.
struct QueueCallbacks {
    AnswerCallback finished;
    ErrorCallback error;
    AnswerCallback cache;
    std::string group;
};

/// One queue entry, shared by the queue and the answer routine that may outlive it in the queue.
struct QueueItem {
    int64_t creationTimeStamp = 0;
    QueueStatus status = QueueStatus::NEW_REQUEST;
    std::string uri;  ///< the URL prefix when queued; the final URL once sent
    Request request;
    float responseTimeout = -1;  ///< seconds; 0 or less waits for ever
    int64_t cacheTimeout = 0;    ///< ms up to which a cached answer is fresh
    std::string cacheKey;
    int32_t numRetries = 0;
    std::vector<QueueCallbacks> callbacks;
    eng::RoutineHandle timeoutCoroutine;
};

}  // namespace backend
