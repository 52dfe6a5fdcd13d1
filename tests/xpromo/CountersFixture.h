#pragma once

#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/web/WebResourcesManager.h"
#include "platform/data/Json.h"
#include "platform/storage/Folders.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// Puts files for these addresses into a web-resource cache, as earlier downloads would have.
inline void PutInCache(core::WebResourcesManager& web, const std::vector<std::string>& urls) {
    eng::Table list;
    for (const std::string& url : urls) {
        std::string format = core::WebResourcesManager::FormatOf(url);
        std::string path = web.PathOf(url, format);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << "bytes";
        list.Set(url, eng::Table{{"url", url}, {"timeStamp", int64_t(0)}, {"format", format}});
    }
    std::ofstream(eng::Folders::Data() / core::WebResourcesManager::LIST_FILE, std::ios::binary)
        << eng::Json::Encode(eng::Value(std::move(list))).value_or("{}");
    web.Initialise();
}

/// Save data, a web-resource cache over a folder of its own and a settings document behind the facade, and
/// the local time zone pinned to UTC so that weekdays and hours are known.
class CountersFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        eng::Folders::Set({m_folder / "data", m_folder / "cache", m_folder / "config"});
        m_save.Initialise(nullptr);
        m_web.Initialise();
        core::InitialiseCoreZudorova({.saveData = &m_save, .webResources = &m_web});
        core::InitialiseGameSettingsZudorova([this] { return m_settings; });
        SetDate(kMonday);
    }
    void SetDate(int64_t epochMs) { m_clock.SetEpochMs(epochMs); }

    void SetCached(const std::vector<std::string>& urls) { PutInCache(m_web, urls); }

    static constexpr int64_t kMonday = 1738587909007;  // 2025-02-03 13:05:09.007 UTC
    static constexpr int64_t kDay = 86400000;

    TempFolder m_folder;
    core::SaveDataManager m_save;
    core::WebResourcesManager m_web;
    std::shared_ptr<settings::GameSettings> m_settings;
};

}  // namespace test
