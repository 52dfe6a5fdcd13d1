#include "core/facade/CoreAccess.h"

#include "core/device/DeviceSettingsManager.h"
#include "core/device/NetworkSettings.h"
#include "core/device/VxIDFAManager.h"
#include "core/input/VxInputController.h"
#include "core/notifications/LocalPushNotificationManager.h"
#include "core/ui/CoreUI.h"

namespace core {

void InitialiseCoreZudorova(const Zudorova::CoreAccess::Managers& managers) {
    Zudorova::Register(std::make_unique<Zudorova::CoreAccess>(managers));
}

Zudorova::CoreAccess::CoreAccess(const Managers& m)
    : m_saveDataManager(m.saveData),
      m_useStatsManager(m.useStats),
      m_deviceSettingsManager(m.deviceSettings),
      m_localPushNotificationManager(m.localPush),
      m_coreUI(m.coreUI),
      m_networkSettingsManager(m.networkSettings),
      m_webResourcesManager(m.webResources),
      m_inputController(m.input),
      m_idfaManager(m.idfa) {}

int32_t Zudorova::CoreAccess::GetInt(std::string_view key, int32_t fallback, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetInt(key, subKey, fallback) : fallback;
}
void Zudorova::CoreAccess::SetInt(std::string_view key, int32_t value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetInt(key, subKey, value);
}
int64_t Zudorova::CoreAccess::GetLong(std::string_view key, int64_t fallback, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetLong(key, subKey, fallback) : fallback;
}
void Zudorova::CoreAccess::SetLong(std::string_view key, int64_t value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetLong(key, subKey, value);
}
float Zudorova::CoreAccess::GetFloat(std::string_view key, float fallback, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetFloat(key, subKey, fallback) : fallback;
}
void Zudorova::CoreAccess::SetFloat(std::string_view key, float value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetFloat(key, subKey, value);
}
bool Zudorova::CoreAccess::GetBool(std::string_view key, bool fallback, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetBool(key, subKey, fallback) : fallback;
}
void Zudorova::CoreAccess::SetBool(std::string_view key, bool value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetBool(key, subKey, value);
}
std::string Zudorova::CoreAccess::GetString(std::string_view key, std::string_view fallback,
                                            std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetString(key, subKey, fallback) : std::string(fallback);
}
void Zudorova::CoreAccess::SetString(std::string_view key, std::string_view value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetString(key, subKey, value);
}
void Zudorova::CoreAccess::DeleteKey(std::string_view key, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->DeleteKey(key, subKey);
}
void Zudorova::CoreAccess::SaveBucketData() {
    if (m_saveDataManager) m_saveDataManager->Save();
}

std::optional<std::string> Zudorova::CoreAccess::DeviceGetLanguageCode() const {
    return m_deviceSettingsManager ? m_deviceSettingsManager->Settings().GetLanguageCode() : std::nullopt;
}
std::optional<std::string> Zudorova::CoreAccess::DeviceGetRegion() const {
    return m_deviceSettingsManager ? m_deviceSettingsManager->Settings().GetRegion() : std::nullopt;
}

void Zudorova::CoreAccess::CreateLocalPushNotification(int64_t inMilliseconds, const std::string& title,
                                                       const std::string& body, const std::string& cancelKey) {
    if (m_localPushNotificationManager)
        m_localPushNotificationManager->Settings().SendLocalPushNotification(inMilliseconds, title, body, cancelKey);
}

void Zudorova::CoreAccess::ShowPopUpInfo(std::function<void()> closed, const std::optional<std::string>& bodyText) {
    if (m_coreUI) m_coreUI->ShowInfoPopUp(std::move(closed), bodyText);
}
eng::Canvas* Zudorova::CoreAccess::GetCanvas() const { return m_coreUI ? m_coreUI->GetCanvas() : nullptr; }
void Zudorova::CoreAccess::SetCanvas(eng::Canvas* canvas) {
    if (m_coreUI) m_coreUI->SetCanvas(canvas);
}
void Zudorova::CoreAccess::SetCanvasDontDestroy() {
    if (m_coreUI) m_coreUI->SetCanvasDontDestroy();
}

void Zudorova::CoreAccess::TryShowIDFAPopUp(const std::function<void()>& finished) {
    if (m_idfaManager) m_idfaManager->TryShowIDFAPopUp(finished);
}
void Zudorova::CoreAccess::TryShowIDFASoftPopUp(const std::function<void()>& finished) {
    if (m_idfaManager) m_idfaManager->TryShowSoftIDFAPopUp(finished);
}
void Zudorova::CoreAccess::TryShowIDFAHardPopUp(const std::function<void()>& finished) {
    if (m_idfaManager) m_idfaManager->TryShowHardIDFAPopUp(finished);
}
void Zudorova::CoreAccess::TryShowIDFAUsingTimeBomb(const std::function<void()>& finished) {
    if (m_idfaManager) m_idfaManager->TryShowUsingTimeDelay(finished);
}
bool Zudorova::CoreAccess::IsIDFAHardPopUpAvailable() const {
    return m_deviceSettingsManager && m_deviceSettingsManager->Settings().IsHardIDFAAvailable();
}
bool Zudorova::CoreAccess::IsIDFASoftPopUpAvailable() const {
    return m_deviceSettingsManager && m_deviceSettingsManager->Settings().IsSoftIDFAAvailable();
}
bool Zudorova::CoreAccess::IsIDFAAnswered() const { return m_idfaManager && m_idfaManager->IsIDFAAnswered(); }
bool Zudorova::CoreAccess::IsIDFARejected() const { return m_idfaManager && m_idfaManager->IsIDFARejected(); }

bool Zudorova::CoreAccess::CheckForConnectionToPlay(std::function<void()> closed) {
    return !m_networkSettingsManager || m_networkSettingsManager->CheckCanPlay(std::move(closed));
}
bool Zudorova::CoreAccess::IsAirplaneMode() const {
    return m_networkSettingsManager && m_networkSettingsManager->IsInAirplaneMode();
}

bool Zudorova::CoreAccess::GetMouseButtonDown(int finger) const {
    return m_inputController && m_inputController->GetMouseButtonDown(finger);
}
bool Zudorova::CoreAccess::GetMouseButtonUp(int finger) const {
    return m_inputController && m_inputController->GetMouseButtonUp(finger);
}
bool Zudorova::CoreAccess::GetMouseButton(int finger) const {
    return m_inputController && m_inputController->GetMouseButton(finger);
}

void Zudorova::CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                                         WebResourcesManager::IDelegate* delegate) {
    if (m_webResourcesManager) m_webResourcesManager->CacheResource(url, resourceId, delegate);
}
std::optional<std::string> Zudorova::CoreAccess::GetCachedResource(const std::string& url) {
    return m_webResourcesManager ? m_webResourcesManager->GetCachedResource(url) : std::nullopt;
}
bool Zudorova::CoreAccess::IsResourceCached(const std::string& url) {
    return m_webResourcesManager && m_webResourcesManager->IsResourceCached(url, false);
}

}  // namespace core
