#pragma once

#include "backend/server/Request.h"
#include "core/facade/Zudorova.h"

#include <optional>
#include <string>

namespace backend {
class Server;
}

namespace core {

/// The backend client: the player's identity, the environment, and the request queue.
class Zudorova::ServerAccess {
public:
    explicit ServerAccess(backend::Server& server) : m_server(server) {}

    /// The backend player id; absent before the player exists.
    std::optional<std::string> GetPlayerID() const;
    std::string GetInstallID() const;
    std::string GetPlatformID() const;
    bool GetIsLiveEnvironment() const;
    /// Queues a request; the queue key. Callbacks as the queue gives them.
    std::string AddRequest(backend::Request request, const std::string& groupId, backend::ErrorCallback error,
                           backend::AnswerCallback finished, backend::AnswerCallback cache, int64_t cacheTimeout,
                           float responseTimeout = -1);
    /// Writes the object cache to the snapshot file now.
    void WriteOutCache();

    backend::Server& Server() const { return m_server; }

private:
    backend::Server& m_server;
};

}  // namespace core
