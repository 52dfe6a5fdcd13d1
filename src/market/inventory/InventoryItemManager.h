#pragma once

#include "backend/requests/ServiceRequests.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace market {

class MutationHistoryManager;

/// The item catalogue, the player's backend inventory and the items that store purchases granted on this
/// device; answers ownership and counts from those and the ledger's unconfirmed changes.
class InventoryItemManager : public backend::InventoryServer::IDelegate {
public:
    using ItemPtr = std::shared_ptr<backend::InventoryItem>;
    static constexpr int32_t INVENTORY_REQUEST_CACHE_TIME = 540000;  ///< ms; the requests here pass 0

    InventoryItemManager();
    ~InventoryItemManager() override;
    InventoryItemManager(const InventoryItemManager&) = delete;
    InventoryItemManager& operator=(const InventoryItemManager&) = delete;

    /// Requests the item catalogue and the inventory (cached ones are applied inside this call) and asks
    /// again for every new player.
    void Initialise(MutationHistoryManager& ledger);
    void HandleNewPlayer(std::shared_ptr<backend::Player> player);

    void InventorySuccess(const backend::Answer& answer) override;
    void InventoryCacheSuccess(const backend::Answer& answer) override;
    void FailedInventory() override {}
    void SetInventoryItems(const std::vector<ItemPtr>& items,
                           const std::vector<std::shared_ptr<backend::InventoryGroup>>& groups,
                           const std::vector<std::shared_ptr<backend::InventoryCategory>>& categories,
                           const std::vector<std::shared_ptr<backend::ItemRarity>>& rarities) override;
    void FailedInventoryItems() override {}

    bool HasInventory() const { return m_responseObjectHandler != nullptr; }
    std::shared_ptr<backend::Inventory> GetInventoryObjectFromCache() const;
    const std::optional<std::vector<ItemPtr>>& GetInventoryItems() const { return m_inventoryItems; }

    bool HasPurchasedProduct(const backend::Product* product) const;
    bool GetPlayerOwnsInventoryItem(const backend::InventoryItem* item) const;
    bool OwnsItemCode(const std::string& code) const;
    int32_t GetPlayerInventoryQuantityOfInventoryItem(const backend::InventoryItem& item) const;
    std::vector<ItemPtr> GetInventoryItemsByCategory(const std::string& categoryCode) const;
    std::vector<ItemPtr> GetInventoryItemsByRarity(const std::string& rarityCode) const;
    std::string GetCategoryCode(const std::string& categoryID) const;
    ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const;
    ItemPtr GetInventoryItem(const std::string& code) const;
    std::shared_ptr<backend::ItemRarity> GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    std::shared_ptr<backend::ItemRarity> GetInventoryItemRarietyWithID(const std::string& rarityID) const;
    std::shared_ptr<backend::InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& groupID) const;

    /// Books a paid soft-currency product's side effects in the ledger.
    void PurchaseInventoryItemsAndCurrenciesFromProduct(const backend::Product& product);
    /// A delivered non-consumable's item codes become owned for the rest of the process.
    void AddProductSideEffectsToPlayerInventory(const backend::Product& product);
    void RemoveProductSideEffectsFromPlayerInventory(const backend::Product& product);

private:
    void RequestAll();

    std::unique_ptr<backend::InventoryServer> m_inventoryServer;
    std::optional<std::vector<ItemPtr>> m_inventoryItems;
    std::map<std::string, ItemPtr> m_inventoryItemsByCode;
    std::map<std::string, std::shared_ptr<backend::InventoryGroup>> m_inventoryGroups;
    std::map<std::string, std::shared_ptr<backend::InventoryCategory>> m_inventoryCategories;  ///< by code
    std::vector<std::shared_ptr<backend::ItemRarity>> m_itemRarities;
    backend::Answer m_responseObjectHandler;
    std::set<std::string> m_clientNonConsumablePurchases;
    MutationHistoryManager* m_mutationHistoryManager = nullptr;
};

}  // namespace market
