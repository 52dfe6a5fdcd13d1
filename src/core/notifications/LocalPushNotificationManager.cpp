/*
 * Schedules the reminders listed in the game settings when the application pauses and cancels them
 * when it resumes. Initialise prepares this: it registers the channel, clears reminders left from
 * an earlier run, subscribes to received notifications and checks whether one opened the
 * application. The received count is kept in the saved data, so it carries on across starts.
 */
#include "core/notifications/LocalPushNotificationManager.h"

#include "core/facade/AnalyticsEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/utils/TimeUtils.h"
#include "platform/services/LocalNotifications.h"
#include "settings/document/GameSettingsRecord.h"

namespace core {

AndroidPushNotification::~AndroidPushNotification() {
    // The subscribed callback captures this object, so it must not outlive it.
    if (m_subscribed) eng::LocalNotifications::NotificationReceived.RemoveKey(this);
}

std::string AndroidPushNotification::ChannelId() const { return CHANNEL_PREFIX + std::to_string(m_notificationId); }

void AndroidPushNotification::Initialise() {
    // Reset and then raised to 1, so a repeated Initialise gives the same channel id,
    // "Pellomar_Notification_1", instead of a new channel each time. Scheduling builds its channel
    // id from the same number, so it must not change between the two.
    m_notificationId = 0;
    auto* core = Zudorova::Core();
    m_notificationCount = core ? core->GetInt("PUSH_NOTIFICATION_COUNT", 0) : 0;
    ++m_notificationId;
    eng::LocalNotifications::Channel channel;
    channel.id = ChannelId();
    channel.name = CHANNEL_NAME;
    channel.description = CHANNEL_DESCRIPTION;
    eng::LocalNotifications::RegisterChannel(channel);
    CancelAllLocalNotifications();
    CheckNotificationReceived();
    OnUserRespondedToNotification();
}

void AndroidPushNotification::CheckNotificationReceived() {
    // A second subscription would count each received notification twice.
    if (m_subscribed) return;
    m_subscribed = true;
    eng::LocalNotifications::NotificationReceived.Add(
        this, [this](const eng::LocalNotifications::Notification&) { OnNotificationReceived(); });
}

void AndroidPushNotification::OnNotificationReceived() {
    ++m_notificationCount;
    if (auto* core = Zudorova::Core()) core->SetInt("PUSH_NOTIFICATION_COUNT", m_notificationCount);
}

void AndroidPushNotification::OnUserRespondedToNotification() {
    m_openedFromNotification = eng::LocalNotifications::LastOpenedNotification().has_value();
    if (m_openedFromNotification) AnalyticsEvents::SendPushSessionStarted();
}

void AndroidPushNotification::DoOnApplicationPause(bool pause) {
    if (!pause) {
        CancelAllLocalNotifications();
        return;
    }
    auto document = CurrentGameSettings();
    if (!document || !document->pushNotificationInfos) return;
    for (const auto& info : *document->pushNotificationInfos) {
        // Null entries in the list are skipped; the rest are still scheduled.
        if (!info) continue;
        SendLocalPushNotification(info->timeInMilliSeconds, LocalisedText::Get(info->title),
                                  LocalisedText::Get(info->message), "");
    }
}

int AndroidPushNotification::SendLocalPushNotification(int64_t inMilliseconds, const std::string& title,
                                                       const std::string& messageBody, const std::string&) {
    eng::LocalNotifications::Notification notification;
    notification.title = title;
    notification.text = messageBody;
    notification.smallIcon = GAME_ICON_SMALL;
    notification.largeIcon = GAME_ICON_LARGE;
    // The service takes an absolute time: a delay of 60000 ms asked for at 1000000 gives 1060000.
    notification.fireTimeEpochMs = TimeUtils::GetEpochTimeMills() + inMilliseconds;
    return eng::LocalNotifications::Schedule(notification, ChannelId());
}

// The key is ignored; cancelID must be the id that SendLocalPushNotification returned.
void AndroidPushNotification::CancelLocalNotification(const std::string&, int cancelID) {
    eng::LocalNotifications::Cancel(cancelID);
}

void AndroidPushNotification::CancelAllLocalNotifications() { eng::LocalNotifications::CancelAll(); }

}  // namespace core
