/*
 * Gives the rest of the program the backend server's identity data, request queue and cache
 * writing, plus the client-side test groups. Identity is read from the server's player on each
 * call, so a player created later is seen without registering again.
 */
#include "core/facade/ServerAccess.h"

#include "backend/player/ClientABTestSystem.h"
#include "backend/server/Server.h"

namespace core {

using Access = Zudorova::ServerAccess;

std::optional<std::string> Access::GetPlayerID() const {
    const std::string& id = m_server.GetAuthPlayer().authPlayerId;
    // An empty id means no player yet: "" gives an absent value, "p1" gives "p1". GetHasAuthPlayer
    // relies on this.
    if (id.empty()) return std::nullopt;
    return id;
}
// Unlike the player id, an empty install id is returned as an empty string.
std::string Access::GetInstallID() const { return m_server.GetAuthPlayer().authInstallId; }
std::string Access::GetPlatformID() const { return m_server.GetAuthPlayer().authGameEditionId; }
bool Access::GetIsLiveEnvironment() const { return m_server.IsCurrentEnvironmentLive(); }

std::string Access::AddRequest(backend::Request request, const std::string& groupId, backend::ErrorCallback error,
                               backend::AnswerCallback finished, backend::AnswerCallback cache, int64_t cacheTimeout,
                               float responseTimeout) {
    return m_server.QueueRequest(std::move(request), groupId, std::move(error), std::move(finished), std::move(cache),
                                 cacheTimeout, responseTimeout);
}

void Access::WriteOutCache() { m_server.WriteOutCache(); }

// Absent also when no test system was supplied.
std::optional<std::string> Access::GetClientABGroupIDFromTestID(const std::string& testId) const {
    return m_abTests ? m_abTests->GetGroupIDFromTestID(testId) : std::nullopt;
}

// The server is required, while the two pointers may be null; all three are borrowed and must
// outlive the access.
void InitialiseServerZudorova(backend::Server& server, backend::PlayerHandler* playerHandler,
                              backend::ClientABTestSystem* abTests) {
    Zudorova::Register(std::make_unique<Zudorova::ServerAccess>(server, playerHandler, abTests));
}

}  // namespace core
