#pragma once

#include "content/kit/KitTemplates.h"
#include "core/facade/CoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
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

    /// Where the save data takes the project's buckets from: the kit's alone, unless a fixture that plays
    /// the game sets the game's plug-in, which adds its own bucket as start-up does.
    core::SaveDataManager::IDelegate* m_projectBuckets = &m_buckets;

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

    /// The save data, the core canvas with its pop-ups, and the kit's templates, as start-up leaves them.
    void StartSaveData() {
        m_save = std::make_unique<core::SaveDataManager>();
        m_save->Initialise(m_projectBuckets);
        content::RegisterKitTemplates();
        eng::Object& root = eng::Object::Create("CoreCanvasParent");
        eng::Object& canvas = eng::Object::Create("CoreCanvas", &root);
        m_plugin = &root.Add<core::CoreUIInterface>();
        m_plugin->m_canvas = &canvas.Add<eng::Canvas>();
        m_coreUI = std::make_unique<core::CoreUI>();
        m_coreUI->Initialise(m_plugin);
        core::Zudorova::CoreAccess::Managers managers;
        managers.saveData = m_save.get();
        managers.coreUI = m_coreUI.get();
        core::InitialiseCoreZudorova(managers);
    }
    eng::Object& Canvas() { return m_plugin->m_canvas->Owner(); }
    /// The topmost open pop-up of that class, or null.
    template <class T>
    T* Open() {
        T* found = nullptr;
        for (eng::Object* child : Canvas().Children())
            if (T* t = child->Get<T>(); t && !t->IsClosing()) found = t;
        return found;
    }
    /// Presses the control of that name under the canvas, as a tap does.
    bool Tap(std::string_view name) {
        eng::Object* o = Canvas().FindDeep(name);
        eng::Button* b = o ? o->Get<eng::Button>() : nullptr;
        if (!b || !o->ActiveInHierarchy() || !b->m_interactable) return false;
        b->Press();
        return true;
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
    std::unique_ptr<core::CoreUI> m_coreUI;
    core::CoreUIInterface* m_plugin = nullptr;
};

}  // namespace test
