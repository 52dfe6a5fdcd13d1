/*
 * Declares the object through which callers reach the market, and the interface through which the
 * market asks its host for templates and a subscription switch. Callers use the forwarding methods
 * for common requests and the reference accessors when they need a sub-manager itself.
 * Construction creates none of the sub-managers; Initialise does, so it has to run first.
 */
#pragma once

#include "backend/objects/EconomyRecords.h"
#include "backend/objects/ProductRecords.h"
#include "market/products/PurchaseResult.h"

#include <memory>
#include <string>
#include <vector>

namespace market {

// Declarations are enough for unique_ptr members and reference returns; a caller that uses an
// accessor's result includes that manager's own header.
class ProductManager;
class InventoryItemManager;
class MutationHistoryManager;
class SpecialOfferManager;
class SubscriptionManager;

/// The one front of the in-app market: owns the catalogue and purchases, the inventory, the ledger, the
/// special offers and the subscription pop-ups, and forwards each call to one of them.
class MarketManager {
public:
    /// What the market's plug-in component provides.
    class IDelegate {
    public:
        // Lets an implementation be deleted through this interface, though MarketManager itself
        // does not delete its delegate.
        virtual ~IDelegate() = default;
        virtual std::string GetSpecialOfferTemplate() = 0;  ///< template path; empty: no offers
        virtual std::string GetSubscriptionFullScreenTemplate() = 0;
        virtual bool GetSubscriptionsClientSwitchEnabled() = 0;
    };
    using ProductPtr = std::shared_ptr<backend::Product>;

    MarketManager();
    ~MarketManager();
    // Each sub-manager has exactly one owner, so a copy would have nothing to hold. Deleting the
    // copies also rules out moves.
    MarketManager(const MarketManager&) = delete;
    MarketManager& operator=(const MarketManager&) = delete;

    /// Creates and starts the sub-managers, the ledger first. Cached answers are applied inside this call.
    void Initialise(IDelegate* delegate);

    int32_t GetBalanceForCurrency(const std::string& currencyCode);
    bool CanAffordProduct(const backend::Product& product);
    void DoCurrencyTransaction(const std::string& currencyCode, int32_t amount, const std::string& description);
    bool HasPurchasedNoAds();
    bool HasPurchasedProduct(const backend::Product* product);
    bool HasPurchasedProductWithClientID(const std::string& clientID);
    // A constant that asks no settings or manager, so it also answers before Initialise.
    bool ShowIAPS() const { return true; }
    ProductPtr GetProductWithClientID(const std::string& clientID);
    ProductPtr GetProductWithCode(const std::string& code);
    std::vector<ProductPtr> GetAllShopProducts(const std::string& categoryCode, bool includeInactive);
    void BuyProduct(ProductPtr product, PurchaseFinished finished);
    void BuyNoAds(PurchaseFinished finished);
    void RestorePurchases(PurchaseFinished finished);
    void OpenAppSubscription();
    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups);
    bool TryShowGameSubscriptionPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    bool GetSubscriptionsEnabled();

    std::shared_ptr<backend::InventoryItem> GetInventoryItemWithClientID(const std::string& clientID);
    std::shared_ptr<backend::InventoryItem> GetInventoryItemWithCode(const std::string& code);
    std::shared_ptr<backend::InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& groupID);
    std::shared_ptr<backend::ItemRarity> GetInventoryItemRarietyWithClientID(const std::string& clientID);
    std::shared_ptr<backend::ItemRarity> GetInventoryItemRarietyWithID(const std::string& rarityID);
    // Takes the rarity's code, not the client id or id of the two lookups above.
    std::vector<std::shared_ptr<backend::InventoryItem>> GetInventoryItemsByRarity(const std::string& rarityCode);
    std::vector<std::shared_ptr<backend::InventoryItem>> GetInventoryItemsByCategory(const std::string& categoryCode);
    // Turns a category id into its code, the form GetInventoryItemsByCategory takes.
    std::string GetInventoryCategoryCode(const std::string& categoryID);
    bool PlayerOwnsInventoryItem(const backend::InventoryItem* item);
    int32_t GetPlayerInventoryQuantityOfInventoryItem(const backend::InventoryItem* item);
    void DoInventoryTransaction(const backend::InventoryItem* item, int32_t count);
    /// Always none: the market keeps no currency records.
    std::shared_ptr<backend::Currency> GetCurrencyWithCode(const std::string&) { return nullptr; }

    // The accessors dereference their pointers directly, so they may be used only after
    // Initialise. The references last until this object is destroyed or Initialise runs again,
    // which replaces all five.
    ProductManager& Products() { return *m_productManager; }
    InventoryItemManager& Inventory() { return *m_inventoryItemManager; }
    MutationHistoryManager& Ledger() { return *m_mutationHistoryManager; }
    SpecialOfferManager& SpecialOffers() { return *m_specialOfferManager; }
    SubscriptionManager& Subscriptions() { return *m_subscriptionManager; }

private:
    // Members are destroyed in reverse order, the subscription manager first and the product
    // manager last. The special offers therefore go before the product and inventory managers
    // whose pointers they were given.
    std::unique_ptr<ProductManager> m_productManager;
    std::unique_ptr<InventoryItemManager> m_inventoryItemManager;
    std::unique_ptr<MutationHistoryManager> m_mutationHistoryManager;
    std::unique_ptr<SpecialOfferManager> m_specialOfferManager;
    std::unique_ptr<SubscriptionManager> m_subscriptionManager;
    // Borrowed: neither created nor deleted here. Initialise passes it to the special offers and
    // the subscription manager.
    IDelegate* m_delegate = nullptr;
};

}  // namespace market
