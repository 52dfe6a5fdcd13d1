#pragma once

#include "analytics/events/BaseSchema.h"
#include "platform/data/Value.h"
#include "platform/scene/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace settings {
struct FirehoseSettings;
}

namespace analytics {

/// The upload settings of the current remote settings document, or null before there are any.
std::shared_ptr<settings::FirehoseSettings> CurrentFirehoseSettings();

/// Somewhere events go: an uploader, a debugging listener.
class BaseProvider {
public:
    virtual ~BaseProvider() = default;
    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void LogEventInternal(BaseSchema& event) = 0;
    virtual void ProductPurchasedInternal(float price, const std::string& currencyCode, const std::string& productCode,
                                          const std::string& transactionID, const std::string& receipt) {}
    virtual void AppSuspendHasBegun(bool suspended) {}

    void LogEvent(BaseSchema& event) { LogEventInternal(event); }
};

/// Events kept in save data (by earlier builds, or while no provider was there), drained into the next upload.
class AnalyticProviderLocalStorage {
public:
    void Initialise();
    /// The stored events that decode as non-empty tables; with `clear` the store counts none afterwards.
    std::vector<eng::Table> GetAllEventsFromStorage(bool clear);
    /// Keeps an event that no provider could take, for the next upload to drain.
    void StoreEvent(const eng::Table& event);

private:
    int32_t m_numPages = 0;
};

/// Gathers events in memory and posts them in batches through the backend queue to the collection endpoint.
/// Only the live environment uploads; elsewhere batches are dropped at each flush.
class FirehoseProvider : public BaseProvider {
public:
    FirehoseProvider();
    void LogEventInternal(BaseSchema& event) override;
    void FlushSession() override { FlushCache(); }
    void AppSuspendHasBegun(bool suspended) override { m_suspendHasBegun = suspended; }

    /// Where batches go while the settings name no endpoint: the test backend's collector.
    static constexpr const char* QA_API_END_POINT = "https://uat.test:743/analytics/collect";
    size_t CachedCount() const { return m_eventCache.size(); }

private:
    void FlushCache();
    void SendEventsToHTTP();

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<eng::Table> m_eventCache;
    bool m_suspendHasBegun = false;
};

/// Offers every event to debugging listeners.
class DebugProvider : public BaseProvider {
public:
    static inline eng::Event<const eng::Table&> DebugAnalyticSent;
    void LogEventInternal(BaseSchema& event) override;
};

}  // namespace analytics
