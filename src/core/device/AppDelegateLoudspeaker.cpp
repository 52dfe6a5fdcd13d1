/*
 * Receives the native plug-in's messages and raises the matching static event for each. Every
 * relay object subscribes to the engine's message event on creation and unsubscribes on
 * destruction. An incoming message is first checked against the object's name, then looked up by
 * method name in two tables, one for events that carry text and one for events that don't.
 */
#include "core/device/AppDelegateLoudspeaker.h"

#include "platform/scene/Engine.h"
#include "platform/services/NativePlugins.h"

#include <string_view>

namespace core {
namespace {

using Relay = AppDelegateLoudspeaker;

// Two row types are needed because an event with a text argument and one without are different
// types. The pointers refer to static events, so they stay valid for the whole run.
struct TextMessage {
    std::string_view name;
    eng::Event<const std::string&>* event;
};
struct PlainMessage {
    std::string_view name;
    eng::Event<>* event;
};

const TextMessage kTextMessages[] = {
    {"_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification", &Relay::RegisteredForRemoteNotifications},
    {"_BroadcastUIApplicationDidReceiveRemoteNotificationNotification", &Relay::ReceivedRemoteNotification},
    {"_BroadcastUIApplicationDidOpenURL", &Relay::OpenURL},
};
// Text sent with these messages is dropped, as their events take no argument. To pass it on, a
// message has to move to the table above and its event has to change type.
const PlainMessage kPlainMessages[] = {
    {"_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification",
     &Relay::FailedToRegisterForRemoteNotifications},
    {"_BroadcastUIApplicationDidReceiveLocalNotificationNotification", &Relay::ReceivedLocalNotification},
    {"_BroadcastUIApplicationDidReceiveMemoryWarningNotification", &Relay::ReceivedMemoryWarning},
    {"_BroadcastUIApplicationSignificantTimeChangeNotification", &Relay::SignificantTimeChange},
    {"_BroadcastUIApplicationWillChangeStatusBarFrameNotification", &Relay::WillChangeStatusBarFrame},
    {"_BroadcastUIApplicationWillChangeStatusBarOrientationNotification", &Relay::WillChangeStatusBarOrientation},
    {"_BroadcastUIApplicationDidFinishLaunchingNotification", &Relay::ApplicationDidFinishLaunching},
    {"_BroadcastUIApplicationDidBecomeActiveNotification", &Relay::ApplicationDidBecomeActive},
    {"_BroadcastUIApplicationWillResignActiveNotification", &Relay::ApplicationWillResignActive},
    {"_BroadcastUIApplicationWillTerminateNotification", &Relay::ApplicationWillTerminate},
};

}  // namespace

void AppDelegateLoudspeaker::SetReadyForMessages() {
    // Nothing remembers an earlier call, so calling this again raises the event and asks for the
    // start once more.
    ApplicationReadyToRecieveMessages.Raise();
    eng::NativePlugins::CallStatic(NATIVE_CLASS, "Start");
}

// Names must match in full, including the leading underscore and the case. Being static, this does
// not check the target object; OnNativeMessage does that before calling it.
bool AppDelegateLoudspeaker::HandleMessage(const std::string& method, const std::string& text) {
    for (const auto& m : kTextMessages) {
        if (m.name != method) continue;
        m.event->Raise(text);
        return true;
    }
    for (const auto& m : kPlainMessages) {
        if (m.name != method) continue;
        m.event->Raise();
        return true;
    }
    return false;
}

void AppDelegateLoudspeaker::OnCreate() {
    eng::NativePlugins::MessageReceived.Add(this, &AppDelegateLoudspeaker::OnNativeMessage);
}

void AppDelegateLoudspeaker::OnDestroy() {
    // Pairs with the Add in OnCreate; without it the event would keep a handler bound to a
    // destroyed object.
    eng::NativePlugins::MessageReceived.Remove(this, &AppDelegateLoudspeaker::OnNativeMessage);
    BaseBehaviour::OnDestroy();
}

// With two relays of the same name, both handlers see the message, but FindObject returns just one
// of them, so the other stops at the check and the static event is not raised twice.
void AppDelegateLoudspeaker::OnNativeMessage(const std::string& object, const std::string& method,
                                             const std::string& text) {
    // The engine delivers a message by object name to the first object of that name.
    if (object != Owner().Name() || eng::Engine::Get().FindObject(object) != &Owner()) return;
    HandleMessage(method, text);
}

}  // namespace core
