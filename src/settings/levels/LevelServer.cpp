/*
 * Requests the level list and turns an answer into levels sorted by the separate order document.
 * The request names level documents as its hits and the order document as its helper, so one
 * answer carries both. Cached and downloaded answers take the same path to the delegate, while
 * errors go straight to it.
 */
#include "settings/levels/LevelServer.h"

#include "backend/cache/ResponseObjectHandler.h"

namespace settings {

std::string LevelRequest::GetLevels(const backend::BaseOptions& options, backend::CacheSearchCriteria hitSearch,
                                    std::vector<backend::CacheSearchCriteria> helperSearches,
                                    backend::ErrorCallback error, backend::AnswerCallback finished,
                                    backend::AnswerCallback cache) {
    backend::Request request;
    request.method = "GET";
    request.endpoint = "pellomar/levels";
    request.cacheToDisk = true;
    request.hitCacheSearch = std::move(hitSearch);
    request.helperCacheSearch = std::move(helperSearches);
    return backend::requests::Queue(std::move(request), options, std::move(error), std::move(finished),
                                    std::move(cache));
}

LevelServer::LevelServer(IDelegate& delegate) : BaseServer("GameRequests.LevelServer"), m_delegate(delegate) {}

void LevelServer::GetLevels() {
    backend::BaseOptions options;
    options.cacheTimeOut = CACHE_TIMEOUT;
    options.requestGroupId = m_requestGroupId;
    const std::weak_ptr<const bool> alive = m_alive;
    // The weak pointer is tested before anything touches this, which may dangle once the server is
    // destroyed. The same lambda serves as finished and cache callback.
    auto deliver = [this, alive](const std::shared_ptr<backend::ResponseObjectHandler>& a) {
        if (!alive.expired()) GetLevelsSuccessCallback(a);
    };
    LevelRequest::GetLevels(
        options, backend::CacheSearchCriteria::Of<Level>(), {backend::CacheSearchCriteria::Of<LevelOrder>()},
        [this, alive](const backend::ErrorTable& e) {
            if (!alive.expired()) GetLevelsFailed(e);
        },
        deliver, deliver);
}

void LevelServer::GetLevelsSuccessCallback(const std::shared_ptr<backend::ResponseObjectHandler>& answer) {
    if (!answer) return;
    auto order = answer->GetHelperObject<LevelOrder>();
    // Without an order the delegate hears nothing, neither success nor failure. An order that is
    // present but empty still delivers an empty list.
    if (!order || !order->orderedLevelIDs) return;
    std::vector<std::shared_ptr<Level>> levels;
    levels.reserve(order->orderedLevelIDs->size());
    // Nothing is skipped, so positions match the order: ids a, b, c with no document for b give a,
    // null, c.
    for (const std::string& id : *order->orderedLevelIDs) levels.push_back(answer->GetHit<Level>(id));
    m_delegate.GetLevelsSuccess(levels);
}

}  // namespace settings
