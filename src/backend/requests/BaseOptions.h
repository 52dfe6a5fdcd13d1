#pragma once

#include "backend/server/Request.h"
#include "platform/data/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Server;

/// The arguments every request builder starts from.
struct BaseOptions {
    int32_t limit = 1000;
    int32_t hitsSize = -1;
    int32_t orderSize = -1;
    std::string sortBy = "new";
    std::string filterBy;
    std::string queryText;
    int32_t cacheTimeOut = 0;  ///< ms
    std::string requestGroupId;
    bool ditchRequestIfCanceled = false;

    virtual ~BaseOptions() = default;
    /// Writes the arguments; derived options add theirs after these.
    virtual void UpdateArgs(eng::Table& args) const;
};

/// Base of every server facade: the group id that travels with its requests.
class BaseServer {
public:
    /// `typeName` is the facade's full type name; a process-wide counter follows it.
    explicit BaseServer(const std::string& typeName);
    virtual ~BaseServer() = default;
    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    void CancelRequests() {}

protected:
    std::string m_requestGroupId;
};

namespace requests {
/// Fills the request's arguments from the options and queues it with the options' group and cache time-out,
/// unless the builder names others.
std::string Queue(Request request, const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                  AnswerCallback cache, std::optional<std::string> group = std::nullopt,
                  std::optional<int64_t> cacheTimeout = std::nullopt);
/// The typed hits of an answer, in order (an entry may be empty).
template <class T>
std::vector<std::shared_ptr<T>> Hits(const ResponseObjectHandler& answer);
}  // namespace requests

}  // namespace backend

#include "backend/cache/ResponseObjectHandler.h"

namespace backend::requests {
template <class T>
std::vector<std::shared_ptr<T>> Hits(const ResponseObjectHandler& answer) {
    std::vector<std::shared_ptr<T>> hits;
    for (int i = 0; i < answer.GetNumHits(); ++i)
        if (auto hit = answer.GetHitFromIndex<T>(i)) hits.push_back(hit);
    return hits;
}
}  // namespace backend::requests
