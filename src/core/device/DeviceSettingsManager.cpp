#include "core/device/DeviceSettingsManager.h"

#include "platform/scene/Engine.h"
#include "platform/services/NativePlugins.h"

#include <algorithm>

namespace core {

void DeviceSettingsManager::OnCreate() {
    eng::NativePlugins::MessageReceived.Add(this, &DeviceSettingsManager::OnNativeMessage);
}

void DeviceSettingsManager::OnDestroy() {
    eng::NativePlugins::MessageReceived.Remove(this, &DeviceSettingsManager::OnNativeMessage);
    BaseBehaviour::OnDestroy();
}

void DeviceSettingsManager::OnNativeMessage(const std::string& object, const std::string& method,
                                            const std::string& text) {
    if (object != Owner().Name() || eng::Engine::Get().FindObject(object) != &Owner()) return;
    if (method == "_OnAdvertisingIDReceived")
        _OnAdvertisingIDReceived(text);
    else if (method == "_OnProductLocaleFetched")
        _OnProductLocaleFetched(text);
    else if (method == "_OnIDFAReceived")
        _OnIDFAReceived(text);
}

void DeviceSettingsManager::_OnAdvertisingIDReceived(const std::string& result) {
    size_t tilde = result.find('~');
    if (tilde == std::string::npos) return;
    std::string answer = result.substr(tilde + 1);
    std::transform(answer.begin(), answer.end(), answer.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (answer != "true" && answer != "false") return;
    m_settings->SetAdvertisingInfo(result.substr(0, tilde), answer == "true");
}

void DeviceSettingsManager::_OnProductLocaleFetched(const std::string& countryCode) {
    DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
}

void DeviceSettingsManager::_OnIDFAReceived(const std::string& status) {
    m_settings->HandleIDFAResponseReceived(status);
}

}  // namespace core
