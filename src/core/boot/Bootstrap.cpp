/*
 * Starts the program's services and passes the application's pause and quit events on to them. The
 * first boot object becomes the single instance, outlives scene changes and runs a fixed list of
 * steps; most of them create a manager, initialise it and register the access object through which
 * other code reaches it. Later steps use the managers and accesses of earlier ones, so the order
 * is part of the design. Callbacks set up early look their access up at the time of the call,
 * which lets them refer to parts that start later. Plug-ins on the boot object supply the game's
 * own settings.
 */
#include "core/boot/Bootstrap.h"

#include "core/boot/CoreConnections.h"

#include "ads/manager/AdsAnswers.h"
#include "ads/manager/AdsInterface.h"
#include "ads/manager/AdsManager.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/AnalyticsStartup.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/consent/GDPRManager.h"
#include "analytics/consent/PopUpGDPR.h"
#include "analytics/events/GameSchemas.h"
#include "analytics/haptics/HapticsManager.h"
#include "analytics/localisation/TextManager.h"
#include "analytics/manager/AnalyticsManager.h"
#include "analytics/rating/RatePopUp.h"
#include "analytics/rating/RatingsManager.h"
#include "backend/player/ClientABTestSystem.h"
#include "backend/player/PlayerHandler.h"
#include "backend/server/Server.h"
#include "backend/server/ServerInterface.h"
#include "core/audio/AudioAccess.h"
#include "core/audio/AudioManager.h"
#include "core/boot/PrototypeConfig.h"
#include "core/crash/FirebaseManager.h"
#include "core/debug/Debugger.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/HuqManager.h"
#include "core/device/NetworkSettings.h"
#include "core/device/VxIDFAManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/input/VxInputController.h"
#include "core/loading/GameCoreAccess.h"
#include "core/loading/SplashScreen.h"
#include "core/loading/VxLoadManager.h"
#include "core/notifications/LocalPushNotificationManager.h"
#include "core/save/SaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/web/WebImage.h"
#include "core/web/WebResourcesManager.h"
#include "kit/ads/InterstitialManager.h"
#include "kit/components/KitComponents.h"
#include "kit/services/KitServices.h"
#include "market/MarketManager.h"
#include "market/ui/MarketInterface.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/services/Permissions.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "settings/manager/GameSettingsInterface.h"
#include "settings/manager/GameSettingsManager.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/display/DisplayDriverManager.h"
#include "xpromo/engine/XPromoManager.h"
#include "xpromo/locations/CrossPromotionDisplay.h"
#include "xpromo/locations/CrossPromotionInterface.h"
#include "xpromo/locations/CrossPromotionManager.h"

namespace core {
namespace {
// Holds no ownership: the scene owns the boot object, and this only remembers which one came
// first.
eng::Resettable<eng::Ref<Bootstrap>> s_instance;
constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
}  // namespace

// Defined here, where the managers' headers are included, because destroying a unique_ptr member
// needs its complete type.
Bootstrap::Bootstrap() = default;
Bootstrap::~Bootstrap() = default;

// Null until the first boot object has been created.
Bootstrap* Bootstrap::Instance() { return s_instance->Get(); }

// The instance is stored before AwakeOnce runs, so code called during start-up already finds it. A
// second boot object returns early and starts no managers.
void Bootstrap::OnCreate() {
    if (s_instance->Get()) {
        eng::Object::Destroy(Owner());  // the first boot object and its managers stay as they are
        return;
    }
    *s_instance = this;
    Owner().KeepAcrossScenes();
    AwakeOnce();
}

// With `besideBoot` the object gets the boot object's parent, otherwise none. The scene owns it,
// so the callers keep references to its components and not ownership.
eng::Object& Bootstrap::CreatePersistentObject(const char* name, bool besideBoot) {
    eng::Object& object = eng::Object::Create(name, besideBoot ? Owner().Parent() : nullptr);
    object.KeepAcrossScenes();
    return object;
}

// The start-up order. A part's step creates its manager, initialises it and registers its access object.
void Bootstrap::AwakeOnce() {
    // Set before the steps run, so it means that start-up has begun, not that it has finished.
    m_started = true;
    InitHuq();                     // 1  location data: waits for the settings
    InitDebugger();                // 2
    InitCore();                    // 3  save data, use statistics, relay, device, core UI, input, network...
    InitGameCore();                // 4  the loading screen
    InitServer();                  // 5  backend client
    InitGameSettings();            // 6  remote settings
    InitAnalytics();               // 7
    InitGDPR();                    // 8  consent
    InitAttribution();             // 9
    InitLocalisation();            // 10
    InitLocalPushNotification();   // 11
    InitSplash();                  // 12
    InitAds();                     // 13
    InitCrossPromotion();          // 14
    InitAppDelegateLoudspeaker();  // 15 the relay, a second time, as the SDK always started it
    InitMarket();                  // 16
    InitRating();                  // 17
    InitAudio();                   // 18
    InitHaptics();                 // 19
    SetCrossLinks();               // 20
    InitSceneExecutionOrder();     // 21
}

void Bootstrap::InitHuq() {
    // An existing manager is kept, so calling this again changes nothing.
    if (!m_huqManager) m_huqManager = std::make_unique<HuqManager>();
}

void Bootstrap::InitDebugger() { Debugger::Init(); }

// Builds the core managers first and registers them together at the end. Save data leads because
// the use statistics are initialised with it; device settings and core UI precede the network and
// advertising id parts, which take them as arguments.
void Bootstrap::InitCore() {
    InitSaveData();
    InitAppDelegateLoudspeaker();
    InitDeviceSettingsManager();
    InitCoreUI();
    InitInput();
    InitNetworkManager();
    InitIDFAManager();
    InitWebResourcesManager();
    // Only created here, because the core access needs its pointer; InitLocalPushNotification
    // initialises it at step 11.
    m_localPushNotificationManager = std::make_unique<LocalPushNotificationManager>();
    // The access gets plain pointers while this class keeps the managers. The input pointer is
    // null when the game has no input plug-in.
    InitialiseCoreZudorova({.saveData = m_saveDataManager.get(),
                            .useStats = m_useStatsManager.get(),
                            .deviceSettings = m_deviceSettingsManager.Get(),
                            .localPush = m_localPushNotificationManager.get(),
                            .coreUI = m_coreUI.get(),
                            .networkSettings = m_networkSettingsManager.get(),
                            .webResources = m_webResourcesManager.get(),
                            .input = m_inputController.Get(),
                            .idfa = m_idfaManager.get()});
    m_idfaManager->SetExistingTrackingEnabled();
}

void Bootstrap::InitSaveData() {
    m_saveDataManager = std::make_unique<SaveDataManager>();
    // The save manager has to be initialised before the statistics manager, which receives it two
    // lines below.
    m_saveDataManager->Initialise(m_saveDataInterface.Get());
    m_useStatsManager = std::make_unique<UseStatsManager>();
    m_useStatsManager->Initialise(m_saveDataManager.get());
}

void Bootstrap::InitAppDelegateLoudspeaker() {
    auto& relay = CreatePersistentObject("AppDelegateLoudspeaker", false).Add<AppDelegateLoudspeaker>();
    m_appDelegateLoudspeaker = &relay;
    relay.SetReadyForMessages();
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Add(this, &Bootstrap::HandleRecievedMemoryWarning);
}

void Bootstrap::InitDeviceSettingsManager() {
    m_deviceSettingsManager = &CreatePersistentObject("DeviceSettingsManager", true).Add<DeviceSettingsManager>();
}

void Bootstrap::InitCoreUI() {
    m_coreUI = std::make_unique<CoreUI>();
    m_coreUI->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitInput() {
    CoreInputInterface* plugin = m_inputInterface.Get();
    // Input is optional: without the plug-in no controller is made and m_inputController stays
    // empty.
    if (!plugin) return;
    eng::Object& object = eng::Object::Create("VxInputController");
    auto& controller = object.Add<VxInputController>();
    controller.Initialise(*plugin);
    object.KeepAcrossScenes();
    m_inputController = &controller;
}

void Bootstrap::InitNetworkManager() {
    m_networkSettingsManager = std::make_unique<NetworkSettingsManager>();
    // Takes the core UI manager, so InitCoreUI must have run.
    m_networkSettingsManager->Initialise(m_coreUI.get());
}

void Bootstrap::InitIDFAManager() {
    m_idfaManager = std::make_unique<VxIDFAManager>();
    // Uses the core UI plug-in itself, not the CoreUI manager, together with the device settings
    // made earlier in InitCore.
    m_idfaManager->Initialise(m_coreUIInterface.Get(), m_deviceSettingsManager.Get());
}

void Bootstrap::InitWebResourcesManager() {
    m_webResourcesManager = std::make_unique<WebResourcesManager>();
    m_webResourcesManager->Initialise();
}

void Bootstrap::InitGameCore() {
    m_loadManager = std::make_unique<VxLoadManager>();
    CoreUIInterface* coreUI = m_coreUIInterface.Get();
    // Both the plug-in and its canvas may be absent; the load manager then gets null in place of
    // the canvas's object.
    eng::Canvas* canvas = coreUI ? coreUI->GetCanvas() : nullptr;
    m_loadManager->Initialise(m_gameCoreInterface.Get(), canvas ? &canvas->Owner() : nullptr);
    InitialiseGameCoreZudorova(m_loadManager.get());
}

// The backend client's step: client A/B test system, server, player handler, server access.
void Bootstrap::InitServer() {
    // The game's plug-in sits on the boot object; without one the client registers only its own types.
    backend::ServerInterface* plugin = Get<backend::ServerInterface>();
    // A default plug-in is added when the game brings none, so the calls below can use the pointer
    // without a check.
    if (!plugin) plugin = &Owner().Add<backend::ServerInterface>();
    m_clientABTestSystem = std::make_unique<backend::ClientABTestSystem>();
    // The A/B test system gets two functions in place of a storage class. They read and write the
    // player's group in save data under AB_TEST_GROUP, kept apart by test id, and they call the
    // core access without a check, so InitCore must come first.
    m_clientABTestSystem->Initialise(
        plugin->GetClientAB(),
        {[](const std::string& testId) { return Zudorova::Core()->GetString("AB_TEST_GROUP", "", testId); },
         [](const std::string& testId, const std::string& group) {
             Zudorova::Core()->SetString("AB_TEST_GROUP", group, testId);
         }});
    m_server = std::make_unique<backend::Server>();
    m_server->Initialise(plugin);
    // Must come before the check below, which asks whether a forced test mode is active.
    m_server->TryInitialiseForceABSystem();
    // In forced test mode no player handler is made, and the server access further down is given
    // null for it.
    if (!m_server->IsForceABTestMode()) {
        backend::PlayerHandler::Device device;
        // Falls back to English when the device reports no language.
        device.languageCode = [] { return Zudorova::Core()->DeviceGetLanguageCode().value_or("en"); };
        // Without device settings the request function stays empty. The lambda keeps a plain
        // pointer, so the settings component must live as long as the handler can call it.
        if (DeviceSettingsManager* settings = m_deviceSettingsManager.Get())
            device.requestAdvertisingId = [settings](std::function<void(const std::string&, bool)> callback) {
                settings->Settings().RunAdvertisingIdPlugin(std::move(callback));
            };
        // Analytics starts two steps later, at step 7, so the access is looked up when the event
        // happens. An event that arrives before then is dropped.
        device.playerCreatedEvent = [](const std::string& country, const std::vector<std::string>& segments) {
            if (auto* analytics = Zudorova::Analytics()) {
                analytics::PlayerCreatedSchema event(country, segments);
                analytics->AddEvent(event);
            }
        };
        // Looks analytics up late for the same reason as the event above.
        device.advertisingIdEvent = [](const std::string& hash) {
            if (auto* analytics = Zudorova::Analytics()) {
                analytics::AdvertisingIDSchema event(hash);
                analytics->AddEvent(event);
            }
        };
        // The consent part starts after this step; the record reaches it once it is there.
        device.setConsentRecord = [](const std::shared_ptr<backend::GDPRConsentRecord>& record) {
            // A record that arrives before step 8 finds no consent access and is not passed on by
            // this call.
            if (auto* gdpr = Zudorova::GDPR()) gdpr->SetConsentRecord(record);
        };
        m_playerHandler = std::make_unique<backend::PlayerHandler>();
        m_playerHandler->Initialise(*m_server, std::move(device), m_clientABTestSystem.get());
    }
    // Registered in both modes; in forced mode the player handler argument is null.
    InitialiseServerZudorova(*m_server, m_playerHandler.get(), m_clientABTestSystem.get());
    ConnectCrashReportsToPlayer();
}

// The settings manager's step, which also registers the settings access.
void Bootstrap::InitGameSettings() {
    // The manager works with a plain pointer to this interface, so the interface is created first
    // and kept as a member.
    m_gameSettingsInterface = std::make_unique<settings::GameSettingsInterface>();
    m_gameSettingsManager = std::make_unique<settings::GameSettingsManager>();
    m_gameSettingsManager->Initialise(m_gameSettingsInterface.get());
    // Given as a function, so the start time is read when it is needed and not fixed at this step.
    m_gameSettingsManager->loadingStartTime = [] { return VxLoadGameSettings::LoadingStartTime(); };
    // Reports how long the settings took, with the number of boots. The analytics access does not
    // exist until the next step, so settings received before then are not reported.
    m_gameSettingsManager->onSettingsReceived = [this](float duration) {
        auto* analytics = Zudorova::Analytics();
        if (!analytics || !m_useStatsManager) return;
        analytics::GameSettingsReceivedSchema event(duration, m_useStatsManager->GetNumberOfBoots());
        analytics->AddEvent(event);
    };
    // The access receives a function and not the settings themselves, so each use asks the manager
    // for its present settings.
    InitialiseGameSettingsZudorova([manager = m_gameSettingsManager.get()] { return manager->GetGameSettings(); });
}

// The analytics manager's step.
void Bootstrap::InitAnalytics() {
    // Connects the context of the events before the manager that sends them is created.
    analytics::ConnectSchemaContext();
    m_analyticsManager = std::make_unique<analytics::AnalyticsManager>();
    PrototypeConfig* config = m_prototypeConfig.Get();
    // Without a prototype configuration the manager gets an empty optional, which differs from an
    // empty id string.
    m_analyticsManager->Initialize(config ? std::optional<std::string>(config->vantrelAppID) : std::nullopt);
    InitialiseAnalyticsZudorova(*m_analyticsManager);
    ConnectCoreToAnalytics();
}

// The consent manager's step.
void Bootstrap::InitGDPR() {
    m_gdprManager = std::make_unique<analytics::GDPRManager>();
    // Takes the game's consent plug-in from the boot object and the device settings from step 3.
    m_gdprManager->Initialise(Get<analytics::GDPRInterface>(), m_deviceSettingsManager.Get());
    // From here on the player handler's consent callback finds an access to pass its record to.
    InitialiseGDPRZudorova(*m_gdprManager);
}

// The attribution manager's step (after consent, whose decision starts it).
void Bootstrap::InitAttribution() {
    m_attributionManager = std::make_unique<analytics::AttributionManager>();
    m_attributionManager->Initialise();
    InitialiseAttributionZudorova(*m_attributionManager);
}

void Bootstrap::InitLocalisation() {
    m_textManager = std::make_unique<analytics::TextManager>();
    // Reads the device language through the core access and passes the optional on as it is,
    // unlike the player handler, which fills in "en".
    m_textManager->Initialise(Zudorova::Core()->DeviceGetLanguageCode());
    InitialiseLocalisationZudorova(*m_textManager);
}

// Relies on InitCore having created the manager; there is no null check.
void Bootstrap::InitLocalPushNotification() { m_localPushNotificationManager->Settings().Initialise(); }

// With no splash plug-in the completion event is sent straight away with false, so listeners
// waiting for the splash to end still hear from it.
void Bootstrap::InitSplash() {
    m_splashInterface = Get<SplashScreenInterface>();
    if (SplashScreenInterface* splash = m_splashInterface.Get())
        splash->Initialise();
    else
        CoreEvents::SendOnSplashScreenCompleted(false);
}

// The advertising step: the ad manager's object, the cross-promotion ad engine, the ads access.
void Bootstrap::InitAds() {
    ads::AdsInterface* plugin = Get<ads::AdsInterface>();
    // As in the server step, a default plug-in stands in when the game has none.
    if (!plugin) plugin = &Owner().Add<ads::AdsInterface>();
    auto& manager = CreatePersistentObject("AdsManager", true).Add<ads::AdsManager>();
    m_adsManager = &manager;
    // The cross-promotion ad engine comes with the backend client; it shows its own adverts through the
    // cross-promotion display's drivers.
    m_xPromoManager = std::make_unique<xpromo::XPromoManager>(
        *m_server, [] { return std::make_unique<xpromo::DisplayDriverManager>(); });
    // Sets only the advert engine on the cross-promotion access. InitCrossPromotion calls the same
    // function at step 14 to set the location-based manager and display.
    InitialiseCrossPromotionZudorova().SetXPromoManager(m_xPromoManager.get());
    // The one plug-in object fills three parameters of the ad manager. The own advert engine is
    // passed here as well, so it has to be created first.
    manager.Initialise(plugin, plugin, plugin, m_xPromoManager.get());
    InitialiseAdsZudorova(manager);
    // The kit asks for its adverts through the ads access.
    kit::KitServices::SetRewardAdvert(
        [](const std::string& location, std::function<void(kit::KitServices::VideoResult)> done) {
            // The result crosses from the ads enum to the kit's enum as a number, so both must
            // keep the same values in the same order. The cast would compile even if they drifted
            // apart.
            if (auto* access = Zudorova::Ads())
                access->ShowRewardAd(
                    location, [done](ads::VideoResult result) { done(kit::KitServices::VideoResult(int(result))); });
        });
    // The kit gets a function and not the ad manager, and the access is looked up for each advert.
    kit::InterstitialManager::SetInterstitial([](const std::string& location, std::function<void()> finished) {
        if (auto* access = Zudorova::Ads()) access->ShowInterstitialAd(location, std::move(finished));
    });
    // The crash reports note when mediated adverts start and end.
    using Provider = ads::AdsProviderBase;
    // The lambdas capture nothing; `this` is passed only as the subscriber. Of the four mediated
    // events, only the finished interstitial passes its unit on to the crash reports.
    Provider::OnInterstitialAdStartedEvent.Add(
        this, [](const ads::CoreAdImpressionData&) { FirebaseManager::OnInterstitialAdStarted(); });
    Provider::OnInterstitialAdFinishedEvent.Add(
        this, [](const std::string& unit) { FirebaseManager::OnInterstitialAdFinished(unit); });
    Provider::OnRewardedVideoAdStartedEvent.Add(
        this, [](const ads::CoreAdImpressionData&) { FirebaseManager::OnRewardedVideoAdStarted(); });
    Provider::OnRewardedVideoAdRewardedEvent.Add(this, [] { FirebaseManager::OnRewardedVideoAdRewarded(); });
    // And when own adverts do.
    using Own = xpromo::XPromoEvents;
    // Own adverts have separate notes in the crash reports, so the two sources can be told apart
    // there. The advert's details are not passed on.
    Own::OnInterstitialAdStartedEvent.Add(
        this, [](const xpromo::XPromoAdInfo&) { FirebaseManager::OnXPromoInterstitialStarted(); });
    Own::OnInterstitialAdFinishedEvent.Add(
        this, [](const xpromo::XPromoAdInfo&) { FirebaseManager::OnXPromoInterstitialFinished(); });
    Own::OnRewardAdStartedEvent.Add(this,
                                    [](const xpromo::XPromoAdInfo&) { FirebaseManager::OnXPromoRewardedStarted(); });
    Own::OnRewardAdRewardedEvent.Add(this,
                                     [](const xpromo::XPromoAdInfo&) { FirebaseManager::OnXPromoRewardedRewarded(); });
}

// The location-based cross-promotion step: manager, display, access.
void Bootstrap::InitCrossPromotion() {
    m_crossPromotionManager = std::make_unique<xpromo::CrossPromotionManager>();
    m_crossPromotionManager->Initialise();
    m_crossPromotionDisplay = std::make_unique<xpromo::CrossPromotionDisplay>();
    // The display is given the manager's pointer, so the manager is created and initialised before
    // it.
    m_crossPromotionDisplay->Initialise(Get<xpromo::CrossPromotionInterface>(), m_crossPromotionManager.get());
    InitialiseCrossPromotionZudorova().SetCrossPromotion(m_crossPromotionManager.get(), m_crossPromotionDisplay.get());
    // The kit's ambient placeholders show their promotions through the access.
    kit::TryShowAmbientAd::SetShow([](eng::Object& place) {
        // The access is looked up each time a placeholder asks, so this works for places that
        // appear in later scenes too.
        if (auto* access = Zudorova::CrossPromotion()) access->TryShowCrossPromotionAmbient(place);
    });
}

// The market's step: its access is registered before the manager is initialised. The adverts ask it whether
// no-ads is owned from here on, so that answers applied inside the initialisation already count.
void Bootstrap::InitMarket() {
    m_marketManager = std::make_unique<market::MarketManager>();
    InitialiseMarketZudorova(*m_marketManager);
    ads::AdsAnswers::SetNoAdsSource([] {
        // Without a market access the answer is false, meaning that no-ads is not owned.
        Zudorova::MarketAccess* market = Zudorova::Market();
        return market && market->HasPurchasedNoAds();
    });
    m_marketManager->Initialise(Get<market::MarketInterface>());
}

// The rating prompt's step: the manager just takes its plug-in.
void Bootstrap::InitRating() {
    m_ratingsManager = std::make_unique<analytics::RatingsManager>();
    // Passes whatever rating plug-in sits on the boot object; unlike the server and ads steps,
    // this one adds no default.
    m_ratingsManager->Initialise(Get<analytics::RatingInterface>());
    InitialiseRatingZudorova(*m_ratingsManager);
}

void Bootstrap::InitAudio() {
    m_audioManager = std::make_unique<AudioManager>();
    // Reads the saved music and sound switches through the core access, so it has to follow
    // InitCore. They are applied to the mixer later, by Start in OnFirstFrame.
    m_audioManager->Initialise(m_audioInterface.Get());
    InitialiseAudioZudorova(m_audioManager.get());
}

// The haptics step: a "Haptics" object beside the boot object with its manager.
void Bootstrap::InitHaptics() {
    // The manager is a component on its own object, so m_hapticsManager only refers to it and the
    // scene keeps it alive.
    auto& haptics = CreatePersistentObject("Haptics", true).Add<analytics::HapticsManager>();
    haptics.Initialise();
    m_hapticsManager = &haptics;
    InitialiseHapticsZudorova(haptics);
}

// The ad manager hears that the core has started.
void Bootstrap::SetCrossLinks() {
    // Runs after the market step, so the ad manager can already get an answer on no-ads when it
    // hears this.
    if (m_adsManager) m_adsManager->CoreInitialisationCompleted();
}

void Bootstrap::InitSceneExecutionOrder() {
    // Switches on the listed scene objects in list order. This is the last step, so that code
    // waking up in them finds the managers and accesses in place. Entries whose object no longer
    // exists are skipped.
    for (auto& object : m_sceneExecutionOrder)
        if (eng::Object* o = object.Get()) o->SetActive(true);
}

void Bootstrap::OnFirstFrame() {
    // Applies the switches loaded in InitAudio to the mixer before the boot interstitial is tried.
    if (m_audioManager) m_audioManager->Start();
    if (auto* access = Zudorova::CrossPromotion()) access->TryShowCrossPromotionBootInterstitial();
    AskStoragePermissionOnce();
}

void Bootstrap::AskStoragePermissionOnce() {
    if (eng::Preferences::GetInt("permissions_asked", 0) != 0) return;
    // When the permission is already there, the function leaves without setting the mark, so a
    // later start may still ask if the permission has been withdrawn by then.
    if (m_deviceSettingsManager && m_deviceSettingsManager->Settings().HasStoragePermission()) return;
    // Marked before the request is made, so the question is not repeated on later starts whatever
    // the player answers.
    eng::Preferences::SetInt("permissions_asked", 1);
    if (!eng::Permissions::HasUserAuthorizedPermission(kStoragePermission))
        eng::Permissions::RequestUserPermission(kStoragePermission);
}

// Losing focus counts as a pause and gaining it as a resume: OnFocus(false) calls
// ApplicationPause(true).
void Bootstrap::OnFocus(bool focused) { ApplicationPause(!focused); }

// The pause order; parts that were not created are skipped.
void Bootstrap::ApplicationPause(bool pause) {
    // Runs the same order for pause and resume; only the flag differs.
    FirebaseManager::OnApplicationPause(pause);
    if (m_localPushNotificationManager) m_localPushNotificationManager->Settings().DoOnApplicationPause(pause);
    if (m_xPromoManager) m_xPromoManager->DoOnApplicationFocus(pause);
    // Analytics hears of the change before the high priority listeners do, and does its own pause
    // work only after the statistics and attribution parts.
    if (m_analyticsManager) m_analyticsManager->AppSuspendHasBegun(pause);
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause);
    if (m_useStatsManager) m_useStatsManager->DoOnApplicationPause(pause);
    if (m_attributionManager) m_attributionManager->DoOnApplicationPause(pause);
    if (m_analyticsManager) m_analyticsManager->DoOnApplicationPause(pause);
    // Comes after statistics, attribution and analytics, so whatever those put into save data
    // during the pause is there when the save manager gets its turn.
    if (m_saveDataManager) m_saveDataManager->DoOnApplicationPause(pause);
    if (m_adsManager) m_adsManager->DoOnApplicationPause(pause);
    if (m_gameSettingsManager) m_gameSettingsManager->DoOnApplicationPause(pause);
    if (m_gdprManager) m_gdprManager->DoOnApplicationPause(pause);
    if (m_server) m_server->DoOnApplicationPause(pause);
    // A second call to the statistics manager, made once the other managers have dealt with the
    // pause. Only the low priority listeners come later.
    if (m_useStatsManager) m_useStatsManager->DoOnApplicationPauseCompleted(pause);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause);
}

// The quit order.
void Bootstrap::OnQuit() {
    // Quitting is announced to analytics as a suspend, with the same call that a pause uses.
    if (m_analyticsManager) m_analyticsManager->AppSuspendHasBegun(true);
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    // Here the save manager goes before analytics, the reverse of the pause order.
    if (m_saveDataManager) m_saveDataManager->DoOnApplicationQuit();
    if (m_analyticsManager) m_analyticsManager->DoOnApplicationQuit();
    if (m_server) m_server->DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

void Bootstrap::HandleRecievedMemoryWarning() {
    ++m_memoryWarningsHandled;
    // Frees the cached web images, the one store this class empties when the system runs short of
    // memory.
    WebImage::ClearCache();
}

}  // namespace core
