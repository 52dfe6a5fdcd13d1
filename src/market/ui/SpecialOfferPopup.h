#pragma once

#include "backend/objects/ProductRecords.h"
#include "core/popups/PopUpBase.h"
#include "market/products/PurchaseResult.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace eng {
class Image;
class Text;
}  // namespace eng
namespace core {
class WebTexture;
}

namespace market {

/// The pop-up that pitches one special offer: its texts, the old and the new price, and a button that buys it.
class SpecialOfferPopup : public core::PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Text> m_titleText, m_subtitleText, m_bodyText, m_offerText, m_offerDescriptorText, m_cbaButtonText;
    eng::Ref<eng::Image> m_mainImage;

    /// Records the showing for the repeat and cool-down rules and fills the texts.
    void Initialise(std::shared_ptr<backend::ProductSpecialOffer> offer, std::shared_ptr<core::WebTexture> texture);
    void OnCTAPressed();
    void ProductPurchased(std::shared_ptr<backend::Product> product, PurchaseResult result);

    const std::shared_ptr<backend::ProductSpecialOffer>& Offer() const { return m_specialOffer; }

private:
    std::shared_ptr<backend::ProductSpecialOffer> m_specialOffer;
    std::shared_ptr<core::WebTexture> m_texture;  // held while shown
};

}  // namespace market
