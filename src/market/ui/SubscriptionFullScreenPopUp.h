/*
 * Declares a pop-up whose two purchase buttons share the private Subscribe, each with its own
 * product and close type. The outcome returns through OnPurchasedSubscription.
 */
#pragma once

#include "backend/objects/ProductRecords.h"
#include "core/popups/PopUpBase.h"
#include "market/products/PurchaseResult.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace eng {
class Text;
}

namespace market {

/// The full-screen pop-up that sells the weekly and the monthly subscription at their store prices.
class SubscriptionFullScreenPopUp : public core::PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Text> m_priceStringWeekly, m_priceStringMonthly, m_smallPrint;
    eng::Ref<eng::Text> m_termsAndPrivacyLink, m_tryForFreeForXDays;  ///< optional

    void OnSubscribeWeeklyPressed();
    void OnSubscribeMonthlyPressed();
    void OnPrivacyAndTermsPressed();
    void OnPurchasedSubscription(std::shared_ptr<backend::Product> product, PurchaseResult result);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Subscribe(const std::shared_ptr<backend::Product>& product, const char* closeType);

    // Filled in OnCreate and read by the buttons; either may be null, and its button then starts
    // no purchase.
    std::shared_ptr<backend::Product> m_productWeekly, m_productMonthly;
};

}  // namespace market
