/*
 * Turns a finished HTTP exchange into the end of a queue entry: retried, held, failed with an
 * error table, or finished with its callbacks run. ProcessResponseRecieved leads the way:
 * CheckServerKnownErrors first deals with statuses that concern the whole client, such as a pause,
 * a redirect or a forced update, and then two layers of JSON are decoded before the backend's own
 * code is read. The pause flag, the environment and the auth details are shared state that
 * outlives the single answer.
 */
#include "backend/cache/ResponseObjectHandler.h"
#include "backend/http/HttpRequest.h"
#include "backend/server/Server.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"

namespace backend {
namespace {

// Decodes JSON text on a worker; the routine reads the result only once the worker has returned.
struct Decoded {
    std::optional<eng::Value> value;
};

// The work shares ownership of the holder and owns its text, so neither depends on the response or
// on the caller's scope. Await the work before reading the holder.
std::shared_ptr<Decoded> DecodeLater(std::string text, std::function<void()>& work) {
    auto result = std::make_shared<Decoded>();
    work = [result, text = std::move(text)] { result->value = eng::Json::Decode(text); };
    return result;
}

}  // namespace

bool Server::CheckStatusCodeSuccess(int32_t code) {
    return code == REQUEST_SUCCESS || code == CREATE_SUCCESS || code == UPDATE_SUCCESS || code == AUTH_SUCCESS;
}

// False means that extra data is present but is neither null nor a table, and the caller then
// drops the answer. Otherwise the flag is set anew: the presence of the key freezes, whatever its
// value, and an answer without it lifts an earlier freeze.
bool Server::ShouldFreezeRequests(const eng::Value* extraData) {
    if (extraData && !extraData->IsNull() && !extraData->IsTable()) return false;
    m_authDetails.freezeRequests =
        extraData && extraData->IsTable() && extraData->AsTable()->Contains("freeze_requests");
    return true;
}

void Server::ProcessProcessing() {
    m_queuePaused = true;
    if (auto* helper = core::CoroutineHelper::Instance()) helper->Run(ProcessingPauseTicker());
}

eng::Routine Server::ProcessingPauseTicker() {
    co_await eng::RealSeconds(PROCESSING_PAUSE);
    m_queuePaused = false;
}

void Server::ProcessRedirect() {
    m_queuePaused = true;
    if (m_currentEnviroment == ServerEnviromentID::LIVE)
        m_currentEnviroment = ServerEnviromentID::UAT;
    else if (m_currentEnviroment == ServerEnviromentID::UAT)
        m_currentEnviroment = ServerEnviromentID::STAGING;
    eng::Preferences::SetInt(ENVIRONMENT_KEY, int32_t(m_currentEnviroment));
    // Must follow the change of environment, since the host is picked by it; the retried entry
    // then builds its address from the new base.
    SetURLForEnviroment();
    m_queuePaused = false;
}

void Server::ProcessUpdateAvailable() {
    m_queuePaused = true;
    if (m_delegate) m_delegate->ShowForceUpgradePopUp();
}

void Server::Hold(const std::shared_ptr<QueueItem>& item) {
    // A held entry ends without a callback, so that it neither keeps its key nor stops the queue clearing.
    item->status = QueueStatus::CANCELED;
}

// True means that the entry has been dealt with, by a retry or a hold, and the caller must stop.
bool Server::CheckServerKnownErrors(const http::Request& request, const std::shared_ptr<QueueItem>& item) {
    if (!request.response) return false;
    const http::Response& response = *request.response;
    switch (response.status()) {
        case NOTHING:
            if (!response.Text().empty()) return false;
            RetryQueueItem(item, true);
            return true;
        case PROCESSING:
            ProcessProcessing();
            RetryQueueItem(item, true);
            return true;
        case LIVE_REDIRECT_ERROR:
            // With a player id the environment stays as it is, the queue pauses and the entry
            // ends. Without one, the client moves to the next environment and asks again there.
            if (!m_authDetails.authPlayerId.empty()) {
                ProcessProcessing();
                Hold(item);
            } else {
                ProcessRedirect();
                RetryQueueItem(item, true);
            }
            return true;
        case VERSION_ERROR:
            ProcessUpdateAvailable();
            Hold(item);
            return true;
        case MAINTENANCE_ERROR:
        case SOFT_SERVER_MAINTENANCE:
            ProcessServerMaintenance();
            RetryQueueItem(item, true);
            return true;
        case LOCKED:
            ProcessUserLocked();
            Hold(item);
            return true;
        default:
            return false;
    }
}

void Server::Finish(const std::shared_ptr<QueueItem>& item, const std::shared_ptr<ResponseObjectHandler>& answer) {
    // A copy, so that a callback may change the entry's own list without upsetting this loop.
    auto callbacks = item->callbacks;
    for (const QueueCallbacks& c : callbacks) {
        if (!c.finished) continue;
        try {
            c.finished(answer);
        } catch (const std::exception& e) {
            eng::Log::Exception("backend finished callback", e.what());
        }
    }
}

// Both pointers are taken by value, so the coroutine keeps the request and the entry alive across
// its waits.
eng::Routine Server::ProcessResponseRecieved(std::shared_ptr<http::Request> request, std::shared_ptr<QueueItem> item) {
    // An entry that timed out meanwhile has had its answer.
    if (item->status != QueueStatus::IN_PROGRESS) co_return;
    const bool backendRequest = IsMarloRequest(item->request);
    if (backendRequest) {
        // Another answer may have paused the queue while this one was under way; its content is
        // then left unread and the entry goes back.
        if (m_queuePaused) {
            RetryQueueItem(item, true);
            co_return;
        }
        if (CheckServerKnownErrors(*request, item)) co_return;
    }
    if (!request->response) {
        RetryQueueItem(item, false);
        co_return;
    }
    const http::Response& response = *request->response;
    if (!backendRequest) {
        // Outside the backend the HTTP status alone decides: the body is not decoded, and the
        // callbacks get a handler made from the cache.
        if (CheckStatusCodeSuccess(response.status())) {
            item->status = QueueStatus::FINISHED;
            Finish(item, std::make_shared<ResponseObjectHandler>(*m_serverCache));
        } else {
            QueueItemError(item, ErrorTable{{"code", response.status()}});
        }
        co_return;
    }

    std::function<void()> work;
    auto body = DecodeLater(response.Text(), work);
    co_await core::WaitForThreadedTask(std::move(work));
    if (!body->value || !body->value->IsTable()) {
        QueueItemError(item, ErrorTable{{"code", response.status()}, {"status", response.message()}});
        co_return;
    }
    const eng::Table& outer = *body->value->AsTable();
    if (const eng::Value* message = outer.Find("message")) {
        const eng::Value* status = outer.Find("status");
        if (!status || status->GetKind() != eng::Value::Kind::Int) {
            Hold(item);
            co_return;
        }
        QueueItemError(item, ErrorTable{{"code", status->GetInt()}, {"status", message->GetString()}});
        co_return;
    }
    const eng::Value* inner = outer.Find("response");
    // The payload is JSON text inside a JSON string, hence the second decode. DecodeLater assigns
    // the work afresh, so it can be used again after the move.
    auto answer = DecodeLater(inner && inner->IsString() ? *inner->AsString() : std::string(), work);
    co_await core::WaitForThreadedTask(std::move(work));
    if (!answer->value || !answer->value->IsTable()) {
        Hold(item);
        co_return;
    }
    eng::Table& content = *answer->value->AsTable();
    eng::Value* statusValue = content.Find("status");
    eng::Value* resourcesValue = content.Find("resources");
    if (!statusValue || !resourcesValue || !statusValue->IsTable() || !resourcesValue->IsTable()) {
        Hold(item);
        co_return;
    }
    // Taken before the code is checked, so that refusals update the clock too. A server time of
    // 5000 against a device time of 4200 gives an offset of 800.
    if (const eng::Value* time = content.Find("time"); time && time->IsInteger())
        m_lastServerTimeOffset = *time->AsLong() - core::TimeUtils::GetEpochTimeMills();
    eng::Table& status = *statusValue->AsTable();
    if (!status.Contains("code")) status.Set("code", NO_CODE_RETURNED);
    const eng::Value& code = *status.Find("code");
    if (code.GetKind() != eng::Value::Kind::Int) {
        Hold(item);
        co_return;
    }
    const int32_t backendCode = code.GetInt();
    const eng::Table& resources = *resourcesValue->AsTable();
    if (CheckStatusCodeSuccess(backendCode)) {
        // Set before the freeze checks, so that an entry whose callbacks are skipped still counts
        // as finished.
        item->status = QueueStatus::FINISHED;
        if (!ShouldFreezeRequests(resources.Find("extra_data"))) co_return;
        if (m_authDetails.freezeRequests && !item->request.ignoreFrozenRequestsFlag) co_return;
        auto parsed = m_serverCache->CreateObjectHandler(resources, *item);
        if (item->request.hitCacheSearch && item->request.hitCacheSearch->includeInServerResponse)
            parsed->SearchCache(item->request.hitCacheSearch, item->request.helperCacheSearch);
        Finish(item, parsed);
        co_return;
    }
    // Inside a decoded answer this code ends the entry quietly, whereas as an HTTP status with an
    // empty body it leads to a retry.
    if (backendCode == NOTHING) {
        Hold(item);
        co_return;
    }
    const eng::Value* message = status.Find("message");
    QueueItemError(item, ErrorTable{{"code", backendCode},
                                    {"status", message ? message->GetString() : std::string()},
                                    {"resources", resources}});
}

}  // namespace backend
