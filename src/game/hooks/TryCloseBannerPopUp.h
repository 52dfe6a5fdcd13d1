#pragma once

#include "market/products/PurchaseResult.h"
#include "platform/scene/Component.h"

#include <memory>

/// The banner's close button: it sells the no-ads product (or says there is no connection).
class TryCloseBannerPopUp : public eng::Component {
public:
    static constexpr const char* POPUP_TYPE = "no_ads";

    /// Bound to the button.
    void OnTryCloseBanner();
    void SendNoAdsClickedAnalyticsEvent();
    void BuyNoAdsFromBannerCloseButton();
    /// Only a bought product takes the button away; a failed or cancelled purchase leaves it for another try.
    void NoAdsFinished(std::shared_ptr<backend::Product> product, market::PurchaseResult result);
};

/// Components that sit in scenes and templates and do nothing.
class MAXBannerBackgroundCtrl : public eng::Component {
public:
    void TryDisableBackground() {}
};
class NoIAPS : public eng::Component {};
class ProjectDebugPageCreator : public eng::Component {};
