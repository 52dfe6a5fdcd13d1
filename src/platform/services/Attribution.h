#pragma once

#include "platform/scene/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

/// The install-attribution service: started once the player may be tracked, it reports in-app events and
/// attributes clicks and impressions of promoted titles. Answers arrive as events on the main thread.
class Attribution {
public:
    using Params = std::map<std::string, std::string>;

    static void Init(const std::string& developerKey, const std::string& appId);
    static void Start();
    static void Stop(bool stopped);
    static void SetCustomerUserId(const std::string& id);
    static void SendEvent(const std::string& name, const Params& values);
    /// Attributes a click and opens the store; `storeLink` gets the link it made, or nothing.
    static void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Params& params,
                                      std::function<void(const std::string* storeLink)> storeLink);
    static void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Params& params);
    /// The service's id of this device; empty before it starts or without a service.
    static std::string GetAttributionId();

    static inline Event<bool> StartResponse;                   ///< the start was accepted
    static inline Event<const std::string&> ConversionData;    ///< JSON text of the install's attribution
    static inline Event<const std::string&> ConversionFailed;  ///< the error text
    /// JSON text of what brought the player into the game this time (the link it was opened from, if any).
    static inline Event<const std::string&> AppOpenAttribution;
    static inline Event<const std::string&> AppOpenAttributionFailed;  ///< the error text

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Init(const std::string& developerKey, const std::string& appId) = 0;
        virtual void Start() = 0;
        virtual void Stop(bool stopped) = 0;
        virtual void SetCustomerUserId(const std::string& id) = 0;
        virtual void SendEvent(const std::string& name, const Params& values) = 0;
        virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Params& params,
                                           std::function<void(const std::string*)> storeLink) = 0;
        virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                  const Params& params) = 0;
        virtual std::string GetAttributionId() = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

/// The mobile analytics service's named events (a handful the game sends besides its own analytics).
class MobileAnalytics {
public:
    static void LogEvent(const std::string& name);

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void LogEvent(const std::string& name) = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
