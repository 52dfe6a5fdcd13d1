/*
 * Declares the market access and the legacy look-ups it owns, both thin fronts over one market
 * manager held by reference. Callers reach the older look-ups through the market access, so the
 * two parts share one lifetime. Items and products come back as shared pointers, while questions
 * about them mostly take raw pointers or references that are only borrowed.
 */
#pragma once

#include "core/facade/Zudorova.h"
#include "market/products/PurchaseResult.h"

#include <memory>
#include <string>
#include <vector>

namespace backend {
// Names alone suffice for the pointers, references and shared pointers below; code that reads the
// fields of these records has to include their definitions itself.
struct Product;
struct InventoryItem;
struct InventoryGroup;
struct ItemRarity;
}  // namespace backend
namespace market {
class MarketManager;
}

namespace core {

/// The market's older look-ups: items, groups, rarities, categories and shop lists.
class Zudorova::LegacyAccess {
public:
    // Explicit, so a market manager never turns into an access by implicit conversion.
    explicit LegacyAccess(market::MarketManager& manager) : m_manager(manager) {}

    std::shared_ptr<backend::InventoryItem> GetInventoryItemWithClientID(const std::string& clientID);
    // Borrows the item for the call; a caller holding a shared pointer passes its get().
    void DoInventoryTransaction(const backend::InventoryItem* item, int32_t count);
    bool PlayerOwnsInventoryItem(const backend::InventoryItem* item);
    std::vector<std::shared_ptr<backend::InventoryItem>> GetInventoryItemsByCategory(const std::string& categoryCode);
    std::shared_ptr<backend::InventoryItem> GetInventoryItemWithCode(const std::string& code);
    std::shared_ptr<backend::InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& groupID);
    std::shared_ptr<backend::ItemRarity> GetInventoryItemRarietyWithClientID(const std::string& clientID);
    std::shared_ptr<backend::ItemRarity> GetInventoryItemRarietyWithID(const std::string& rarityID);
    std::vector<std::shared_ptr<backend::InventoryItem>> GetInventoryItemsByRarity(const std::string& rarityCode);
    std::string GetInventoryCategoryCode(const std::string& categoryID);
    std::vector<std::shared_ptr<backend::Product>> GetAllShopProducts(const std::string& categoryCode,
                                                                      bool includeInactive);
    int32_t GetPlayerInventoryQuantityOfInventoryItem(const backend::InventoryItem* item);

private:
    // A reference cannot be rebound, so the access stays with one manager for life and cannot be
    // assigned to.
    market::MarketManager& m_manager;
};

/// The in-app market: balances, ownership, products, purchases, offers and subscriptions.
class Zudorova::MarketAccess {
public:
    explicit MarketAccess(market::MarketManager& manager);

    int32_t GetBalanceForCurrency(const std::string& currencyCode);
    bool CanAffordProduct(const backend::Product& product);
    void DoCurrencyTransaction(const std::string& currencyCode, int32_t amount, const std::string& description);
    bool HasPurchasedNoAds();
    bool HasPurchasedProduct(const backend::Product* product);
    bool ShowIAPS();
    bool HasPurchasedProductWithClientID(const std::string& clientID);
    std::shared_ptr<backend::Product> GetProductWithClientID(const std::string& clientID);
    std::shared_ptr<backend::Product> GetProductWithCode(const std::string& code);
    // The outcome comes through the callback, not a return value; this holds for all three
    // purchase calls.
    void BuyNoAds(market::PurchaseFinished finished);
    void BuyProduct(std::shared_ptr<backend::Product> product, market::PurchaseFinished finished);
    void RestorePurchases(market::PurchaseFinished finished);
    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups);
    bool TryShowGameSubscriptionPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    bool GetSubscriptionsEnabled();
    void OpenAppSubscriptions();
    // The reference points into this object and is valid only as long as the market access lives.
    LegacyAccess& Deprecated() { return m_legacy; }

private:
    market::MarketManager& m_manager;
    // Held by value, which needs the complete type, so LegacyAccess must stay defined above this
    // class.
    LegacyAccess m_legacy;
};

/// Registers the market access and its legacy companion (first registration wins).
void InitialiseMarketZudorova(market::MarketManager& manager);

}  // namespace core
