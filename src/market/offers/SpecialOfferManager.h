#pragma once

#include "backend/objects/ProductRecords.h"
#include "market/MarketManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {
class WebTexture;
}

namespace market {

class ProductManager;
class InventoryItemManager;

/// The special offers that come with the product catalogue: loads their pictures and, asked at a location,
/// shows the first offer whose ownership, location, repeat, cool-down and trigger rules all hold.
class SpecialOfferManager {
public:
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr const char* kCancelKey = "SpecialOfferManager";

    using OfferPtr = std::shared_ptr<backend::ProductSpecialOffer>;

    SpecialOfferManager() = default;
    ~SpecialOfferManager();
    SpecialOfferManager(const SpecialOfferManager&) = delete;
    SpecialOfferManager& operator=(const SpecialOfferManager&) = delete;

    void Initialise(ProductManager* products, MarketManager::IDelegate* delegate, InventoryItemManager* inventory);
    void SetSpecialOffers(const std::vector<OfferPtr>& offers);
    void LoadImages();
    void LoadImage(const OfferPtr& offer);
    void AddImageForID(const std::string& offerID, std::shared_ptr<core::WebTexture> texture);
    OfferPtr FindValidSpecialOfferAtLocation(const std::string& location) const;
    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups);
    void PopupClosed() {}

    const std::vector<OfferPtr>& Offers() const { return m_specialOffers; }
    /// Where offer pictures are fetched from: the content host's address, ending in a slash.
    static std::string ImageBaseAddress();

private:
    bool Owned(const std::string& productCode, bool& consumable) const;
    bool TriggersHold(const backend::ProductSpecialOffer& offer) const;

    std::vector<OfferPtr> m_specialOffers;
    std::map<std::string, std::shared_ptr<core::WebTexture>> m_specialOfferTextures;
    ProductManager* m_productManager = nullptr;
    MarketManager::IDelegate* m_delegate = nullptr;
    InventoryItemManager* m_inventoryItemManager = nullptr;
};

}  // namespace market
