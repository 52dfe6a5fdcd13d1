#pragma once

#include "platform/scene/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

/// One keyboard language installed on the device.
struct InstalledKeyboard {
    std::string languageID;           ///< language tag, "pt-BR"
    std::string languageDisplayName;  ///< the language's own name for itself
};

/// The device as the SDK sees it: language, region, keyboards, the advertising id with the tracking answer,
/// the storage permission. This base answers as a device without native plug-ins would; the plug-in-backed
/// form derives from it.
class DeviceSettings {
public:
    using AdvertisingIdCallback = std::function<void(const std::string& id, bool isTrackingAllowed)>;

    virtual ~DeviceSettings() = default;

    static inline eng::Event<const std::string&> RecievedCountryCodeNetwork;
    static inline eng::Event<const std::string&> RecievedCountryCode;
    static inline eng::Event<bool> IDFAReceived;
    static void SendRecievedCountryCodeNetworkEvent(const std::string& code) { RecievedCountryCodeNetwork.Raise(code); }
    static void SendRecievedCountryCodeEvent(const std::string& code) { RecievedCountryCode.Raise(code); }
    static void SendIDFAReceivedEvent(bool trackingEnabled) { IDFAReceived.Raise(trackingEnabled); }

    virtual const std::vector<InstalledKeyboard>& GetKeyboards();
    /// Calls back at once and returns true when the id is known; otherwise queues the callback.
    virtual bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback);
    /// "en_GB"; absent when the device gives none.
    virtual std::optional<std::string> GetLanguageCode();
    virtual void RequestProductLocale(const std::string& productID);
    virtual void RequestCountryCodeFromNetwork() {}
    virtual void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay) {}
    virtual void RequestIDFA() {}
    virtual void SetAdvertiserTrackingEnabled(bool enabled) {}
    virtual bool IsHardIDFAAvailable() { return false; }
    virtual bool IsSoftIDFAAvailable() { return false; }
    virtual bool HasStoragePermission() { return false; }
    virtual float OSVersionNumberAsFloat() { return 0; }
    virtual std::string ShortOSVersionNumber() { return ""; }
    /// Country code; absent when the device gives none.
    virtual std::optional<std::string> GetRegion() { return std::string(); }
    virtual void HandleIDFAResponseReceived(const std::string& status) {}

    /// Stores the id and answers every queued callback in request order.
    void SetAdvertisingInfo(const std::string& id, bool isTrackingAllowed);

    std::string m_advertisingId;
    bool m_isTrackingAllowed = false;
    std::vector<AdvertisingIdCallback> advertisingIdCallback;

protected:
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

/// Device settings answered by the device's native plug-ins.
class AndroidDeviceSettings : public DeviceSettings {
public:
    static constexpr const char* LOCATION_CLASS = "com.plinthkit.devicesettings.DeviceLocation";
    static constexpr const char* ADVERTISING_ID_CLASS = "com.plinthkit.advertisingid.AdvertisingIdClientInfo";
    static constexpr const char* STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

    const std::vector<InstalledKeyboard>& GetKeyboards() override;
    bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback) override;
    std::optional<std::string> GetLanguageCode() override;
    void RequestProductLocale(const std::string& productID) override;
    void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay) override;
    bool HasStoragePermission() override;
    std::optional<std::string> GetRegion() override;

    /// A native language tag as the SDK writes it: "pt-BR" gives "pt_BR", Chinese gives "zh_Hans" or "zh_Hant".
    static std::string NormaliseLanguageCode(const std::string& code);
};

}  // namespace core
