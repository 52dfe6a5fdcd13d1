#pragma once

#include "core/device/DeviceSettingsManager.h"
#include "core/device/NetworkSettings.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "desktop/services/DesktopServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>

namespace test {

/// The core as the player services find it after start-up: save data, use statistics, device settings in a
/// region, a canvas for pop-ups and a settings document the test can change.
class ServicesFixture : public EngineFixture {
protected:
    void StartCore(const std::string& region) {
        eng::DeviceInfo device;
        device.region = region;
        eng::DeviceInfo::Set(device);
        desktop::InstallServices();
        m_save.Initialise(nullptr);
        m_stats.Initialise(&m_save);
        m_device = &eng::Object::Create("DeviceSettingsManager").Add<core::DeviceSettingsManager>();
        eng::Object& canvas = eng::Object::Create("CoreCanvas");
        auto& coreUIPlugin = canvas.Add<core::CoreUIInterface>();
        coreUIPlugin.m_canvas = &canvas.Add<eng::Canvas>();
        m_coreUI.Initialise(&coreUIPlugin);
        core::InitialiseCoreZudorova({.saveData = &m_save,
                                      .useStats = &m_stats,
                                      .deviceSettings = m_device,
                                      .coreUI = &m_coreUI,
                                      .networkSettings = &m_network});
        core::InitialiseGameSettingsZudorova([this] { return m_settings; });
    }
    template <class T>
    T* Find() const {
        return eng::Engine::Get().FindFirst<T>();
    }

    core::SaveDataManager m_save;
    core::UseStatsManager m_stats;
    core::DeviceSettingsManager* m_device = nullptr;
    core::CoreUI m_coreUI;
    core::NetworkSettingsManager m_network;  ///< offline when the test makes the network unreachable
    std::shared_ptr<settings::GameSettings> m_settings = std::make_shared<settings::GameSettings>();
};

}  // namespace test
