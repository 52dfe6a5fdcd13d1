#pragma once

#include "core/facade/Zudorova.h"
#include "core/save/SaveDataManager.h"
#include "core/web/WebResourcesManager.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Canvas;
}

namespace core {

class UseStatsManager;
class DeviceSettingsManager;
class LocalPushNotificationManager;
class CoreUI;
class NetworkSettingsManager;
class VxInputController;
class VxIDFAManager;
class VantrelCanvas;

/// The core's access: save values, use statistics, device facts, local reminders, the core canvas and the
/// information pop-up, advertising tracking, the connection check, touch input and cached web resources.
/// Save values take (key name, value or default, sub-key); the sub-key is appended to the key name.
class Zudorova::CoreAccess {
public:
    struct Managers {
        SaveDataManager* saveData = nullptr;
        UseStatsManager* useStats = nullptr;
        DeviceSettingsManager* deviceSettings = nullptr;
        LocalPushNotificationManager* localPush = nullptr;
        CoreUI* coreUI = nullptr;
        NetworkSettingsManager* networkSettings = nullptr;
        WebResourcesManager* webResources = nullptr;
        VxInputController* input = nullptr;  ///< absent without an input plug-in
        VxIDFAManager* idfa = nullptr;
    };
    explicit CoreAccess(const Managers& managers);

    int32_t GetInt(std::string_view key, int32_t fallback = 0, std::string_view subKey = {}) const;
    void SetInt(std::string_view key, int32_t value, std::string_view subKey = {});
    int64_t GetLong(std::string_view key, int64_t fallback = 0, std::string_view subKey = {}) const;
    void SetLong(std::string_view key, int64_t value, std::string_view subKey = {});
    float GetFloat(std::string_view key, float fallback = 0, std::string_view subKey = {}) const;
    void SetFloat(std::string_view key, float value, std::string_view subKey = {});
    bool GetBool(std::string_view key, bool fallback = false, std::string_view subKey = {}) const;
    void SetBool(std::string_view key, bool value, std::string_view subKey = {});
    std::string GetString(std::string_view key, std::string_view fallback = {}, std::string_view subKey = {}) const;
    void SetString(std::string_view key, std::string_view value, std::string_view subKey = {});
    template <class T>
    std::vector<T> GetList(std::string_view key, std::string_view subKey = {}) const {
        return m_saveDataManager ? m_saveDataManager->GetList<T>(key, subKey) : std::vector<T>();
    }
    template <class T>
    void SetList(std::string_view key, std::string_view subKey, const std::vector<T>& list) {
        if (m_saveDataManager) m_saveDataManager->SetList(key, subKey, list);
    }
    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view key, std::string_view subKey = {}) const {
        return m_saveDataManager ? m_saveDataManager->GetDictionary<K, V>(key, subKey) : std::map<K, V>();
    }
    template <class K, class V>
    void SetDictionary(std::string_view key, std::string_view subKey, const std::map<K, V>& dictionary) {
        if (m_saveDataManager) m_saveDataManager->SetDictionary(key, subKey, dictionary);
    }
    void DeleteKey(std::string_view key, std::string_view subKey = {});
    /// Writes the changed buckets now.
    void SaveBucketData();

    UseStatsManager* GetUseStats() const { return m_useStatsManager; }

    // Device facts; absent without device settings or when the device gives none.
    std::optional<std::string> DeviceGetLanguageCode() const;
    std::optional<std::string> DeviceGetRegion() const;
    /// Schedules a local reminder; nothing without the local push manager.
    void CreateLocalPushNotification(int64_t inMilliseconds, const std::string& title, const std::string& body,
                                     const std::string& cancelKey);
    /// The information pop-up; without a body text it keeps its own (no-connection) text.
    void ShowPopUpInfo(std::function<void()> closed = {}, const std::optional<std::string>& bodyText = {});
    /// The canvas under which pop-ups are placed; null before the core UI exists.
    eng::Canvas* GetCanvas() const;
    void SetCanvas(eng::Canvas* canvas);
    void SetCanvasDontDestroy();

    // Advertising tracking (inert on this platform: prompts finish at once).
    void TryShowIDFAPopUp(const std::function<void()>& finished);
    void TryShowIDFASoftPopUp(const std::function<void()>& finished);
    void TryShowIDFAHardPopUp(const std::function<void()>& finished);
    void TryShowIDFAUsingTimeBomb(const std::function<void()>& finished);
    bool IsIDFAHardPopUpAvailable() const;
    bool IsIDFASoftPopUpAvailable() const;
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;

    /// True when play may go on; otherwise the force-connection pop-up shows and `closed` runs when it closes.
    bool CheckForConnectionToPlay(std::function<void()> closed = {});
    bool IsAirplaneMode() const;

    /// The input controller's finger queries; false without one.
    bool GetMouseButtonDown(int finger) const;
    bool GetMouseButtonUp(int finger) const;
    bool GetMouseButton(int finger) const;

    /// Cached files of the content host; nothing (false, absent) without the web-resource manager.
    void CacheResource(const std::string& url, const std::string& resourceId, WebResourcesManager::IDelegate* delegate);
    std::optional<std::string> GetCachedResource(const std::string& url);
    bool IsResourceCached(const std::string& url);

    SaveDataManager* m_saveDataManager;
    UseStatsManager* m_useStatsManager;
    DeviceSettingsManager* m_deviceSettingsManager;
    LocalPushNotificationManager* m_localPushNotificationManager;
    CoreUI* m_coreUI;
    NetworkSettingsManager* m_networkSettingsManager;
    WebResourcesManager* m_webResourcesManager;
    VxInputController* m_inputController;
    VxIDFAManager* m_idfaManager;
};

/// Registers the core access (first registration wins).
void InitialiseCoreZudorova(const Zudorova::CoreAccess::Managers& managers);

}  // namespace core
