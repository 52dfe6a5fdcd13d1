/*
 * Sets up the surroundings the ad systems need and replaces the mediation service with one the
 * test drives by hand. Calls from the ad code are counted or listed, and nothing is reported back
 * until the test raises an event, directly or through the scripted helpers. SetUp builds the
 * services and the settings but no ad manager, so a test can still change the document or the
 * backend before it calls StartAds. Analytics events end up as text in a list that Sent searches.
 */
#pragma once

#include "ads/manager/AdsInterface.h"
#include "ads/manager/AdsManager.h"
#include "analytics/manager/AnalyticsManager.h"
#include "analytics/manager/Providers.h"
#include "content/ads/AdsTemplates.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "platform/data/Json.h"
#include "platform/services/AdMediation.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The mediation service as a test scripts it: it notes what it is asked and answers only when told.
class ScriptedMediation : public eng::AdMediation::Backend {
public:
    using M = eng::AdMediation;

    // Only counts the call; the service stays uninitialised until FinishInit.
    void Init(const std::string&, const std::vector<std::string>&) override { ++inits; }
    bool IsInitialised() const override { return initialised; }
    void SetConsent(bool consent) override { consents.push_back(consent); }
    void OnApplicationPause(bool) override {}
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    // Uses up the loaded advert and records the placement, but raises no event: the test itself
    // raises the opening, the close or the failure.
    void ShowInterstitial(const std::string& placement) override {
        shown.push_back(placement);
        interstitialReady = false;
    }
    void LoadRewardedVideo() override { ++rewardedLoads; }
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    void ShowRewardedVideo(const std::string& placement) override {
        shown.push_back(placement);
        rewardedReady = false;
    }
    void LoadBanner(M::BannerPosition) override { ++bannerLoads; }
    void DestroyBanner() override { ++bannerDestroys; }
    bool IsShowingFullScreen() const override { return false; }

    // What the service reports, as the test chooses.
    void FinishInit() {
        // The flag is set before the event, so a listener that asks IsInitialised from its handler
        // gets true. The two Loaded helpers below keep the same order.
        initialised = true;
        M::Initialised.Raise();
    }
    static M::AdInfo Info(const char* unit) {
        M::AdInfo info;
        info.adUnit = unit;
        info.revenue = 0.02;
        // Made last, once the unit and the revenue are filled in.
        info.json = info.ToJson();
        return info;
    }
    void RewardedLoaded() {
        rewardedReady = true;
        M::RewardedReady.Raise(Info(M::UNIT_REWARDED_VIDEO));
    }
    void InterstitialLoaded() {
        interstitialReady = true;
        M::InterstitialReady.Raise(Info(M::UNIT_INTERSTITIAL));
    }

    bool initialised = false, interstitialReady = false, rewardedReady = false;
    int inits = 0, interstitialLoads = 0, rewardedLoads = 0, bannerLoads = 0, bannerDestroys = 0;
    std::vector<bool> consents;
    // Placements of interstitials and rewarded videos alike, in the order they were shown.
    std::vector<std::string> shown;
};

/// An engine with the save data, the core canvas, analytics, a settings document with the adverts' settings
/// and the ad manager started over a scripted mediation service, as the boot object leaves them.
class AdsFixture : public EngineFixture {
protected:
    // An analytics provider that stores events as JSON text. It writes through a reference to the
    // fixture's list, so the records stay readable after the provider itself has been handed to
    // the manager.
    struct Recording : analytics::BaseProvider {
        explicit Recording(std::vector<std::string>& into) : m_into(into) {}
        void LogEventInternal(analytics::BaseSchema& event) override {
            // An event that cannot be encoded leaves an empty record instead of stopping the test.
            m_into.push_back(eng::Json::Encode(eng::Value(event.GetDataHastable())).value_or(""));
        }
        std::vector<std::string>& m_into;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() / ("ads-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        eng::Preferences::Open(m_folder);
        m_save = std::make_unique<core::SaveDataManager>();
        // The save data comes first because the use statistics are initialised from it.
        m_save->Initialise(nullptr);
        m_stats = std::make_unique<core::UseStatsManager>();
        m_stats->Initialise(m_save.get());
        eng::Object& root = eng::Object::Create("CoreCanvasParent");
        eng::Object& canvas = eng::Object::Create("CoreCanvas", &root);
        m_corePlugin = &root.Add<core::CoreUIInterface>();
        // The canvas is set before CoreUI is initialised with this plug-in; Canvas() and Open()
        // below also go through it.
        m_corePlugin->m_canvas = &canvas.Add<eng::Canvas>();
        m_coreUI = std::make_unique<core::CoreUI>();
        m_coreUI->Initialise(m_corePlugin);
        core::InitialiseCoreZudorova({.saveData = m_save.get(), .useStats = m_stats.get(), .coreUI = m_coreUI.get()});
        content::RegisterAdsTemplates();

        m_document = std::make_shared<settings::GameSettings>();
        auto waterfall = std::make_shared<settings::AdPlacementProviderWaterfall>();
        // One provider in each of the three lists, so there is no second one to fall back on.
        waterfall->interstitial = waterfall->reward = waterfall->banner = std::vector<std::string>{"IronSource"};
        m_document->adPlacementProviderWaterfall = waterfall;
        // A reference to the document's own pointer: what is set through it below lands in the
        // document.
        auto& ads = m_document->adSettings = std::make_shared<settings::AdSettings>();
        auto location = std::make_shared<settings::InterstitialLocation>();
        // The only interstitial location listed. Tests use another name, such as "home", to get a
        // refusal.
        location->location = "completeStage";
        location->canShow = true;
        ads->interstitialLocationSettings = std::vector{location};
        ads->rewardAdBlockerSettings = std::make_shared<settings::RewardAdBlockerSettings>();
        ads->rewardAdBlockerSettings->enabled = true;
        ads->rewardAdBlockerSettings->duration = 5000;
        ads->rewardAdBlockerSettings->retryInterval = 1000;
        ads->rewardAdBlockerSettings->overtimeToKill = 500;
        m_document->firehoseSettings = std::make_shared<settings::FirehoseSettings>();
        m_document->firehoseSettings->debugMode = true;
        // The getter reads the member each time it is called, so it returns the document as the
        // test has last changed it.
        core::InitialiseGameSettingsZudorova([this] { return m_document; });

        m_analytics = std::make_unique<analytics::AnalyticsManager>();
        m_analytics->RegisterProvider(std::make_unique<Recording>(m_sent));
        core::Zudorova::Register(std::make_unique<core::Zudorova::AnalyticsAccess>(*m_analytics));

        auto mediation = std::make_unique<ScriptedMediation>();
        // Kept before ownership moves to AdMediation, so that tests can go on scripting the
        // service. It is of use only while this backend is the one set.
        m_mediation = mediation.get();
        eng::AdMediation::SetBackend(std::move(mediation));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The folder goes last, after the base fixture has been torn down.
        std::filesystem::remove_all(m_folder);
    }

    /// The ad manager with its plug-in; `ready` also lets the service finish its start.
    ads::AdsManager& StartAds(bool ready = true, bool withTemplates = true, ads::XPromoAdEngine* engine = nullptr) {
        eng::Object& object = eng::Object::Create("AdsManager");
        auto& plugin = object.Add<ads::AdsInterface>();
        // Without templates the ad manager has no pop-up to open, which lets a test take the path
        // where a caller is answered without one.
        if (withTemplates) {
            plugin.m_templateRewardAdBlocker = content::POPUP_REWARD_AD_BLOCKER;
            plugin.m_templateInterstitialClear = content::POPUP_CLEAR_INTERSTITIAL;
            plugin.m_templateBannerCloseButton = content::BANNER_CLOSE_BUTTON;
        }
        m_ads = &object.Add<ads::AdsManager>();
        // One plug-in object fills all three interface parameters. The engine may be null, which
        // means there are no own adverts.
        m_ads->Initialise(&plugin, &plugin, &plugin, engine);
        // Comes after Initialise, so the manager is already set up when the event arrives. This
        // acts on the scripted service: a test that sets another backend must pass false.
        if (ready) m_mediation->FinishInit();
        return *m_ads;
    }
    /// Records sent so far that mention the text.
    int Sent(const std::string& text) const {
        int count = 0;
        // The comparison adds 0 or 1, so a record that mentions the text twice counts once.
        for (const auto& record : m_sent) count += record.find(text) != std::string::npos;
        return count;
    }
    eng::Object& Canvas() { return m_corePlugin->m_canvas->Owner(); }
    template <class T>
    T* Open() {
        // Looks at the direct children of the canvas only and returns the first match. An object
        // already being destroyed is passed over, so a closing pop-up does not count as open; with
        // no match the result is null.
        for (eng::Object* child : Canvas().Children())
            if (T* t = child->Get<T>(); t && !child->IsDestroying()) return t;
        return nullptr;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<core::SaveDataManager> m_save;
    std::unique_ptr<core::UseStatsManager> m_stats;
    core::CoreUIInterface* m_corePlugin = nullptr;
    std::unique_ptr<core::CoreUI> m_coreUI;
    std::shared_ptr<settings::GameSettings> m_document;
    std::unique_ptr<analytics::AnalyticsManager> m_analytics;
    std::vector<std::string> m_sent;
    ScriptedMediation* m_mediation = nullptr;
    // The manager belongs to its scene object. A test that destroys the object must call StartAds
    // again before it uses this pointer.
    ads::AdsManager* m_ads = nullptr;
};

}  // namespace test
