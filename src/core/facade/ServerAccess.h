#pragma once

#include "backend/server/Request.h"
#include "core/facade/Zudorova.h"

#include <optional>
#include <string>

namespace backend {
class ClientABTestSystem;
class PlayerHandler;
class Server;
}  // namespace backend

namespace core {

/// The backend client: the player's identity, the environment, the request queue and the A/B groups.
class Zudorova::ServerAccess {
public:
    explicit ServerAccess(backend::Server& server, backend::PlayerHandler* playerHandler = nullptr,
                          backend::ClientABTestSystem* abTests = nullptr)
        : m_server(server), m_playerHandler(playerHandler), m_abTests(abTests) {}

    /// Whether the backend player exists (its id is known).
    bool GetHasAuthPlayer() const { return GetPlayerID().has_value(); }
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
    /// The group name drawn for a client-side A/B test; absent for an empty id.
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testId) const;

    backend::Server& Server() const { return m_server; }
    backend::PlayerHandler* PlayerHandler() const { return m_playerHandler; }

private:
    backend::Server& m_server;
    backend::PlayerHandler* m_playerHandler;
    backend::ClientABTestSystem* m_abTests;
};

/// Registers the server access (first registration wins).
void InitialiseServerZudorova(backend::Server& server, backend::PlayerHandler* playerHandler,
                              backend::ClientABTestSystem* abTests);

}  // namespace core
