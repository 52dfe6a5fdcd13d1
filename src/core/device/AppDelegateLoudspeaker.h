#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Event.h"

#include <string>

namespace core {

/// Turns the native plug-in's messages about the application's life (push registration, notifications, an
/// opened link, memory warnings, activity changes) into events. The events are shared by every relay
/// object; a message reaches the first relay object of its name only, so it raises its event once.
class AppDelegateLoudspeaker : public BaseBehaviour {
public:
    static constexpr const char* NATIVE_CLASS = "com.plinthkit.apploudspeaker.Broadcast";

    static inline eng::Event<const std::string&> RegisteredForRemoteNotifications;  ///< the push token
    static inline eng::Event<> FailedToRegisterForRemoteNotifications;
    static inline eng::Event<const std::string&> ReceivedRemoteNotification;  ///< the payload
    static inline eng::Event<> ReceivedLocalNotification;
    static inline eng::Event<const std::string&> OpenURL;
    static inline eng::Event<> ReceivedMemoryWarning;
    static inline eng::Event<> SignificantTimeChange;
    static inline eng::Event<> WillChangeStatusBarFrame;
    static inline eng::Event<> WillChangeStatusBarOrientation;
    static inline eng::Event<> ApplicationDidFinishLaunching;
    static inline eng::Event<> ApplicationDidBecomeActive;
    static inline eng::Event<> ApplicationWillResignActive;
    static inline eng::Event<> ApplicationWillTerminate;
    static inline eng::Event<> ApplicationReadyToRecieveMessages;

    /// Raises the ready event, then asks the native side to start forwarding messages.
    void SetReadyForMessages();
    /// Handles one message by its method name; unknown names are ignored. True when it was one of ours.
    static bool HandleMessage(const std::string& method, const std::string& text);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnNativeMessage(const std::string& object, const std::string& method, const std::string& text);
};

}  // namespace core
