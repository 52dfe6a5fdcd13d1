/*
 * Offers two subscriptions and buys the one whose button is pressed. OnCreate looks up both
 * products by the client ids in the game settings, keeps them and fills in the prices; the buttons
 * pass their product to Subscribe, whose callback closes the pop-up on success. UI events tell
 * listeners when the pop-up opens and when it is destroyed.
 */
#include "market/ui/SubscriptionFullScreenPopUp.h"

#include "analytics/events/GameSchemas.h"
#include "core/audio/UiSound.h"
#include "core/events/UIEvents.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/Vantrel.h"
#include "platform/app/Application.h"
#include "platform/ui/Text.h"
#include "settings/document/GameSettingsRecord.h"

#include <string>

namespace market {

namespace {
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->SetText(value);
}
}  // namespace

void SubscriptionFullScreenPopUp::OnCreate() {
    PopUpBase::OnCreate();
    CreateSchema("RuRuvude.UI.SubscriptionFullScreenPopUp");
    auto settings = core::CurrentGameSettings();
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    // Without settings or a market both products stay null, and Subscribe then ends before any
    // purchase.
    if (settings && settings->subscriptionSettings && market) {
        const auto& rules = *settings->subscriptionSettings;
        const std::string trial = std::to_string(rules.trialPeriodLength);
        m_productWeekly = market->GetProductWithClientID(rules.subscriptionProductClientIDWeekly);
        m_productMonthly = market->GetProductWithClientID(rules.subscriptionProductClientIDMonthly);
        // Each product is checked alone, so one can show its price while the other is missing. A
        // trial of 7 and a price of "$4.99" fill the text with "7" and "$4.99", in that order.
        if (m_productWeekly)
            SetText(m_priceStringWeekly, core::LocalisedText::Format("SubscriptionPopup.SmallButtonText",
                                                                     {trial, m_productWeekly->localizedPrice}));
        if (m_productMonthly)
            SetText(m_priceStringMonthly,
                    core::LocalisedText::Format("SubscriptionPopup.CostMonth", {m_productMonthly->localizedPrice}));
        SetText(m_tryForFreeForXDays, core::LocalisedText::Format("VIP.Tryforfree", {trial}));
    }
    // Outside the check above, because these texts need neither settings nor market.
    SetText(m_smallPrint, core::LocalisedText::Get("SubscriptionPopup.SmallPrintAndroid"));
    SetText(m_termsAndPrivacyLink, core::LocalisedText::Get("SubscriptionPopup.PrivacyPolicy") + ", " +
                                       core::LocalisedText::Get("SubscriptionPopup.TermsOfUse") + " >");
    // Sent last, when the products and texts are already in place.
    core::UIEvents::SendSubscriptionOpenedEvent();
}

void SubscriptionFullScreenPopUp::OnDestroy() {
    PopUpBase::OnDestroy();
    // Tied to destruction, so it does not depend on a purchase having been made.
    core::UIEvents::SendSubscriptionClosedEvent();
}

void SubscriptionFullScreenPopUp::Subscribe(const std::shared_ptr<backend::Product>& product, const char* closeType) {
    core::UiSound::Play(core::UiSound::BUTTON_POSITIVE);
    // Tested before the close type is set, so a press in airplane mode leaves the schema as it
    // was.
    if (Vantrel::IsInAirplaneMode()) {
        Vantrel::ShowPopUpInfo();
        return;
    }
    if (analytics::PlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(closeType);
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    if (!market || !product) return;
    // A Ref, not this, goes into the callback, because the pop-up may be destroyed before the
    // purchase ends.
    eng::Ref<SubscriptionFullScreenPopUp> self(this);
    market->BuyProduct(product, [self](std::shared_ptr<backend::Product> bought, PurchaseResult result) {
        if (SubscriptionFullScreenPopUp* popup = self.Get()) popup->OnPurchasedSubscription(bought, result);
    });
}

void SubscriptionFullScreenPopUp::OnSubscribeWeeklyPressed() { Subscribe(m_productWeekly, "Subscribe Weekly"); }
void SubscriptionFullScreenPopUp::OnSubscribeMonthlyPressed() { Subscribe(m_productMonthly, "Subscribe Monthly"); }

void SubscriptionFullScreenPopUp::OnPrivacyAndTermsPressed() {
    core::UiSound::Play(core::UiSound::BUTTON_POSITIVE);
    auto settings = core::CurrentGameSettings();
    if (settings && settings->subscriptionSettings)
        eng::Application::OpenURL(settings->subscriptionSettings->privacyAndTermsLink);
}

void SubscriptionFullScreenPopUp::OnPurchasedSubscription(std::shared_ptr<backend::Product>, PurchaseResult result) {
    if (result == PurchaseResult::SUCCESS) Close(true);
}

}  // namespace market
