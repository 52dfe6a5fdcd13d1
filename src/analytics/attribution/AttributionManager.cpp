/*
 * Forwards purchases, levels and cross-promotion calls to a single provider, which exists only
 * once Initialise has run. Before that a click still gets an answer, while the other calls have no
 * effect. FirebaseAdsTracker stands apart: it keeps its own stored count and uses no provider.
 */
#include "analytics/attribution/AttributionManager.h"

#include "analytics/attribution/AppsFlyerProvider.h"
#include "core/facade/Vantrel.h"
#include "platform/services/Attribution.h"

namespace analytics {

AttributionManager::AttributionManager() = default;
AttributionManager::~AttributionManager() = default;

void AttributionManager::Initialise() {
    m_providerBase = std::make_unique<AppsFlyerProvider>();
    m_providerBase->Initialise();
}

void AttributionManager::DoOnApplicationPause(bool paused) {
    if (m_providerBase) m_providerBase->DoOnApplicationPause(paused);
}

void AttributionManager::SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                                           const std::string& productCategory, const std::string& currencyCode) {
    if (m_providerBase) {
        m_providerBase->SendPurchaseEvent(productId, price, isRestored, quantity, productCategory, currencyCode);
    }
}

void AttributionManager::SendLevelAchievedEvent(int32_t level, std::optional<float> score) {
    if (m_providerBase) m_providerBase->SendLevelAchievedEvent(level, score);
}

void AttributionManager::AttributeCrossPromoClick(const std::optional<CrossPromoAttributionInfo>& info,
                                                  ClickAttributionCallback callback) {
    // With no provider the callback is answered here, with failure and no link, just as
    // ProviderBase does by default, so a caller is not left waiting. An empty callback is skipped,
    // since calling it would throw.
    if (m_providerBase) {
        m_providerBase->AttributeCrossPromoClick(info, std::move(callback));
    } else if (callback) {
        callback(false, nullptr);
    }
}

void AttributionManager::AttributeCrossPromoImpression(const std::optional<CrossPromoAttributionInfo>& info) {
    if (m_providerBase) m_providerBase->AttributeCrossPromoImpression(info);
}

void FirebaseAdsTracker::FirebaseAdWatchedEvent() {
    // The count includes this advert: a stored 4 becomes 5 and logs ads_watched_5, while a stored
    // 5 becomes 6 and logs nothing.
    int32_t count = Vantrel::GetInt(COUNT_KEY, 0) + 1;
    if (count % 5 == 0) eng::MobileAnalytics::LogEvent("ads_watched_" + std::to_string(count));
    Vantrel::SetInt(COUNT_KEY, count);
}

}  // namespace analytics
