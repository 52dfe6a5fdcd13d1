/*
 * Stands in for one installed game in tests of the location-based promotions, wiring save data,
 * core UI and a promotion manager to a local backend. A test writes content or sets the promotion
 * list, Start builds the objects, and RunUntil or RunFor moves the backend rig along. Stop takes
 * them down in a fixed order, and Restart does both on the same rig, so the next manager finds
 * what was saved before.
 */
#pragma once

#include "core/facade/CoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "platform/data/Value.h"
#include "platform/ui/Canvas.h"
#include "support/BackendRig.h"
#include "xpromo/locations/CrossPromotionManager.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The location-based promotions against the stand-in server: save data behind the facade, the backend
/// client and a manager, started again on the same folders as a second launch would. The server's promotion
/// list is set with Promote, and its content host serves ContentFolder().
class PromotionRig {
public:
    PromotionRig() {
        // The hook creates m_save and m_coreUI, which are made nowhere else, so both stay null
        // until m_rig runs it. A later run replaces the save manager of the launch before.
        m_rig.beforeClient = [this] {
            m_save = std::make_unique<core::SaveDataManager>();
            m_save->Initialise(nullptr);
            // The core canvas, for the pop-ups.
            eng::Object& root = eng::Object::Create("CoreCanvasParent");
            auto& plugin = root.Add<core::CoreUIInterface>();
            plugin.m_canvas = &eng::Object::Create("CoreCanvas", &root).Add<eng::Canvas>();
            m_coreUI = std::make_unique<core::CoreUI>();
            m_coreUI->Initialise(&plugin);
            core::InitialiseCoreZudorova({.saveData = m_save.get(), .coreUI = m_coreUI.get()});
        };
    }
    // manager is declared before m_rig and would outlive it if left to the members' own
    // destruction, so Stop resets it first.
    ~PromotionRig() { Stop(); }

    void Start(bool online = true) {
        m_rig.Start(online);
        manager = std::make_unique<xpromo::CrossPromotionManager>();
        manager->Initialise();
    }
    void Stop() {
        // No manager means not started or already stopped: the destructor does nothing after an
        // explicit Stop, and Restart on a fresh rig is a plain Start.
        if (!manager) return;
        // The manager goes while save data, backend and UI still exist, and the save manager gets
        // its quit call before the backend stops.
        manager.reset();
        m_save->DoOnApplicationQuit();
        m_rig.Stop();
        m_coreUI.reset();
    }
    void Restart(bool online = true) {
        Stop();
        Start(online);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) { return m_rig.RunUntil(done, seconds); }
    void RunFor(double seconds) { m_rig.RunFor(seconds); }

    /// The adverts (object id, location id, fields) and locations (object id, name, fields) the server sends.
    void Promote(eng::List locations, eng::List ads) {
        m_rig.Remote().SetDocument("cross-promotion", eng::Table{{"locations", locations}, {"ads", ads}});
    }
    static eng::Table Location(const std::string& id, const std::string& name, eng::Table customSettings,
                               bool showAds = true) {
        return eng::Table{{"object_id", id},     {"name", name},         {"mute", true},
                          {"show_ads", showAds}, {"daily_reset", false}, {"custom_settings", customSettings}};
    }
    static eng::Table Ad(const std::string& id, const std::string& location, const std::string& video,
                         const std::string& image = "", int64_t timerMs = 0, int32_t loops = 0) {
        return eng::Table{{"object_id", id},
                          {"location_id", location},
                          {"name", id},
                          {"video_url", video},
                          {"loop_count", loops},
                          {"status", "active"},
                          {"actioned_url", "https://kitewake.test/store"},
                          {"backup_image_url", image},
                          {"timer_ms", timerMs}};
    }

    std::filesystem::path ContentFolder() { return m_rig.Folder() / "server" / "content"; }
    void WriteContent(const std::string& name, const std::string& bytes) {
        // A name may carry folders: promo/a.mp4 first creates content/promo. The temporary stream
        // closes at the end of its statement, so the bytes are written before the method returns.
        std::filesystem::create_directories((ContentFolder() / name).parent_path());
        std::ofstream(ContentFolder() / name, std::ios::binary) << bytes;
    }
    /// Requests the server saw for a path.
    int Requests(const std::string& path) {
        // Counts exact matches of the logged path, which has no leading slash; lines without a
        // path are skipped.
        int count = 0;
        for (const eng::Table& line : m_rig.Remote().RequestLog())
            if (line.Find("path") && line.Find("path")->GetString() == path) ++count;
        return count;
    }
    BackendRig& Backend() { return m_rig; }

    std::unique_ptr<xpromo::CrossPromotionManager> manager;

private:
    BackendRig m_rig;
    std::unique_ptr<core::SaveDataManager> m_save;
    std::unique_ptr<core::CoreUI> m_coreUI;
};

}  // namespace test
