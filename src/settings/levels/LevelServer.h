#pragma once

#include "backend/requests/BaseOptions.h"
#include "settings/levels/LevelRecords.h"

#include <memory>
#include <vector>

namespace settings {

/// The request of the level list, GET "pellomar/levels".
struct LevelRequest {
    static std::string GetLevels(const backend::BaseOptions& options, backend::CacheSearchCriteria hitSearch,
                                 std::vector<backend::CacheSearchCriteria> helperSearches, backend::ErrorCallback error,
                                 backend::AnswerCallback finished, backend::AnswerCallback cache);
};

/// Asks for the level list and hands the levels to its delegate in play order: usually twice, first from
/// the cache during the call, then from the download.
class LevelServer : public backend::BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// The levels in play order; an id without a level document gives an empty entry at its place.
        virtual void GetLevelsSuccess(const std::vector<std::shared_ptr<Level>>& levels) = 0;
        virtual void GetLevelsFail(const backend::ErrorTable& error) = 0;
    };

    static constexpr int32_t CACHE_TIMEOUT = 5000;  ///< ms

    explicit LevelServer(IDelegate& delegate);
    void GetLevels();
    void GetLevelsSuccessCallback(const std::shared_ptr<backend::ResponseObjectHandler>& answer);
    void GetLevelsFailed(const backend::ErrorTable& error) { m_delegate.GetLevelsFail(error); }

private:
    IDelegate& m_delegate;
    /// The queue keeps a request's callbacks after the facade that made it may be gone (the level manager makes
    /// a new one at every new player): they hold this only weakly and reach nobody once it has expired.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

}  // namespace settings
