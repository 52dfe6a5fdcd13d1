#pragma once

#include "analytics/consent/GDPRData.h"

#include <memory>
#include <optional>
#include <string>

namespace backend {
struct GDPRConsentRecord;
class GDPRServer;
}  // namespace backend

namespace core {
class DeviceSettingsManager;
}

namespace analytics {

/// Decides whether the player may be tracked: asks players in the EU with a pop-up, keeps the answers in
/// step with the backend's consent record, and announces the decision on GDPREvents.
class GDPRManager {
public:
    static constexpr const char* DEVICE_CONSENT = "device_constent";  // sic: the backend knows it so
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";
    static constexpr const char* ADMIN_REVOKED = "admin_revoked";
    static constexpr const char* AGREED_KEY = "agreed_";
    static constexpr const char* TIME_AGREED_KEY = "time_agreed_";

    /// The consent plug-in: the texts and the pop-up template.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual const GDPRData* GetGDPRData() = 0;
        virtual std::string GetGDPRPopUpTemplate() = 0;  ///< template path, empty for none
    };

    GDPRManager();
    ~GDPRManager();

    void Initialise(IDelegate* delegate, core::DeviceSettingsManager* deviceSettingsManager);
    void SetGDPRData(const GDPRData* data);
    /// False while consent is switched off in the settings; true without consent texts.
    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const { return m_euCountry; }
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }
    void SetConsentRecord(std::shared_ptr<backend::GDPRConsentRecord> record);
    /// On a return only: the advertising id again, and the pop-up if it is due.
    void DoOnApplicationPause(bool paused);

    /// The answer's advertising id (its second argument is not used).
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingAllowed);
    /// Whether the pop-up would be shown now; shows it when so.
    void CheckShowPopup();

    static bool SavedAnswer(const std::string& consentId, bool fallback = false);
    static bool WasAnswered(const std::string& consentId);
    static int64_t SavedTime(const std::string& consentId);
    static void SaveAnswer(const std::string& consentId, bool agreed, int64_t time);

private:
    void CheckEU();
    void UpdateConsent();
    void UpdateRecord();
    void UpdateConsentRecord(bool& agreed, int64_t timeStamp, const std::string& consentID);
    void OnSettingsUpdated();
    void OnSplashScreenCompleted(bool success);
    void OnIDFAReceived(bool trackingEnabled);
    void OnPopupClosed();

    IDelegate* m_delegate = nullptr;
    const GDPRData* m_data = nullptr;
    std::unique_ptr<backend::GDPRServer> m_server;
    std::shared_ptr<backend::GDPRConsentRecord> m_record;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_trackingKnown = false;  // an advertising id has arrived this process
    bool m_consentGiven = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
    bool m_splashScreenFinished = false;
    std::string m_anonymous_idfa;
    core::DeviceSettingsManager* m_deviceSettingsManager = nullptr;
};

}  // namespace analytics
