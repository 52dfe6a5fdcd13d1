#pragma once

#include "analytics/attribution/AttributionManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <map>
#include <memory>
#include <string>

namespace analytics {

/// The attribution service's in-app events that the settings switch on one by one.
class AppsFlyerEvents {
public:
    static inline eng::Event<const std::string&, const std::map<std::string, std::string>&> AppsFlyerRegisteredEvent;
};

/// Receives the attribution service's answers on a persistent object and passes them on.
class AppsFlyerEventsListener : public eng::Component {
public:
    static constexpr const char* OBJECT_NAME = "AppsFlyerConversionDataListener";

    static inline eng::Event<bool> OnAppsFlyerStartedEvent;
    static inline eng::Event<const std::string&> OnConversionDataSuccessEvent;
    static inline eng::Event<const std::string&> OnConversionDataFailEvent;
    static inline eng::Event<const std::string&> OnAppOpenAttributionSuccessEvent;
    static inline eng::Event<const std::string&> OnAppOpenAttributionFailEvent;
    static inline eng::Event<const std::string&> OnOpenStoreLinkGenerated;

    /// Makes the one listener of the process when there is none.
    static AppsFlyerEventsListener& Initialise();
    static AppsFlyerEventsListener* Instance();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Started(bool accepted) { OnAppsFlyerStartedEvent.Raise(accepted); }
    void Conversion(const std::string& data) { OnConversionDataSuccessEvent.Raise(data); }
    void ConversionFailed(const std::string& error) { OnConversionDataFailEvent.Raise(error); }
    void AppOpened(const std::string& data) { OnAppOpenAttributionSuccessEvent.Raise(data); }
    void AppOpenFailed(const std::string& error) { OnAppOpenAttributionFailEvent.Raise(error); }
};

/// Sends the in-app events that the settings enable: purchases, levels, advert clicks and views.
class AppsFlyerEventsManager {
public:
    AppsFlyerEventsManager();
    ~AppsFlyerEventsManager();

    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                           const std::string& productCategory, const std::string& currencyCode);
    void SendLevelAchievedEvent(int32_t level, std::optional<float> score);
    /// An interstitial (or rewarded video) was clicked, or closed.
    void SendAdClick(bool interstitial);
    void SendAdView(bool interstitial);
    /// Sends only when the settings have an entry of that name and its first entry is enabled.
    static bool SendAppsFlyerEvent(const std::string& name, const std::map<std::string, std::string>& values);

private:
    void OnLevelCompleted();
};

/// Attributes clicks and impressions of promoted titles.
class AppsFlyerCrossPromoManager {
public:
    void AttributeClick(const std::optional<CrossPromoAttributionInfo>& info, ClickAttributionCallback callback);
    void AttributeImpression(const std::optional<CrossPromoAttributionInfo>& info);

private:
    ClickAttributionCallback m_clickAttributionCallback;
};

/// The attribution service's provider: used only by players who had no earlier build and only within the
/// settings' hours of install, started once consent allows and stopped for good after a refusal.
class AppsFlyerProvider : public ProviderBase {
public:
    static constexpr int32_t DISABLE_AFTER_HOURS_DEFAULT = 2500;
    static constexpr int64_t HOURS_TO_MILLIS_COEFF = 3600000;
    static constexpr const char* MIGRATED_KEY = "migrated_to_appsflyer";

    AppsFlyerProvider();
    ~AppsFlyerProvider() override;

    void Initialise() override;
    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                           const std::string& productCategory, const std::string& currencyCode) override;
    void SendLevelAchievedEvent(int32_t level, std::optional<float> score) override;
    void AttributeCrossPromoClick(const std::optional<CrossPromoAttributionInfo>& info,
                                  ClickAttributionCallback callback) override;
    void AttributeCrossPromoImpression(const std::optional<CrossPromoAttributionInfo>& info) override;

    bool Started() const { return m_appsFlyerStarted; }
    bool UserDeclined() const { return m_userDeclined; }
    AppsFlyerEventsManager* EventsManager() const { return m_appsFlyerEventsManager.get(); }

    /// Whether the service may be used at all in this process; marks the install as migrated.
    static bool ShouldInitialise();

private:
    void SetCustomerUserId();
    void CheckGDPRState(bool);
    void StartAppsFlyer();
    void OnStarted(bool accepted);
    void OnPlayer();

    std::unique_ptr<AppsFlyerEventsManager> m_appsFlyerEventsManager;
    std::unique_ptr<AppsFlyerCrossPromoManager> m_appsFlyerCrossPromoManager;
    bool m_userDeclined = false;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
    bool m_initialised = false;
    std::string m_appID;
};

}  // namespace analytics
