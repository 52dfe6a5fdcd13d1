/*
 * Works out one decision, whether the player may be tracked, from the region, the device's
 * advertising id and the saved pop-up answer. Changes to these arrive through events and
 * callbacks, and UpdateConsent combines them and announces the result. Answers are stored locally
 * under their consent id with a time, so that they can be compared with the backend's record. That
 * comparison needs both the game settings and the record, and starts when the second of them
 * arrives.
 */
#include "analytics/consent/GDPRManager.h"

#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/PopUpGDPR.h"
#include "backend/objects/PlayerRecords.h"
#include "backend/requests/ServiceRequests.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "settings/GameSettingsEvents.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>
#include <cctype>

namespace analytics {

namespace {

std::shared_ptr<settings::GDPR> Settings() {
    std::shared_ptr<settings::GameSettings> current = core::CurrentGameSettings();
    return current ? current->gdpr : nullptr;
}

// Holds the decision by value: if a newer one follows within the two seconds, both are announced
// in turn.
eng::Routine DelayedAnnouncement(bool canTrack) {
    co_await eng::Seconds(2);
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

}  // namespace

GDPRManager::GDPRManager() = default;

GDPRManager::~GDPRManager() {
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &GDPRManager::OnSettingsUpdated);
    core::DeviceSettings::IDFAReceived.Remove(this, &GDPRManager::OnIDFAReceived);
    core::CoreEvents::OnSplashScreenCompleted.Remove(this, &GDPRManager::OnSplashScreenCompleted);
}

bool GDPRManager::SavedAnswer(const std::string& consentId, bool fallback) {
    return Vantrel::GetBool(AGREED_KEY, fallback, consentId);
}
// A missing value reads as -1, so a stored refusal still counts as an answer. This relies on
// SetBool storing something that GetInt can read.
bool GDPRManager::WasAnswered(const std::string& consentId) { return Vantrel::GetInt(AGREED_KEY, -1, consentId) != -1; }
int64_t GDPRManager::SavedTime(const std::string& consentId) { return Vantrel::GetLong(TIME_AGREED_KEY, 0, consentId); }
void GDPRManager::SaveAnswer(const std::string& consentId, bool agreed, int64_t time) {
    Vantrel::SetBool(AGREED_KEY, agreed, consentId);
    Vantrel::SetLong(TIME_AGREED_KEY, time, consentId);
    Vantrel::Save();
}

void GDPRManager::Initialise(IDelegate* delegate, core::DeviceSettingsManager* deviceSettingsManager) {
    m_delegate = delegate;
    m_deviceSettingsManager = deviceSettingsManager;
    // Made before the subscriptions, because OnSettingsUpdated uses it without a check.
    m_server = std::make_unique<backend::GDPRServer>();
    // Until this start's advertising id arrives, the device answer is the one saved last time.
    m_trackingEnabled = SavedAnswer(DEVICE_CONSENT);
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &GDPRManager::OnSettingsUpdated);
    core::DeviceSettings::IDFAReceived.Add(this, &GDPRManager::OnIDFAReceived);
    // Must come before anything that reaches UpdateConsent: m_euCountry starts false, which would
    // be announced as tracking allowed.
    CheckEU();
    if (m_deviceSettingsManager) {
        m_deviceSettingsManager->Settings().RunAdvertisingIdPlugin(
            [this](const std::string& id, bool allowed) { GotAdvertisingIdentifier(id, allowed); });
    }
    if (m_delegate) {
        SetGDPRData(m_delegate->GetGDPRData());
        core::CoreEvents::OnSplashScreenCompleted.Add(this, &GDPRManager::OnSplashScreenCompleted);
    }
}

void GDPRManager::OnIDFAReceived(bool) {
    if (m_deviceSettingsManager) {
        m_deviceSettingsManager->Settings().RunAdvertisingIdPlugin(
            [this](const std::string& id, bool allowed) { GotAdvertisingIdentifier(id, allowed); });
    }
}

// Keeps the pointer, not a copy, so the data must stay alive as long as the manager uses it.
void GDPRManager::SetGDPRData(const GDPRData* data) {
    m_data = data;
    if (m_data) m_consentGiven = SavedAnswer(m_data->version);
    UpdateConsent();
}

bool GDPRManager::HasGivenConsent() const {
    std::shared_ptr<settings::GDPR> gdpr = Settings();
    if (!gdpr || !gdpr->enabled) return false;
    if (!m_data) return true;
    return SavedAnswer(m_data->version);
}

bool GDPRManager::HasAnsweredGDPR() const { return m_data && WasAnswered(m_data->version); }

void GDPRManager::CheckEU() {
    core::Zudorova::CoreAccess* coreAccess = core::Zudorova::Core();
    std::optional<std::string> region = coreAccess ? coreAccess->DeviceGetRegion() : std::nullopt;
    // An unknown region is treated as EU, so tracking then still needs consent.
    if (!region || region->empty()) {
        m_euCountry = true;
        return;
    }
    std::string upper = *region;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    std::shared_ptr<settings::GDPR> gdpr = Settings();
    // The list must hold upper-case codes, since "de" is looked up as "DE". OnSettingsUpdated
    // repeats the check with the new list.
    m_euCountry = gdpr && gdpr->euCountries &&
                  std::find(gdpr->euCountries->begin(), gdpr->euCountries->end(), upper) != gdpr->euCountries->end();
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool) {
    // An empty id, or one of only zeros and dashes, counts as tracking refused.
    m_trackingEnabled = advertisingId.find_first_not_of("0-") != std::string::npos;
    m_trackingKnown = true;
    // Without a usable id the hash is made from the current time, so it carries nothing of the
    // device and is not stable between answers.
    m_anonymous_idfa = core::Encryption::CalculateMD5Hash(
        m_trackingEnabled ? advertisingId : std::to_string(core::TimeUtils::GetEpochTimeMills()));
    // Saved only when first known or changed, so the stored time stays that of the last change,
    // which UpdateConsentRecord compares with the backend's.
    if (!WasAnswered(DEVICE_CONSENT) || SavedAnswer(DEVICE_CONSENT) != m_trackingEnabled) {
        SaveAnswer(DEVICE_CONSENT, m_trackingEnabled, core::TimeUtils::GetEpochTimeMills());
    }
    UpdateConsent();
}

void GDPRManager::UpdateConsent() {
    // Outside the EU the answers do not matter; inside, consent without a usable id gives false,
    // and so does a usable id without consent.
    bool canTrack = !m_euCountry || (m_trackingEnabled && m_consentGiven);
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    if (core::CoroutineHelper* helper = core::CoroutineHelper::Instance()) helper->Run(DelayedAnnouncement(canTrack));
}

void GDPRManager::OnSplashScreenCompleted(bool) {
    m_splashScreenFinished = true;
    std::shared_ptr<settings::GameSettings> current = core::CurrentGameSettings();
    bool delayed =
        current && current->idfaSettings && current->idfaSettings->enabled && current->idfaSettings->delayGDPRshow;
    // When delayed, the pop-up is left to a later CheckShowPopup, such as the one on returning to
    // the app.
    if (!delayed) CheckShowPopup();
    core::CoreEvents::OnSplashScreenCompleted.Remove(this, &GDPRManager::OnSplashScreenCompleted);
}

void GDPRManager::DoOnApplicationPause(bool paused) {
    if (paused) return;
    // The argument is ignored; the call just asks for the advertising id again, as the device
    // setting may have changed meanwhile.
    OnIDFAReceived(m_trackingEnabled);
    CheckShowPopup();
}

void GDPRManager::CheckShowPopup() {
    std::shared_ptr<settings::GDPR> gdpr = Settings();
    core::Zudorova::CoreAccess* coreAccess = core::Zudorova::Core();
    core::UseStatsManager* stats = coreAccess ? coreAccess->GetUseStats() : nullptr;
    if (m_popupShown || !m_data || !gdpr || !gdpr->enabled || !m_euCountry || !stats) return;
    if (stats->GetNumberOfBoots() < gdpr->bootsRequired || stats->GetNumberOfSessions() < gdpr->sessionsRequired)
        return;
    if (!m_splashScreenFinished || WasAnswered(m_data->version) || !m_delegate) return;
    std::string path = m_delegate->GetGDPRPopUpTemplate();
    if (path.empty()) return;
    if (PopUpGDPR* popup = core::PopUpBase::ShowPopup<PopUpGDPR>(path, [this] { OnPopupClosed(); })) {
        popup->Configure(*m_data);
        // Set only when a pop-up was really made, so a failed attempt can be repeated. It is not
        // reset, so one manager shows at most one.
        m_popupShown = true;
    }
}

void GDPRManager::OnPopupClosed() {
    // PopUpGDPR writes its answer straight to the store, so it is read back here.
    if (m_data) m_consentGiven = SavedAnswer(m_data->version);
    UpdateConsent();
}

void GDPRManager::SetConsentRecord(std::shared_ptr<backend::GDPRConsentRecord> record) {
    m_record = std::move(record);
    if (m_hasGameSettings) UpdateRecord();
}

void GDPRManager::OnSettingsUpdated() {
    // With no advertising id yet and no saved answer, m_trackingEnabled is only a default and is
    // not sent.
    if (m_trackingKnown || WasAnswered(DEVICE_CONSENT)) {
        m_server->UpdateGDPRAgreed(DEVICE_CONSENT, m_trackingEnabled, SavedTime(DEVICE_CONSENT));
    }
    CheckEU();
    m_hasGameSettings = true;
    if (m_record) UpdateRecord();
}

void GDPRManager::UpdateRecord() {
    if (m_data) {
        m_consentGiven = SavedAnswer(m_data->version);
        // Passed by reference, so an admin_revoked entry clears the member along with the saved
        // answer.
        UpdateConsentRecord(m_consentGiven, SavedTime(m_data->version), m_data->version);
    }
    UpdateConsentRecord(m_trackingEnabled, SavedTime(DEVICE_CONSENT), DEVICE_CONSENT);
    if (m_data) m_consentGiven = SavedAnswer(m_data->version);
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(bool& agreed, int64_t timeStamp, const std::string& consentID) {
    bool matched = false;
    if (m_record && m_record->consents) {
        for (const auto& element : *m_record->consents) {
            if (!element || element->consentID != consentID) continue;
            matched = true;
            bool remote = element->status == CONSENTED;
            if (element->status == ADMIN_REVOKED) {
                SaveAnswer(consentID, false, 0);
                agreed = false;
                timeStamp = 0;
            }
            // Only a newer local answer is sent: agreed at 2000 against a refusal at 1000 goes
            // out, while against a refusal at 3000 nothing is sent and the local answer stays.
            // After a revocation both sides are false, so nothing is sent either.
            if (remote != agreed && element->deviceTime < timeStamp) {
                m_server->UpdateGDPRAgreed(consentID, agreed, timeStamp);
            }
        }
    }
    // With no entry for this id, or no list at all, the local answer is sent whatever its time,
    // even 0.
    if (!matched) m_server->UpdateGDPRAgreed(consentID, agreed, timeStamp);
}

}  // namespace analytics
