/*
 * Puts the common options into a request's arguments and hands the request to the current server
 * under a group id. Unset options are left out, while limit is written in every case.
 */
#include "backend/requests/BaseOptions.h"

#include "backend/server/Server.h"
#include "platform/scene/Statics.h"

namespace backend {
namespace {
eng::Resettable<int> s_instanceCounter{0};
}

void BaseOptions::UpdateArgs(eng::Table& args) const {
    args.Set("limit", limit);
    if (!sortBy.empty()) args.Set("sort_by", sortBy);
    // A negative size means not set, so 0 is still sent.
    if (hitsSize >= 0) args.Set("hits_size", hitsSize);
    if (orderSize >= 0) args.Set("order_size", orderSize);
    if (!queryText.empty()) args.Set("query_text", queryText);
    if (!filterBy.empty()) args.Set("filter_by", filterBy);
}

// The counter is shared by all facade types: starting from 0, a first "A" gets "A0" and a
// following "B" gets "B1".
BaseServer::BaseServer(const std::string& typeName)
    : m_requestGroupId(typeName + std::to_string((*s_instanceCounter)++)) {}

namespace requests {

std::string Queue(Request request, const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                  AnswerCallback cache, std::optional<std::string> group, std::optional<int64_t> cacheTimeout) {
    options.UpdateArgs(request.requestData.args);
    Server* server = Server::Current();
    // Without a current server the request is dropped, no callback runs, and the caller gets an
    // empty string.
    if (!server) return {};
    return server->QueueRequest(std::move(request), group.value_or(options.requestGroupId), std::move(error),
                                std::move(success), std::move(cache), cacheTimeout.value_or(options.cacheTimeOut), -1);
}

}  // namespace requests
}  // namespace backend
