#include "core/facade/AttributionAccess.h"

#include "analytics/attribution/AttributionManager.h"

namespace core {

using Access = Zudorova::AttributionAccess;

void Access::SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                               const std::string& productCategory, const std::string& currencyCode) {
    m_manager.SendPurchaseEvent(productId, price, isRestored, quantity, productCategory, currencyCode);
}
void Access::SendLevelAchievedEvent(int32_t level, std::optional<float> score) {
    m_manager.SendLevelAchievedEvent(level, score);
}
void Access::AttributeCrossPromoClick(const std::optional<analytics::CrossPromoAttributionInfo>& info,
                                      std::function<void(bool, const std::string*)> callback) {
    m_manager.AttributeCrossPromoClick(info, std::move(callback));
}
void Access::AttributeCrossPromoImpression(const std::optional<analytics::CrossPromoAttributionInfo>& info) {
    m_manager.AttributeCrossPromoImpression(info);
}

void InitialiseAttributionZudorova(analytics::AttributionManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::AttributionAccess>(manager));
}

}  // namespace core
