#pragma once

#include "platform/scene/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace eng {

/// The device's local notification service: channels and reminders scheduled for a time of day.
class LocalNotifications {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 3;  ///< the service's default
        bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
        int lockScreenVisibility = 0;  ///< private
    };
    struct Notification {
        std::string title, text;
        std::string smallIcon, largeIcon;
        int64_t fireTimeEpochMs = 0;
    };

    static void RegisterChannel(const Channel& channel);
    /// The scheduled notification's id; -1 without a service.
    static int Schedule(const Notification& notification, const std::string& channelId);
    static void Cancel(int id);
    static void CancelAll();
    /// The notification that opened the application, if one did.
    static std::optional<Notification> LastOpenedNotification();
    /// A notification arrived while the game runs (raised on the main thread).
    static inline Event<const Notification&> NotificationReceived;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void RegisterChannel(const Channel& channel) = 0;
        virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
        virtual void Cancel(int id) = 0;
        virtual void CancelAll() = 0;
        virtual std::optional<Notification> LastOpenedNotification() = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
