#pragma once

#include "core/facade/CoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace test {

/// An engine with the save data started and the kit's bucket in it, as the boot object leaves them.
/// Restart() quits and starts the engine again over the same preferences store, as a new launch would.
class KitFixture : public EngineFixture {
protected:
    struct Buckets : core::SaveDataManager::IDelegate {
        void CreateProjectBuckets(std::vector<std::unique_ptr<core::BucketBase>>& buckets) override {
            buckets.push_back(std::make_unique<kit::BucketGameplaySubmodule>());
        }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(m_folder);
        eng::Preferences::Open(m_folder);
        StartSaveData();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(m_folder);
    }

    void StartSaveData() {
        m_save = std::make_unique<core::SaveDataManager>();
        m_save->Initialise(&m_buckets);
        core::Zudorova::CoreAccess::Managers managers;
        managers.saveData = m_save.get();
        core::InitialiseCoreZudorova(managers);
    }

    /// Saves, tears the engine down (which clears every singleton and facade) and starts it again. The
    /// preferences store keeps what was saved.
    void Restart() {
        m_save->Save();
        eng::Preferences::Flush();
        eng::Engine::Shutdown();
        eng::Engine::Start(m_options);
        eng::Preferences::Open(m_folder);
        StartSaveData();
    }

    core::SaveDataManager& Save() { return *m_save; }

private:
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     ("kit-" + std::to_string(::getpid()) + "-" + std::to_string(s_serial++));
    static inline int s_serial = 0;
    Buckets m_buckets;
    std::unique_ptr<core::SaveDataManager> m_save;
};

}  // namespace test
