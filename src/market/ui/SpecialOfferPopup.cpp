/*
 * Fills the pop-up from one special offer and sells the offer's product. Initialise first records
 * the showing, then sets the texts, prices and picture, and keeps the offer, which OnCTAPressed
 * needs before it can buy anything. The purchase outcome comes back through a callback into
 * ProductPurchased, which closes the pop-up on success.
 */
#include "market/ui/SpecialOfferPopup.h"

#include "analytics/events/GameSchemas.h"
#include "core/audio/UiSound.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/Vantrel.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "core/web/WebImage.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace market {

namespace {
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->SetText(value);
}

// An offer's words may name texts of the language files, so that one offer speaks every player's language; words
// that name none are shown as the backend wrote them.
std::string Words(const std::string& text) {
    return text.empty() ? text : core::LocalisedText::Find(text).value_or(text);
}
void Hide(const eng::Ref<eng::Text>& text) {
    if (eng::Text* t = text.Get()) t->Owner().SetActive(false);
}
}  // namespace

void SpecialOfferPopup::Initialise(std::shared_ptr<backend::ProductSpecialOffer> offer,
                                   std::shared_ptr<core::WebTexture> texture) {
    // A null offer changes nothing: no showing is recorded and the button has nothing to buy.
    if (!offer) return;
    const int64_t now = core::TimeUtils::GetEpochTimeMills();
    const std::string& id = offer->objectID;
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    core::UseStatsManager* stats = access ? access->GetUseStats() : nullptr;
    Vantrel::SetLong("last_offer_time", now);
    // Reads the earlier count, with 0 as the fallback, and writes back one more: 2 becomes 3. The
    // id keeps this apart from "last_offer_time", which is written without one.
    Vantrel::SetInt("repeat_shown_count", Vantrel::GetInt("repeat_shown_count", 0, id) + 1, id);
    Vantrel::SetLong("repeat_cooldown_last_shown_time", now, id);
    Vantrel::SetInt("repeat_cooldown_boots_at_last_shown", stats ? stats->GetNumberOfBoots() : 0, id);
    Vantrel::SetInt("repeat_cooldown_sessions_at_last_shown", stats ? stats->GetNumberOfSessions() : 0, id);

    CreateSchema("RuRuvude.UI.SpecialOfferPopup");
    m_specialOffer = offer;
    SetText(m_titleText, Words(offer->title));
    SetText(m_subtitleText, Words(offer->subtitle));
    SetText(m_bodyText, Words(offer->body));

    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    // Without an old product there is no former price to compare with, so both labels go.
    if (offer->oldProductCode.empty()) {
        Hide(m_offerText);
        Hide(m_offerDescriptorText);
    } else if (auto old = market ? market->GetProductWithCode(offer->oldProductCode) : nullptr) {
        SetText(m_offerText, old->localizedPrice);
        SetText(m_offerDescriptorText, Words(offer->previousPricingDescriptor));
    }
    // Descriptor and store price are joined by a space: "Now" and "$1.99" give "Now $1.99".
    if (auto product = market ? market->GetProductWithCode(offer->productCode) : nullptr)
        SetText(m_cbaButtonText, Words(offer->currentPricingDescriptor) + " " + product->localizedPrice);
    if (texture) {
        if (eng::Image* image = m_mainImage.Get()) {
            image->m_sprite = eng::Sprite::Of(texture->Id());
            image->m_color = eng::Color{1, 1, 1, 1};  // a picture shows in its own colours
        }
        // Moved only after its id has been read above, since the move empties the parameter.
        m_texture = std::move(texture);
    }
}

void SpecialOfferPopup::OnCTAPressed() {
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    if (analytics::PlayerPopupSchema* schema = GetSchema()) schema->SetCloseType("Purchase");
    if (Vantrel::IsInAirplaneMode()) {
        Vantrel::ShowPopUpInfo();
        return;
    }
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    if (!market || !m_specialOffer) return;
    // The purchase may end after the pop-up is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    eng::Ref<SpecialOfferPopup> self(this);
    market->BuyProduct(market->GetProductWithCode(m_specialOffer->productCode),
                       [self](std::shared_ptr<backend::Product> product, PurchaseResult result) {
                           if (SpecialOfferPopup* popup = self.Get()) popup->ProductPurchased(product, result);
                       });
}

void SpecialOfferPopup::ProductPurchased(std::shared_ptr<backend::Product>, PurchaseResult result) {
    // Other outcomes leave the pop-up open, so the player can press again.
    if (result == PurchaseResult::SUCCESS) Close(true);
}

}  // namespace market
