#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"
#include "core/facade/Zudorova.h"

#include <functional>
#include <optional>
#include <string>

namespace analytics {
class AttributionManager;
}

namespace core {

/// Install attribution: purchases and levels for the attribution service, and promoted titles' clicks and
/// impressions.
class Zudorova::AttributionAccess {
public:
    explicit AttributionAccess(analytics::AttributionManager& manager) : m_manager(manager) {}

    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                           const std::string& productCategory, const std::string& currencyCode);
    void SendLevelAchievedEvent(int32_t level, std::optional<float> score);
    /// `callback` gets (success, the store link or null), once.
    void AttributeCrossPromoClick(const std::optional<analytics::CrossPromoAttributionInfo>& info,
                                  std::function<void(bool, const std::string*)> callback);
    void AttributeCrossPromoImpression(const std::optional<analytics::CrossPromoAttributionInfo>& info);

private:
    analytics::AttributionManager& m_manager;
};

/// Registers the attribution access (first registration wins).
void InitialiseAttributionZudorova(analytics::AttributionManager& manager);

}  // namespace core
