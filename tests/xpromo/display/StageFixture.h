/*
 * Sets up global services over members of the fixture, so that a test can cache files, show
 * stages, tap controls and then read what happened. A test calls Cache for the files its stages
 * need, builds parameters with Stage, and hands the finished stages to Show. Taps travel through
 * the host pointer and frames as a player's would. Results gather in two lists: m_outcome takes
 * the callbacks of the showing, m_touches the analytics events about touches. Both lists only grow
 * during a test, so a second showing adds to the first one's entries.
 */
#pragma once

#include "analytics/attribution/AttributionManager.h"
#include "analytics/events/AdSchemas.h"
#include "analytics/manager/AnalyticsManager.h"
#include "analytics/manager/Providers.h"
#include "content/xpromo/stages/StageTemplates.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/web/WebResourcesManager.h"
#include "platform/device/DeviceConfig.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "xpromo/display/XPromoStateMachineManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// An engine with the core canvas, the web-resource cache over a table of files, analytics that notes the
/// touch events, the settings' privacy page and the stage controls' templates: what a stage of an own
/// advert needs, as the boot object leaves it.
class StageFixture : public EngineFixture {
protected:
    static constexpr float WIDTH = 540, HEIGHT = 960;

    // The fields stand in the order in which Recording fills them, so a change here needs the same
    // change there.
    struct Touch {
        int32_t stage, partition;
        std::string data;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        // The folders lie inside m_temp, so cached files of one test cannot be found by the next.
        eng::Folders::Set({m_temp / "data", m_temp / "cache", m_temp / "config"});
        eng::Input::HostScreen({WIDTH, HEIGHT}, 160, {0, 0, WIDTH, HEIGHT});
        // The transport keeps a reference to m_files, not a copy; that is why files added later by
        // Cache are found.
        eng::Http::SetTransport(std::make_unique<Files>(m_files));
        eng::DeviceConfig config;
        // The last host must match the prefix that Cache puts before its addresses, or each
        // download is answered with 404.
        config.hosts = eng::DeviceConfig::Hosts{"", "", "", "", "content.test"};
        eng::DeviceConfig::Set(config);
        eng::Object& root = eng::Object::Create("CoreCanvasParent");
        eng::Object& canvas = eng::Object::Create("CoreCanvas", &root);
        m_corePlugin = &root.Add<core::CoreUIInterface>();
        // The canvas has to be in place before m_coreUI is initialised with the plugin.
        m_corePlugin->m_canvas = &canvas.Add<eng::Canvas>();
        m_coreUI.Initialise(m_corePlugin);
        m_web.Initialise();
        core::InitialiseCoreZudorova({.coreUI = &m_coreUI, .webResources = &m_web});
        m_document = std::make_shared<settings::GameSettings>();
        m_document->xPromoSettings = std::make_shared<settings::XPromoSettings>();
        m_document->xPromoSettings->privacyURL = "https://maker.test/privacy";
        // The facade gets a function instead of the document, so a call returns whatever
        // m_document holds at that moment.
        core::InitialiseGameSettingsZudorova([this] { return m_document; });
        m_analytics.RegisterProvider(std::make_unique<Recording>(m_touches));
        core::Zudorova::Register(std::make_unique<core::Zudorova::AnalyticsAccess>(m_analytics));
        core::Zudorova::Register(std::make_unique<core::Zudorova::AttributionAccess>(m_attribution));
        content::RegisterXPromoStageTemplates();
    }

    /// Puts a file into the web-resource cache as a download from the content host would.
    void Cache(const std::string& url, std::string bytes) {
        m_files["https://content.test/" + url] = std::move(bytes);
        struct Done : core::WebResourcesManager::IDelegate {
            bool ok = false;
            void GetWebResourceCacheFinished(const std::string&, bool succeeded) override { ok = succeeded; }
        } done;
        m_web.CacheResource(url, "creative", &done);
        // At most ten rounds, so a download that never succeeds ends in the assertion below
        // instead of a hang. A reported failure leaves ok false and the loop simply runs out.
        for (int i = 0; i < 10 && !done.ok; ++i) {
            eng::Http::DeliverCompletions();
            Frame();
        }
        ASSERT_TRUE(done.ok) << url;
    }

    /// A showing of these stages, with its outcome noted.
    std::shared_ptr<xpromo::XPromoStateMachineManager> Show(
        std::vector<std::shared_ptr<xpromo::XPromoState>> stages,
        const std::optional<analytics::CrossPromoAttributionInfo>& attribution = std::nullopt) {
        auto list = std::make_shared<xpromo::XPromoStateMachineManager::StateList>(stages.begin(), stages.end());
        xpromo::XPromoAdInfo info;
        info.adUnitId = "unit-1";
        // Each stage learns its advert and attribution before the machine starts, as Start may
        // already bring up the first one.
        for (auto& stage : stages) stage->SetShowing(info, attribution);
        // Makes one callback per outcome. It keeps the bare pointer to the word, which is fine for
        // literals because they live as long as the program.
        auto note = [this](const char* what) { return [this, what] { m_outcome.push_back(what); }; };
        // The callbacks are told apart by position alone: failed, skipped, finished, clicked.
        // Swapping two would compile and note the wrong outcome.
        m_machine = std::make_shared<xpromo::XPromoStateMachineManager>(
            "creative-1", "unit-1", list, note("failed"), note("skipped"), note("finished"), note("clicked"));
        m_machine->Start();
        return m_machine;
    }

    /// Presses and releases the topmost control of that name; false when none can be pressed.
    bool Tap(const std::string& name) {
        // Brings the controls up to date first, so that the state and the point describe the
        // screen as it is now.
        eng::UiSystem::Get().Refresh();
        auto found = eng::UiSystem::Get().FindControl(name);
        if (found.state != eng::UiSystem::ControlState::Pressable) {
            // Records the failure without ending the test; the caller decides by the returned
            // value.
            ADD_FAILURE() << "\"" << name << "\" cannot be pressed: state " << int(found.state);
            return false;
        }
        // Down and up each get a frame, so the engine sees two separate changes. The release uses
        // the point found before the press, even if the control has moved or gone by then.
        eng::Input::HostPointer(true, found.point);
        Frame();
        eng::Input::HostPointer(false, found.point);
        Frame();
        return true;
    }
    // The same look-up as in Tap but without a recorded failure, so a test can also expect false,
    // for example while a button still waits for its timer.
    bool Pressable(const std::string& name) {
        eng::UiSystem::Get().Refresh();
        return eng::UiSystem::Get().FindControl(name).state == eng::UiSystem::ControlState::Pressable;
    }

    // Varies what the tests care about and fixes the rest; creativeID is the same \"creative-1\"
    // that Show gives the machine.
    static xpromo::XPromoStageParameters Stage(const char* assetType, const char* url, int32_t skip, int32_t close,
                                               int32_t duration) {
        xpromo::XPromoStageParameters p;
        p.assetType = assetType;
        p.url = url;
        p.skipButtonTimer = skip;
        p.closeButtonTimer = close;
        p.duration = duration;
        p.clickUrl = "https://attribution.example.com/kitewake?c=launch";
        p.campaignID = "campaign-1";
        p.creativeID = "creative-1";
        return p;
    }

    TempFolder m_temp;
    std::map<std::string, std::string> m_files;
    // Points at the component on CoreCanvasParent; the fixture does not delete it.
    core::CoreUIInterface* m_corePlugin = nullptr;
    core::CoreUI m_coreUI;
    core::WebResourcesManager m_web;
    std::shared_ptr<settings::GameSettings> m_document;
    analytics::AnalyticsManager m_analytics;
    analytics::AttributionManager m_attribution;
    std::vector<Touch> m_touches;
    std::vector<std::string> m_outcome;
    // Declared last and so released first, before the managers above it. It also keeps the showing
    // alive when a test ignores what Show returns.
    std::shared_ptr<xpromo::XPromoStateMachineManager> m_machine;

private:
    struct Recording : analytics::BaseProvider {
        explicit Recording(std::vector<Touch>& into) : m_into(into) {}
        void LogEventInternal(analytics::BaseSchema& event) override {
            using namespace analytics;
            // Other events pass through the same provider and would blur the list, so they are
            // dropped here.
            if (event.EventName() != "ad_touches") return;
            m_into.push_back({event.GetDictValue<AppAdStageIndex, int32_t>(),
                              event.GetDictValue<AppAdPartitionIndex, int32_t>(),
                              event.GetDictValue<AppAdData, std::string>()});
        }
        std::vector<Touch>& m_into;
    };
    // The content host, answering from the table in the next frame's completions.
    struct Files : eng::HttpTransport {
        explicit Files(std::map<std::string, std::string>& files) : m_files(files) {}
        void Start(eng::HttpRequest request, std::function<void(eng::HttpResponse)> done) override {
            // An address has to match the table exactly. The answer is given before Start returns,
            // which is why WaitIdle has nothing to wait for.
            auto it = m_files.find(request.url);
            done(it == m_files.end() ? eng::HttpResponse{404, "Not Found", ""}
                                     : eng::HttpResponse{200, "OK", it->second});
        }
        void WaitIdle() override {}
        std::map<std::string, std::string>& m_files;
    };
};

}  // namespace test
