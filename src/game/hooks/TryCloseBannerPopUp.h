#pragma once

#include "platform/scene/Component.h"

namespace market {
class Product;
}

/// The banner's close button: it sells the no-ads product (or says there is no connection).
class TryCloseBannerPopUp : public eng::Component {
public:
    static constexpr const char* POPUP_TYPE = "no_ads";

    /// Bound to the button.
    void OnTryCloseBanner();
    void SendNoAdsClickedAnalyticsEvent();
    void BuyNoAdsFromBannerCloseButton();
    void NoAdsFinished(int purchaseResult);
};

/// Components that sit in scenes and templates and do nothing.
class MAXBannerBackgroundCtrl : public eng::Component {
public:
    void TryDisableBackground() {}
};
class NoIAPS : public eng::Component {};
class ProjectDebugPageCreator : public eng::Component {};
