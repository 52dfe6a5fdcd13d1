/*
 * Holds the current offers and their downloaded pictures, and opens a pop-up for the first offer
 * that passes the rules at a given location. A new offer list starts the picture downloads, and
 * the textures arrive later through callbacks, keyed by the offer's object ID. A show request
 * checks the pop-up state and template first, then scans the offers, then hands the chosen offer
 * and its texture to the pop-up. Ownership answers come from the product and inventory managers,
 * so Initialise has to run before they can count. The stored repeat and cool-down values are read
 * here but not written.
 */
#include "market/offers/SpecialOfferManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "core/popups/PopUpBase.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "core/web/WebImage.h"
#include "market/inventory/InventoryItemManager.h"
#include "market/products/ProductManager.h"
#include "market/ui/SpecialOfferPopup.h"
#include "platform/device/DeviceConfig.h"

#include <algorithm>

namespace market {

// The success callback captures a raw this, so requests under this key are cancelled before the
// texture map is destroyed.
SpecialOfferManager::~SpecialOfferManager() { core::WebImage::CancelRequest(kCancelKey); }

void SpecialOfferManager::Initialise(ProductManager* products, MarketManager::IDelegate* delegate,
                                     InventoryItemManager* inventory) {
    m_productManager = products;
    m_delegate = delegate;
    m_inventoryItemManager = inventory;
}

// An empty result means no content host is configured, and LoadImage takes that as the signal to
// send no request.
std::string SpecialOfferManager::ImageBaseAddress() {
    const auto& hosts = eng::DeviceConfig::Current().hosts;
    return hosts && !hosts->content.empty() ? "https://" + hosts->content + "/" : std::string();
}

// Null entries are dropped here, which lets the later loops dereference offers unchecked. Textures
// already loaded are kept, so an offer that returns with the same object ID can show at once with
// its earlier picture.
void SpecialOfferManager::SetSpecialOffers(const std::vector<OfferPtr>& offers) {
    m_specialOffers.clear();
    for (const OfferPtr& offer : offers)
        if (offer) m_specialOffers.push_back(offer);
    LoadImages();
}

void SpecialOfferManager::LoadImages() {
    for (const OfferPtr& offer : m_specialOffers)
        if (!offer->imageURL.empty()) LoadImage(offer);
}

void SpecialOfferManager::LoadImage(const OfferPtr& offer) {
    const std::string base = ImageBaseAddress();
    if (base.empty()) return;  // no content host: the offer waits for a picture that cannot come
    // The callback carries a copy of the ID rather than the offer, so the list may be replaced
    // while the request is running.
    const std::string id = offer->objectID;
    core::WebImage::Request(
        base + offer->imageURL,
        [this, id](const core::WebImage::ServerImage& image) { AddImageForID(id, image.texture); },
        [](const std::string&) {}, nullptr, kCancelKey);
}

// A null texture leaves an earlier picture for the same ID in place.
void SpecialOfferManager::AddImageForID(const std::string& offerID, std::shared_ptr<core::WebTexture> texture) {
    if (texture) m_specialOfferTextures[offerID] = std::move(texture);
}

// The consumable flag is written whenever the product is found, even if the result is false, so
// callers should read it only after a true result.
bool SpecialOfferManager::Owned(const std::string& productCode, bool& consumable) const {
    auto product = m_productManager ? m_productManager->GetProductWithCode(productCode) : nullptr;
    if (!product) return false;
    consumable = product->consumable;
    return m_inventoryItemManager && m_inventoryItemManager->HasPurchasedProduct(product.get());
}

// All measurable triggers must reach their value: a boot_count trigger of 3 fails at 2 boots and
// holds at 3. An offer without triggers does not qualify, nor does any offer while the usage
// statistics are unavailable.
bool SpecialOfferManager::TriggersHold(const backend::ProductSpecialOffer& offer) const {
    if (!offer.triggers || offer.triggers->empty()) return false;
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    core::UseStatsManager* stats = access ? access->GetUseStats() : nullptr;
    if (!stats) return false;
    const int64_t now = core::TimeUtils::GetEpochTimeMills();
    bool first = true;
    for (const auto& trigger : *offer.triggers) {
        const std::string type = trigger ? trigger->conditionType : std::string();
        // Stays empty for a null trigger or an unknown type, which keeps the comparison below from
        // dereferencing a null trigger. With no stored last_offer_time, the elapsed time is the
        // full epoch time and passes any ordinary threshold.
        std::optional<int64_t> measured;
        if (type == TRIGGER_TYPE_BOOT_COUNT)
            measured = stats->GetNumberOfBoots();
        else if (type == TRIGGER_TYPE_SESSION_COUNT)
            measured = stats->GetNumberOfSessions();
        else if (type == TRIGGER_TYPE_TIME_SINCE_INSTALL)
            measured = stats->GetTimeSinceInstallTime();
        else if (type == TRIGGER_TYPE_TIME_SINCE_LAST_OFFER)
            measured = now - Vantrel::GetLong("last_offer_time", 0);
        else if (type == TRIGGER_TYPE_TIME_SINCE_SESSION_START)
            measured = stats->GetTimeSinceSessionStartTime();
        else if (type == TRIGGER_INTERSTITIALS_WATCHED)
            measured = stats->GetInterstitialsWatched();
        if (measured ? *measured < trigger->value : first) return false;
        first = false;
    }
    return true;
}

// List order is the priority, since the first offer to pass every check is returned. Nothing is
// recorded here, so asking does not use up a showing.
SpecialOfferManager::OfferPtr SpecialOfferManager::FindValidSpecialOfferAtLocation(const std::string& location) const {
    if (Vantrel::IsInAirplaneMode()) return nullptr;
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    core::UseStatsManager* stats = access ? access->GetUseStats() : nullptr;
    const int64_t now = core::TimeUtils::GetEpochTimeMills();
    for (const OfferPtr& offer : m_specialOffers) {
        bool consumable = false;
        // An owned non-consumable old product rules the offer out. If the old product is owned but
        // consumable, the offer goes on without looking at the ownership of its new product.
        if (!offer->oldProductCode.empty() && Owned(offer->oldProductCode, consumable)) {
            if (!consumable) continue;
        } else if (!offer->productCode.empty() && Owned(offer->productCode, consumable) && !consumable) {
            continue;
        }
        // A missing or empty location list means the offer fits everywhere.
        if (offer->locations && !offer->locations->empty() &&
            std::find(offer->locations->begin(), offer->locations->end(), location) == offer->locations->end())
            continue;
        // An offer with a picture waits until its texture has arrived; one without a picture
        // address needs none.
        if (!offer->imageURL.empty() && !m_specialOfferTextures.contains(offer->objectID)) continue;
        const std::string& id = offer->objectID;
        const int32_t shown = Vantrel::GetInt("repeat_shown_count", 0, id);
        // -1 means no limit. Otherwise the first showing is not counted as a repeat: with
        // repeatCount 2, stored counts of 0, 1 and 2 pass and 3 is refused.
        if (offer->repeatCount != -1 && offer->repeatCount < shown) continue;
        // Cool-downs apply only after a first showing, and time, boots and sessions must all have
        // passed. With cooldownBoots 3 and a last showing at boot 10, boot 12 is too early and
        // boot 13 passes.
        if (shown != 0) {
            if (now - Vantrel::GetLong("repeat_cooldown_last_shown_time", 0, id) < offer->cooldownTimer) continue;
            const int32_t boots = stats ? stats->GetNumberOfBoots() : 0;
            const int32_t sessions = stats ? stats->GetNumberOfSessions() : 0;
            if (boots - Vantrel::GetInt("repeat_cooldown_boots_at_last_shown", 0, id) < offer->cooldownBoots) continue;
            if (sessions - Vantrel::GetInt("repeat_cooldown_sessions_at_last_shown", 0, id) < offer->cooldownSessions)
                continue;
        }
        if (!TriggersHold(*offer)) continue;
        return offer;
    }
    return nullptr;
}

bool SpecialOfferManager::TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) {
    if (!allowOverOtherPopups && core::PopUpBase::IsTherePopupActive()) return false;
    if (!m_delegate) return false;
    const std::string path = m_delegate->GetSpecialOfferTemplate();
    if (path.empty()) return false;
    OfferPtr offer = FindValidSpecialOfferAtLocation(location);
    if (!offer) return false;
    std::shared_ptr<core::WebTexture> texture;
    // The search accepted this offer only because its texture is in the map, so operator[] finds
    // an entry here instead of inserting an empty one.
    if (!offer->imageURL.empty()) texture = m_specialOfferTextures[offer->objectID];
    SpecialOfferPopup* popup = core::PopUpBase::ShowPopup<SpecialOfferPopup>(path, [this] { PopupClosed(); });
    if (!popup) return false;
    popup->Initialise(offer, std::move(texture));
    return true;
}

}  // namespace market
