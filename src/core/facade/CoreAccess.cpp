#include "core/facade/CoreAccess.h"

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

}  // namespace core
