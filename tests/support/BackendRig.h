#pragma once

#include "backend/player/PlayerHandler.h"
#include "backend/server/Server.h"
#include "backend/server/ServerInterface.h"
#include "platform/scene/Clock.h"
#include "settings/levels/LevelServer.h"
#include "settings/manager/GameSettingsInterface.h"
#include "settings/manager/GameSettingsManager.h"
#include "support/LocalServer.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The backend client, the player handler and the settings manager started as the boot object starts them,
/// on a real engine with a virtual clock, against the stand-in server over TLS. `Restart` ends the process
/// state and starts again on the same folders and key store, as a second launch would.
class BackendRig : public settings::LevelServer::IDelegate {
public:
    BackendRig();
    ~BackendRig() override;

    /// Starts the engine and the backend client. `online` false leaves the network unreachable.
    void Start(bool online = true);
    void Stop();
    void Restart(bool online = true) {
        Stop();
        Start(online);
    }
    /// Runs frames (letting transfers and workers finish first) until `done` or `seconds` of clock time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20);
    void RunFor(double seconds);

    tools::DevServer& Remote() { return m_local.Server(); }
    LocalServer& Local() { return m_local; }
    backend::Server& Client() { return *m_server; }
    backend::ServerInterface& Plugin() { return *m_plugin; }
    /// Runs before the backend client starts, after the engine and the folders are up.
    std::function<void()> beforeClient;
    settings::GameSettingsManager& Settings() { return *m_settings; }
    backend::PlayerHandler& Players() { return *m_players; }
    const std::filesystem::path& Folder() const { return m_folder; }
    /// What the key store holds; it outlives restarts as the device's store would.
    std::map<std::string, std::string>& Secrets() { return *m_secrets; }
    std::vector<std::string>& LogLines() { return m_log; }
    std::vector<std::string>& ErrorLines() { return m_errors; }
    eng::VirtualClock& Clock() { return m_clock; }

    // What arrived.
    int newPlayers = 0;
    int gotPlayers = 0;
    int settingsUpdates = 0;
    std::vector<std::vector<std::shared_ptr<settings::Level>>> levelLists;
    std::vector<backend::ErrorTable> levelErrors;
    void GetLevelsSuccess(const std::vector<std::shared_ptr<settings::Level>>& levels) override;
    void GetLevelsFail(const backend::ErrorTable& error) override { levelErrors.push_back(error); }
    settings::LevelServer& Levels() { return *m_levels; }

private:
    void CountNewPlayer(std::shared_ptr<backend::Player>) { ++newPlayers; }
    void CountGotPlayer(std::shared_ptr<backend::Player>) { ++gotPlayers; }

    std::filesystem::path m_folder;
    LocalServer m_local;
    eng::VirtualClock m_clock;
    std::shared_ptr<std::map<std::string, std::string>> m_secrets;
    std::vector<std::string> m_log;
    std::vector<std::string> m_errors;
    std::unique_ptr<backend::ServerInterface> m_plugin;
    std::unique_ptr<backend::Server> m_server;
    std::unique_ptr<backend::ClientABTestSystem> m_ab;
    std::unique_ptr<backend::PlayerHandler> m_players;
    std::unique_ptr<settings::GameSettingsInterface> m_settingsPlugin;
    std::unique_ptr<settings::GameSettingsManager> m_settings;
    std::unique_ptr<settings::LevelServer> m_levels;
    bool m_running = false;
};

}  // namespace test
