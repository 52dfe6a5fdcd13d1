/*
 * Gives the game's platform services local answers on a computer. Each class here is a backend for
 * one service: it notes calls in the service log and, where the game expects a reply, gives a
 * fixed one, one from memory or one from the device facts. Some replies come back inside the call,
 * as with reviews and attribution, while the advertising id is posted as a message that an engine
 * system delivers during the frame. InstallServices hands all the backends over and then installs
 * the adverts and the store.
 */
#include "desktop/services/DesktopServices.h"

#include "desktop/services/AdvertStandIn.h"
#include "desktop/services/DesktopStore.h"
#include "desktop/services/ServiceLog.h"
#include "platform/device/DeviceInfo.h"
#include "platform/scene/Engine.h"
#include "platform/services/Attribution.h"
#include "platform/services/CrashReports.h"
#include "platform/services/Haptics.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/LocationRecorder.h"
#include "platform/services/NativePlugins.h"
#include "platform/services/Permissions.h"
#include "platform/services/ReviewFlow.h"

#include <set>
#include <string>

namespace desktop {
namespace {

// Class names are compared as whole strings in CallStatic, so a call with any other name gets an
// empty value.
constexpr const char* kDeviceLocation = "com.plinthkit.devicesettings.DeviceLocation";
constexpr const char* kAdvertisingId = "com.plinthkit.advertisingid.AdvertisingIdClientInfo";
// Used by both the check and the request in CallStatic, so that they speak of the same permission.
constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

/// The desktop has no permission dialog: a request is granted, as a user tapping "allow" would.
class Permissions : public eng::Permissions::Backend {
public:
    // Nothing is granted at the start: a permission reads as refused until the game has requested
    // it once.
    bool IsGranted(std::string_view permission) override { return m_granted.contains(std::string(permission)); }
    void Request(std::string_view permission) override {
        m_granted.insert(std::string(permission));
        ServiceLog::Note("permissions", "request", {{"permission", std::string(permission)}, {"granted", true}});
    }

private:
    // Held in memory only, so grants last as long as this object and are asked for again on the
    // next run.
    std::set<std::string> m_granted;
};

/// A computer has no motor: each pulse is noted instead.
class Haptics : public eng::Haptics::Backend {
public:
    void Pulse(int strength) override { ServiceLog::Note("haptics", "pulse", {{"strength", strength}}); }
};

/// The store's review sheet, as a player who leaves without rating would see it: ready at once, then noted.
class ReviewFlow : public eng::ReviewFlow::Backend {
public:
    void RequestReview(std::function<void(bool)> ready) override {
        ServiceLog::Note("review", "request");
        // Called before RequestReview returns, so the caller must be ready for the answer by then.
        // An empty callback is skipped, as calling it would throw.
        if (ready) ready(true);
    }
    void LaunchReview() override { ServiceLog::Note("review", "launch"); }
};

/// The attribution service as it answers a fresh install: the start is accepted at once, the conversion
/// data says "organic", the opening is answered once as the launcher's (no link: a computer opens the game
/// from its menu, never from a campaign), and a click makes a store link of the promoted title.
class Attribution : public eng::Attribution::Backend {
public:
    void Init(const std::string&, const std::string& appId) override {
        ServiceLog::Note("attribution", "init", {{"appId", appId}});  // the key stays out of the log
    }
    // Raises its three answers inside the call, in this order, so the game has to attach its
    // handlers before it starts the service.
    void Start() override {
        ServiceLog::Note("attribution", "start");
        // Set before the events, so a handler that asks for the attribution id already gets one.
        m_started = true;
        eng::Attribution::StartResponse.Raise(true);
        eng::Attribution::ConversionData.Raise(R"({"af_status": "Organic"})");
        eng::Attribution::AppOpenAttribution.Raise(R"({"link": "", "is_deeplink": "false"})");
    }
    void Stop(bool stopped) override {
        ServiceLog::Note("attribution", "stop", {{"stopped", stopped}});
        // Stop(false) turns the service on again, but without repeating the events that Start
        // raises.
        m_started = !stopped;
    }
    // Only the fact of the call is noted; the id itself is left out of the log.
    void SetCustomerUserId(const std::string&) override { ServiceLog::Note("attribution", "customerUserId"); }
    void SendEvent(const std::string& name, const eng::Attribution::Params& values) override {
        eng::Table fields{{"name", name}};
        // The event's own values are put beside its name, so they appear in the log as fields of
        // the same entry.
        for (const auto& [key, value] : values) fields.Set(key, value);
        ServiceLog::Note("attribution", "event", fields);
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const eng::Attribution::Params&,
                               std::function<void(const std::string*)> storeLink) override {
        ServiceLog::Note("attribution", "click", {{"appId", appId}, {"campaign", campaign}});
        std::string link = "https://store.example.com/apps/details?id=" + appId;
        // The callback gets a pointer to a local string and must copy the link if it wants to keep
        // it after returning.
        if (storeLink) storeLink(&link);
    }
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const eng::Attribution::Params&) override {
        ServiceLog::Note("attribution", "impression", {{"appId", appId}, {"campaign", campaign}});
    }
    // Empty before Start and after Stop(true), so a caller can meet both a missing id and a
    // present one.
    std::string GetAttributionId() override { return m_started ? "desktop-attribution-id" : ""; }

private:
    bool m_started = false;
};

/// The mobile analytics service's named events, noted.
class MobileAnalytics : public eng::MobileAnalytics::Backend {
public:
    void LogEvent(const std::string& name) override { ServiceLog::Note("mobileAnalytics", "event", {{"name", name}}); }
};

/// Answers the device-location, advertising-id and lifecycle plug-ins from the host's device facts.
class NativePlugins : public eng::NativePlugins::Backend {
public:
    // Picks an answer by class and method name. Anything it does not know gets an empty value
    // rather than an error, and the arguments are not looked at.
    eng::Value CallStatic(std::string_view className, std::string_view method, const eng::List& args) override {
        const eng::DeviceInfo& device = eng::DeviceInfo::Current();
        // Noted before the names are matched, so calls that get no real answer show up in the log
        // too.
        ServiceLog::Note("native", "call", {{"class", std::string(className)}, {"method", std::string(method)}});
        if (className == kDeviceLocation) {
            if (method == "GetLanguageCode") return device.language;
            if (method == "GetCountry") return device.region;
            // Always one keyboard, whose language is given below as the device's own.
            if (method == "GetNumKeyboards") return 1;
            if (method == "GetKeyboardLanguage") return device.language;
            // Goes through the platform's permission interface, so the answer follows what was
            // requested there, whether by this plug-in or by the game directly.
            if (method == "CheckWriteExternalPermission")
                return eng::Permissions::HasUserAuthorizedPermission(kStorage);
            if (method == "RequestWriteExternalStoragePermission") {
                eng::Permissions::RequestUserPermission(kStorage);
                return eng::Value();
            }
        }
        if (className == kAdvertisingId && method == "methodName") {
            // The id travels as a message to a named object and method, and the call itself
            // returns an empty value. The text joins the id and the tracking choice with a tilde:
            // an id of "abc" with tracking allowed gives "abc~true".
            eng::NativePlugins::PostMessage("DeviceSettingsManager", "_OnAdvertisingIDReceived",
                                            device.advertisingId + "~" + (device.trackingAllowed ? "true" : "false"));
        }
        return eng::Value();
    }
};

/// Keeps scheduled reminders in memory; nothing is shown on the desktop.
class Notifications : public eng::LocalNotifications::Backend {
    using Channel = eng::LocalNotifications::Channel;
    using Notification = eng::LocalNotifications::Notification;

public:
    void RegisterChannel(const Channel& channel) override {
        ServiceLog::Note("notifications", "registerChannel", {{"id", channel.id}, {"name", channel.name}});
    }
    // Ids count up from 1 and are not reused, even after CancelAll, so an old id cannot cancel a
    // newer reminder. The fire time is noted but nothing acts on it.
    int Schedule(const Notification& n, const std::string& channelId) override {
        int id = m_next++;
        m_pending.insert(id);
        ServiceLog::Note("notifications", "schedule",
                         {{"id", id},
                          {"channel", channelId},
                          {"title", n.title},
                          {"text", n.text},
                          {"fireTime", n.fireTimeEpochMs}});
        return id;
    }
    void Cancel(int id) override {
        // An id that is unknown or already cancelled changes nothing here, though the call is
        // still noted.
        m_pending.erase(id);
        ServiceLog::Note("notifications", "cancel", {{"id", id}});
    }
    void CancelAll() override {
        // Noted before the set is cleared, so that the entry holds the number of reminders
        // dropped.
        ServiceLog::Note("notifications", "cancelAll", {{"pending", int(m_pending.size())}});
        m_pending.clear();
    }
    // As no reminder is ever shown, none can have opened the game.
    std::optional<Notification> LastOpenedNotification() override { return std::nullopt; }

private:
    // Ids scheduled and not cancelled. They stay here past their fire time, so the count that
    // CancelAll notes includes reminders already due.
    std::set<int> m_pending;
    int m_next = 1;
};

// Writes what the game reports to the service log and sends nothing. The string views are copied
// into strings for each entry.
class CrashReports : public eng::CrashReports::Backend {
public:
    // The choice is noted but not applied: the other methods go on noting whatever it is.
    void SetCollectionEnabled(bool enabled) override {
        ServiceLog::Note("crashReports", "setCollectionEnabled", {{"enabled", enabled}});
    }
    void SetUserId(std::string_view id) override {
        ServiceLog::Note("crashReports", "setUserId", {{"id", std::string(id)}});
    }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        ServiceLog::Note("crashReports", "setCustomKey", {{"key", std::string(key)}, {"value", std::string(value)}});
    }
    void Log(std::string_view line) override { ServiceLog::Note("crashReports", "log", {{"line", std::string(line)}}); }
    void RecordException(std::string_view what) override {
        ServiceLog::Note("crashReports", "recordException", {{"what", std::string(what)}});
    }
};

/// Records nothing; notes that it was started, and whether a key was given, never the key.
class LocationRecorder : public eng::LocationRecorder::Backend {
public:
    bool StartRecording(std::string_view apiKey) override {
        ServiceLog::Note("location", "startRecording", {{"keySet", !apiKey.empty()}});
        // Recording is reported as started whether or not a key was given.
        return true;
    }
};

// Delivers the messages posted to the game, such as the advertising id above, once a frame in the
// Completions phase. The game's handler therefore runs at a fixed point of the frame.
class MessagePump : public eng::EngineSystem {
public:
    void OnPhase(eng::FramePhase phase) override {
        if (phase == eng::FramePhase::Completions) eng::NativePlugins::DeliverMessages();
    }
};

}  // namespace

// Needs a running engine, since it adds systems to it. Each backend is handed over as a
// unique_ptr, so nothing here keeps or frees them.
void InstallServices() {
    eng::NativePlugins::SetBackend(std::make_unique<NativePlugins>());
    eng::Permissions::SetBackend(std::make_unique<Permissions>());
    eng::LocalNotifications::SetBackend(std::make_unique<Notifications>());
    eng::CrashReports::SetBackend(std::make_unique<CrashReports>());
    eng::LocationRecorder::SetBackend(std::make_unique<LocationRecorder>());
    eng::Haptics::SetBackend(std::make_unique<Haptics>());
    eng::ReviewFlow::SetBackend(std::make_unique<ReviewFlow>());
    eng::Attribution::SetBackend(std::make_unique<Attribution>());
    eng::MobileAnalytics::SetBackend(std::make_unique<MobileAnalytics>());
    // Added before the advert clock, which InstallAdvertStandIn adds for the same phase.
    eng::Engine::Get().AddSystem<MessagePump>();
    InstallAdvertStandIn();
    InstallStore();
}

}  // namespace desktop
