#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace analytics {
class BaseSchema;
}

namespace core {

/// Reminders that the device shows while the game is not in use. This base declares the operations and
/// does nothing; the service-backed form derives from it.
class LocalPushNotification {
public:
    virtual ~LocalPushNotification() = default;
    virtual void Initialise() { m_notificationId = 0; }
    virtual void DoOnApplicationPause(bool pause) {}
    /// The scheduled reminder's id; -1 when none was scheduled.
    virtual int SendLocalPushNotification(int64_t inMilliseconds, const std::string& title,
                                          const std::string& messageBody, const std::string& cancelKey) {
        return -1;
    }
    virtual void CheckNotificationReceived() {}
    virtual void OnUserRespondedToNotification() {}
    virtual void CancelLocalNotification(const std::string& cancelKey, int cancelID) {}
    virtual void CancelAllLocalNotifications() {}

    int m_notificationId = 0;
    int m_notificationCount = 0;
};

/// Reminders on the device's notification service: one channel, the settings' reminders scheduled when the
/// player leaves and all cancelled on return, received notifications counted.
class AndroidPushNotification : public LocalPushNotification {
public:
    static constexpr const char* CHANNEL_PREFIX = "Pellomar_Notification_";
    static constexpr const char* CHANNEL_NAME = "Pellomar_Notification_Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Pellomar Android Push Notification";
    static constexpr const char* GAME_ICON_SMALL = "game_icon_small";
    static constexpr const char* GAME_ICON_LARGE = "game_icon_large";

    ~AndroidPushNotification() override;
    void Initialise() override;
    void DoOnApplicationPause(bool pause) override;
    int SendLocalPushNotification(int64_t inMilliseconds, const std::string& title, const std::string& messageBody,
                                  const std::string& cancelKey) override;
    void CheckNotificationReceived() override;
    void OnUserRespondedToNotification() override;
    void CancelLocalNotification(const std::string& cancelKey, int cancelID) override;
    void CancelAllLocalNotifications() override;

    std::string ChannelId() const;
    /// Whether the application was opened through a notification at this start.
    bool m_openedFromNotification = false;

private:
    void OnNotificationReceived();
    bool m_subscribed = false;
};

/// Owns the one notification object.
class LocalPushNotificationManager {
public:
    LocalPushNotificationManager() : m_pushSettings(std::make_unique<AndroidPushNotification>()) {}
    LocalPushNotification& Settings() { return *m_pushSettings; }

private:
    std::unique_ptr<LocalPushNotification> m_pushSettings;
};

}  // namespace core
