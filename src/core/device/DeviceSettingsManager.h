#pragma once

#include "core/device/DeviceSettings.h"
#include "core/singletons/BaseBehaviour.h"

#include <memory>
#include <string>

namespace core {

/// Owns the device settings and receives the native plug-ins' answers, which arrive as messages to its
/// scene object ("DeviceSettingsManager").
class DeviceSettingsManager : public BaseBehaviour {
public:
    DeviceSettingsManager() : m_settings(std::make_unique<AndroidDeviceSettings>()) {}

    DeviceSettings& Settings() { return *m_settings; }

    /// "id~true": the advertising id and the tracking answer. A message without "~", or with an answer that
    /// is neither true nor false, is ignored.
    void _OnAdvertisingIDReceived(const std::string& result);
    void _OnProductLocaleFetched(const std::string& countryCode);
    void _OnIDFAReceived(const std::string& status);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnNativeMessage(const std::string& object, const std::string& method, const std::string& text);

    std::unique_ptr<DeviceSettings> m_settings;
};

}  // namespace core
