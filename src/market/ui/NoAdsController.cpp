/*
 * Compares ownership of a no-ads product with the authored flag to switch the owner object on or
 * off. The check runs on the first frame and again on three market events, whose handlers
 * OnDestroy removes.
 */
#include "market/ui/NoAdsController.h"

#include "core/facade/MarketAccess.h"
#include "market/MarketEvents.h"
#include "platform/scene/Object.h"

namespace market {

void NoAdsController::OnFirstFrame() {
    CheckVisibility();
    if (m_listening) return;
    m_listening = true;
    for (auto* event :
         {&MarketEvents::ProductsFetched, &MarketEvents::InventoryFetched, &MarketEvents::ProductPurchased})
        event->Add(this, &NoAdsController::HandleMarketUpdated);
}

void NoAdsController::OnDestroy() {
    for (auto* event :
         {&MarketEvents::ProductsFetched, &MarketEvents::InventoryFetched, &MarketEvents::ProductPurchased})
        event->Remove(this, &NoAdsController::HandleMarketUpdated);
}

void NoAdsController::HandleMarketUpdated() { CheckVisibility(); }

void NoAdsController::CheckVisibility() {
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    // With no market the player counts as a non-owner.
    const bool owned = market && market->HasPurchasedNoAds();
    Owner().SetActive(owned == m_enableOnPurchase);
}

}  // namespace market
