#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace analytics {

/// Tells the install-attribution service what the player does, and attributes promoted titles.
using ClickAttributionCallback = std::function<void(bool success, const std::string* link)>;

/// One attribution service; the base does nothing and answers a click with (false, none).
class ProviderBase {
public:
    virtual ~ProviderBase() = default;
    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool paused) {}
    virtual void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                                   const std::string& productCategory, const std::string& currencyCode) {}
    virtual void SendLevelAchievedEvent(int32_t level, std::optional<float> score) {}
    virtual void AttributeCrossPromoClick(const std::optional<CrossPromoAttributionInfo>& info,
                                          ClickAttributionCallback callback) {
        if (callback) callback(false, nullptr);
    }
    virtual void AttributeCrossPromoImpression(const std::optional<CrossPromoAttributionInfo>& info) {}
};

/// Owns the attribution provider; every call does nothing before it exists.
class AttributionManager {
public:
    AttributionManager();
    ~AttributionManager();

    void Initialise();
    void DoOnApplicationPause(bool paused);
    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                           const std::string& productCategory, const std::string& currencyCode);
    void SendLevelAchievedEvent(int32_t level, std::optional<float> score);
    void AttributeCrossPromoClick(const std::optional<CrossPromoAttributionInfo>& info,
                                  ClickAttributionCallback callback);
    void AttributeCrossPromoImpression(const std::optional<CrossPromoAttributionInfo>& info);
    ProviderBase* Provider() const { return m_providerBase.get(); }

private:
    std::unique_ptr<ProviderBase> m_providerBase;
};

/// Counts watched adverts and tells the mobile analytics service of every fifth.
class FirebaseAdsTracker {
public:
    static constexpr const char* COUNT_KEY = "custom_firebase_ad";
    static void FirebaseAdWatchedEvent();
};

}  // namespace analytics
