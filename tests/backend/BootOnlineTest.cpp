/*
 * Loads the boot scene as the game would and steps the engine until a player exists and downloaded
 * settings are current. SetUp prepares services, folders, preferences and host names and then
 * installs the local server's client, all before the scene is loaded. Step completes outstanding
 * work before it runs a frame, so progress is counted in frames.
 */
#include "content/core/BootScene.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "desktop/services/DesktopServices.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class BootOnline : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        desktop::InstallServices();
        eng::Folders::Set({m_folder / "data", m_folder / "cache", m_folder / "config"});
        eng::Preferences::Open(m_folder / "data");
        eng::DeviceConfig config;
        config.hosts =
            eng::DeviceConfig::Hosts{"live.test", "uat.test", "counters.test", "counters-uat.test", "content.test"};
        eng::DeviceConfig::Set(config);
        m_server.InstallClient();
    }
    // The base class shuts down first, and only then is the folder deleted. The error_code
    // overload keeps a failed removal from throwing.
    void TearDown() override {
        EngineFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    // Requests and worker jobs are finished before the frame, so that the frame can already act on
    // their results.
    void Step() {
        eng::Http::FinishInFlight();
        eng::Engine::Get().Routines().FinishWorkers();
        Frame();
    }

    // Must stay declared above m_server, whose initialiser uses it, because members are built in
    // declaration order. The process id keeps test processes that run at the same time apart.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("pellomar-boot-online-" + std::to_string(::getpid()));
    test::LocalServer m_server{m_folder / "server"};
};

}  // namespace

TEST_F(BootOnline, TheBootObjectCreatesThePlayerAndTakesTheDownloadedSettings) {
    eng::Scenes::Register("MainScene", [](eng::Scene&) {});  // the game's main scene, empty here
    content::RegisterCoreContent();
    eng::Scenes::Load(content::BOOT_SCENE, eng::LoadMode::Single);
    // The packaged settings carry an updatedOn of 1, so a value above 1000 shows that the
    // downloaded document has taken over.
    auto ready = [] {
        auto* server = core::Zudorova::Server();
        auto settings = core::CurrentGameSettings();
        return server && server->GetPlayerID() && settings && settings->updatedOn > 1000;
    };
    // Gives up after 1200 steps; the assertion below then tells success from running out.
    for (int i = 0; i < 60 * 20 && !ready(); ++i) Step();
    ASSERT_TRUE(ready());
    EXPECT_EQ(m_server.Server().PlayerCount(), 1u);
    EXPECT_EQ(core::CurrentGameSettings()->gameID, "pellomar");
}
