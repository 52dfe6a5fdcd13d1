/*
 * Brings a backend client up and down inside a test and moves it forward frame by frame on a
 * virtual clock. The folder, the local server and the secrets are made once in the constructor and
 * survive a stop, while the client objects are rebuilt at each start. Answers arrive through
 * events and the level delegate, which only count or store them. Tests therefore wait with
 * RunUntil on those counters, which a stop does not reset.
 */
#include "support/BackendRig.h"

#include "backend/objects/ServerObjectFactory.h"
#include "backend/server/ServerEvents.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/storage/Folders.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "settings/GameSettingsEvents.h"

#include <atomic>
#include <random>

namespace test {
namespace {

// The process id keeps parallel test processes apart and the counter keeps rigs within one process
// apart. Process ids are reused, so leftovers under the same name are removed first.
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("pellomar-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The device's protected store, kept by the rig across restarts.
class MapKeyStore : public eng::KeyStore::Backend {
public:
    // A new adapter is made at each start, but all of them share the rig's map, so secrets written
    // before a stop can be read after it.
    explicit MapKeyStore(std::shared_ptr<std::map<std::string, std::string>> map) : m_map(std::move(map)) {}
    std::optional<std::string> Get(std::string_view name) override {
        auto it = m_map->find(std::string(name));
        if (it == m_map->end()) return std::nullopt;
        return it->second;
    }
    bool Set(std::string_view name, std::string_view secret) override {
        (*m_map)[std::string(name)] = std::string(secret);
        return true;
    }
    void Delete(std::string_view name) override { m_map->erase(std::string(name)); }

private:
    std::shared_ptr<std::map<std::string, std::string>> m_map;
};

// The game's plug-in registers its level types first, as the game does.
class GamePlugin : public backend::ServerInterface {
public:
    void RegisterServerObjects() override {
        backend::ServerObjectFactory::RegisterType<settings::Level>("pellomar_level");
        backend::ServerObjectFactory::RegisterType<settings::LevelOrder>("level_order");
    }
};

}  // namespace

// The server's paths are built from m_folder, so m_folder has to stay declared before m_local.
BackendRig::BackendRig()
    : m_folder(FreshFolder()),
      m_local(m_folder / "server", (m_folder / "players.json").string()),
      m_secrets(std::make_shared<std::map<std::string, std::string>>()) {}

// Stop comes first because it flushes the preferences into this folder. The error_code overload
// keeps a failed removal from throwing out of the destructor.
BackendRig::~BackendRig() {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

void BackendRig::Start(bool online) {
    eng::Clock::Set(&m_clock);
    eng::Log::SetObserver([this](eng::Log::Level level, std::string_view line) {
        m_log.emplace_back(line);
        if (level == eng::Log::Level::Error) m_errors.emplace_back(line);
    });
    eng::Engine::Start();
    eng::Folders::Set({m_folder / "data", m_folder / "cache", m_folder / "config"});
    eng::Preferences::Open(m_folder / "data");
    eng::KeyStore::SetBackend(std::make_unique<MapKeyStore>(m_secrets));
    eng::DeviceConfig config;
    config.hosts =
        eng::DeviceConfig::Hosts{"live.test", "uat.test", "counters.test", "counters-uat.test", "content.test"};
    eng::DeviceConfig::Set(config);
    m_local.InstallClient();
    eng::Http::SetReachable(online);

    // Subscribed before the client objects exist, so an event raised while they initialise is
    // counted as well.
    backend::ServerEvents::NewPlayer.Add(this, &BackendRig::CountNewPlayer);
    backend::ServerEvents::GotPlayer.Add(this, &BackendRig::CountGotPlayer);
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, [this] { ++settingsUpdates; });

    if (beforeClient) beforeClient();
    m_plugin = std::make_unique<GamePlugin>();
    m_ab = std::make_unique<backend::ClientABTestSystem>();
    m_ab->Initialise(m_plugin->GetClientAB(), {});
    m_server = std::make_unique<backend::Server>();
    m_server->Initialise(m_plugin.get());
    m_players = std::make_unique<backend::PlayerHandler>();
    m_players->Initialise(*m_server, {}, m_ab.get());
    m_settings = std::make_unique<settings::GameSettingsManager>();
    m_settingsPlugin = std::make_unique<settings::GameSettingsInterface>();
    m_settings->Initialise(m_settingsPlugin.get());
    m_levels = std::make_unique<settings::LevelServer>(*this);
    m_running = true;
}

// Takes things down from the dependents to what they were built on: levels, settings and players
// go before the server, and each plug-in after the object that received its pointer. A second call
// does nothing.
void BackendRig::Stop() {
    if (!m_running) return;
    eng::Preferences::Flush();
    m_levels.reset();
    m_settings.reset();
    m_settingsPlugin.reset();
    m_players.reset();
    eng::Http::FinishInFlight();
    eng::Engine::Shutdown();
    m_server.reset();
    m_ab.reset();
    m_plugin.reset();
    // The observer captures this rig and the clock is its member, so both are detached before the
    // rig can go.
    eng::Log::SetObserver(nullptr);
    eng::Clock::Set(nullptr);
    m_running = false;
}

// The condition is tested before each frame and once more after the last, so one that already
// holds runs no frame. The time is virtual: 20 seconds are about 1200 frames, and waiting for a
// transfer uses none of it.
bool BackendRig::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
        if (done()) return true;
        eng::Http::FinishInFlight();
        eng::Engine::Get().Routines().FinishWorkers();
        m_clock.Advance(1.0 / 60.0);
        eng::Engine::Get().Frame();
    }
    return done();
}

void BackendRig::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

void BackendRig::GetLevelsSuccess(const std::vector<std::shared_ptr<settings::Level>>& levels) {
    levelLists.push_back(levels);
}

}  // namespace test
