/*
 * Starts a tools::DevServer for a test and points the game's client at it, either directly through
 * InstallClient or through text for device.json. The constructor does everything that the other
 * methods rely on: it starts the server, keeps its port and writes its certificate authority to a
 * file.
 */
#include "support/LocalServer.h"

#include "desktop/net/CurlTransport.h"

#include <cstdlib>
#include <fstream>

namespace test {

LocalServer::LocalServer(std::filesystem::path folder, std::string statePath) {
    tools::DevServer::Options options;
    const char* assets = std::getenv("PELLOMAR_ASSETS");
    options.assets = assets ? assets : "assets";
    options.statePath = std::move(statePath);
    options.content = {(folder / "content").string()};
    // The endpoints are added before Start, so the first request already finds them.
    m_server = std::make_unique<tools::DevServer>(options);
    tools::AddBackendEndpoints(*m_server);
    tools::AddAnalyticsEndpoints(*m_server);
    tools::AddMarketEndpoints(*m_server);
    tools::AddCrossPromotionEndpoints(*m_server);
    m_port = m_server->Start(0);
    // The folder must exist before the file is written, as std::ofstream does not create folders.
    // The temporary stream closes at the end of its statement, so the file is complete when a
    // client reads it.
    std::filesystem::create_directories(folder);
    m_authority = folder / "ca.pem";
    std::ofstream(m_authority) << m_server->AuthorityPem();
}

LocalServer::~LocalServer() { m_server->Stop(); }

std::string LocalServer::DeviceMembers() const {
    return R"("hosts": {"backendLive": "live.test", "backendTest": "uat.test", "countersLive": "counters.test",)"
           R"( "countersTest": "counters-uat.test", "content": "content.test"}, "connectTo": "127.0.0.1:)" +
           std::to_string(m_port) + R"(", "caFile": ")" + m_authority.string() + "\"";
}

void LocalServer::InstallClient() const {
    desktop::CurlOptions options;
    options.connectTo = "127.0.0.1:" + std::to_string(m_port);
    options.caFile = m_authority;
    options.stallSeconds = 5;
    eng::Http::SetTransport(std::make_unique<desktop::CurlTransport>(options));
}

// Gives the same text as DeviceMembers.
std::string LocalServer::DeviceJsonMembers() const {
    return R"("hosts": {"backendLive": "live.test", "backendTest": "uat.test", "countersLive": "counters.test",)"
           R"( "countersTest": "counters-uat.test", "content": "content.test"}, "connectTo": "127.0.0.1:)" +
           std::to_string(m_port) + R"(", "caFile": ")" + m_authority.string() + "\"";
}

}  // namespace test
