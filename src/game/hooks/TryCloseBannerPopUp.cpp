/*
 * Turns a tap on the banner's close button into an analytics event and then a purchase of the
 * no-ads product. The product is found through the client ID in the market settings, and its
 * absence ends the attempt quietly. The result arrives later through a callback, and success
 * removes the button's object.
 */
#include "game/hooks/TryCloseBannerPopUp.h"

#include "analytics/events/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/MarketAccess.h"
#include "platform/net/Http.h"
#include "platform/scene/Object.h"
#include "settings/document/GameSettingsRecord.h"

void TryCloseBannerPopUp::OnTryCloseBanner() {
    if (!eng::Http::IsReachable()) {
        if (auto* core = core::Zudorova::Core()) core->ShowPopUpInfo();
        return;
    }
    // Sent before the product is looked up, so a tap counts even when there turns out to be
    // nothing to buy.
    SendNoAdsClickedAnalyticsEvent();
    BuyNoAdsFromBannerCloseButton();
}

void TryCloseBannerPopUp::SendNoAdsClickedAnalyticsEvent() {
    auto* analytics = core::Zudorova::Analytics();
    if (!analytics) return;
    auto event = std::make_unique<analytics::PlayerPopupSchema>(POPUP_TYPE);
    event->SetAppActionID("TryCloseBannerPopUp");
    // The event is opened and closed at once; the key makes sure that this one is closed and not
    // another pop-up event.
    const int32_t key = analytics->AddEventWithKey(std::move(event));
    analytics->CloseEventWithKey<analytics::PlayerPopupSchema>(key);
}

void TryCloseBannerPopUp::BuyNoAdsFromBannerCloseButton() {
    auto document = core::CurrentGameSettings();
    if (!document || !document->marketSettings || document->marketSettings->noAdsCloseBannerClientID.empty()) return;
    auto* market = core::Zudorova::Market();
    if (!market) return;
    std::shared_ptr<backend::Product> product =
        market->GetProductWithClientID(document->marketSettings->noAdsCloseBannerClientID);
    if (!product) return;
    // The purchase may end after the button has gone (a scene change, the no-ads switch): it answers a handle.
    eng::Ref<TryCloseBannerPopUp> self(this);
    market->BuyProduct(std::move(product), [self](std::shared_ptr<backend::Product> bought, market::PurchaseResult r) {
        // The handle is empty once the button is gone, and the result is then ignored here.
        if (TryCloseBannerPopUp* button = self.Get()) button->NoAdsFinished(std::move(bought), r);
    });
}

void TryCloseBannerPopUp::NoAdsFinished(std::shared_ptr<backend::Product>, market::PurchaseResult result) {
    if (result == market::PurchaseResult::SUCCESS) eng::Object::Destroy(Owner());
}
