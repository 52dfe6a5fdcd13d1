#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Statics.h"

#include <memory>
#include <vector>

namespace ads {
class AdsManager;
}

namespace analytics {
class AnalyticsManager;
class AttributionManager;
class GDPRManager;
class RatingsManager;
class HapticsManager;
class TextManager;
}  // namespace analytics
namespace backend {
class ClientABTestSystem;
class PlayerHandler;
class Server;
class ServerInterface;
}  // namespace backend
namespace market {
class MarketManager;
}  // namespace market
namespace xpromo {
class XPromoManager;
class CrossPromotionManager;
class CrossPromotionDisplay;
}  // namespace xpromo
namespace settings {
class GameSettingsInterface;
class GameSettingsManager;
}  // namespace settings

namespace core {

class AppDelegateLoudspeaker;
class PrototypeConfig;
class AudioInterface;
class AudioManager;
class CoreInputInterface;
class CoreUI;
class CoreUIInterface;
class DeviceSettingsManager;
class GameCoreInterface;
class HuqManager;
class LocalPushNotificationManager;
class NetworkSettingsManager;
class SaveDataInterface;
class SaveDataManager;
class SplashScreenInterface;
class UseStatsManager;
class VxIDFAManager;
class VxInputController;
class VxLoadManager;
class WebResourcesManager;

/// The one component of the first scene that brings the SDK up: it creates every manager in a fixed order,
/// hands each its plug-in, registers it on the facade and finally switches on the game's listed objects.
/// Afterwards it alone passes focus changes and the quit to the SDK parts, in fixed orders. It survives
/// scene loads; a second copy destroys itself.
///
/// Each part's start-up step, pause call and quit call is one line of the orders in Bootstrap.cpp; a part
/// that lands adds its manager field here and fills its step.
class Bootstrap : public eng::Component {
public:
    // Authored: plug-in components on the boot object.
    eng::Ref<CoreUIInterface> m_coreUIInterface;
    eng::Ref<CoreInputInterface> m_inputInterface;  ///< optional: without it no input controller exists
    eng::Ref<SaveDataInterface> m_saveDataInterface;
    eng::Ref<AudioInterface> m_audioInterface;
    eng::Ref<GameCoreInterface> m_gameCoreInterface;
    eng::Ref<PrototypeConfig> m_prototypeConfig;  ///< optional
    /// The game's objects that start switched off and are switched on, in order, at the end of start-up.
    std::vector<eng::Ref<eng::Object>> m_sceneExecutionOrder;

    static Bootstrap* Instance();

    /// Pause = not focused. Skips every manager that was not created.
    void ApplicationPause(bool pause);
    /// Releases what is loaded but unused; registered on the relay's memory-warning event.
    void HandleRecievedMemoryWarning();

    // Managers, owned for the life of the process; empty until their step has run.
    std::unique_ptr<SaveDataManager> m_saveDataManager;
    std::unique_ptr<UseStatsManager> m_useStatsManager;
    eng::Ref<AppDelegateLoudspeaker> m_appDelegateLoudspeaker;
    eng::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<LocalPushNotificationManager> m_localPushNotificationManager;
    std::unique_ptr<CoreUI> m_coreUI;
    eng::Ref<VxInputController> m_inputController;
    std::unique_ptr<NetworkSettingsManager> m_networkSettingsManager;
    std::unique_ptr<VxIDFAManager> m_idfaManager;
    std::unique_ptr<WebResourcesManager> m_webResourcesManager;
    std::unique_ptr<HuqManager> m_huqManager;
    std::unique_ptr<analytics::TextManager> m_textManager;
    std::unique_ptr<analytics::AnalyticsManager> m_analyticsManager;
    std::unique_ptr<analytics::GDPRManager> m_gdprManager;
    std::unique_ptr<analytics::AttributionManager> m_attributionManager;
    std::unique_ptr<analytics::RatingsManager> m_ratingsManager;
    std::unique_ptr<market::MarketManager> m_marketManager;
    eng::Ref<analytics::HapticsManager> m_hapticsManager;
    std::unique_ptr<AudioManager> m_audioManager;
    std::unique_ptr<VxLoadManager> m_loadManager;
    std::unique_ptr<backend::ClientABTestSystem> m_clientABTestSystem;
    std::unique_ptr<backend::Server> m_server;
    std::unique_ptr<backend::PlayerHandler> m_playerHandler;
    std::unique_ptr<settings::GameSettingsInterface> m_gameSettingsInterface;
    std::unique_ptr<settings::GameSettingsManager> m_gameSettingsManager;
    eng::Ref<SplashScreenInterface> m_splashInterface;
    eng::Ref<ads::AdsManager> m_adsManager;
    std::unique_ptr<xpromo::XPromoManager> m_xPromoManager;
    std::unique_ptr<xpromo::CrossPromotionManager> m_crossPromotionManager;
    std::unique_ptr<xpromo::CrossPromotionDisplay> m_crossPromotionDisplay;

    Bootstrap();
    ~Bootstrap() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    void AwakeOnce();

    // The start-up steps, in their order.
    void InitHuq();
    void InitDebugger();
    void InitCore();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitCoreUI();
    void InitInput();
    void InitNetworkManager();
    void InitIDFAManager();
    void InitWebResourcesManager();
    void InitGameCore();
    void InitServer();
    void InitGameSettings();
    void InitAnalytics();
    void InitGDPR();
    void InitAttribution();
    void InitLocalisation();
    void InitLocalPushNotification();
    void InitSplash();
    void InitAds();
    void InitCrossPromotion();
    void InitMarket();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void SetCrossLinks();
    void InitSceneExecutionOrder();

    void AskStoragePermissionOnce();
    /// A new object kept across scene loads, beside the boot object when `besideBoot`.
    eng::Object& CreatePersistentObject(const char* name, bool besideBoot);

    bool m_started = false;
    int m_memoryWarningsHandled = 0;
};

}  // namespace core
