#pragma once

#include "backend/objects/ServerObjectDocument.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// A purchase rule of a currency or an inventory item. It declares only its own keys, so its document
/// fields stay empty when read.
struct PurchaseRule : ServerObjectDocument {
    std::string productCode;
    int32_t multiplier = 0;
    int32_t quantity = 0;
    const KeyTable& Keys() const override;
};

/// The player's currency balances ("bank").
struct Bank : ServerObjectDocument {
    std::optional<std::map<std::string, int32_t>> balances;  ///< currency code to balance
    const KeyTable& Keys() const override;
};

/// One currency of the economy ("currency").
struct Currency : ServerObjectDocument {
    std::optional<std::vector<std::shared_ptr<PurchaseRule>>> purchaseRules;
    std::string name;
    std::string plural;
    std::string code;
    int32_t giftedAtRegistration = 0;
    std::string imageUrl;
    const KeyTable& Keys() const override;
};

/// The player's inventory ("base_inventory").
struct Inventory : ServerObjectDocument {
    std::string playerID;
    std::optional<std::map<std::string, int32_t>> balances;  ///< inventory item code to count
    const KeyTable& Keys() const override;
};

/// One catalogue item ("inventory_item").
struct InventoryItem : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    std::string clientID;
    int32_t maxQuantity = 0;
    std::optional<std::vector<std::shared_ptr<PurchaseRule>>> purchaseRules;
    std::string itemRarityID;
    const KeyTable& Keys() const override;
};

/// A group of catalogue items ("inventory_group").
struct InventoryGroup : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;  ///< not filled from the backend
    std::string code;
    std::string imageURL;
    const KeyTable& Keys() const override;
};

/// A category of catalogue items ("inventory_item_category").
struct InventoryCategory : ServerObjectDocument {
    std::string name;
    std::string code;
    const KeyTable& Keys() const override;
};

/// A rarity of catalogue items ("item_rarity").
struct ItemRarity : ServerObjectDocument {
    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    int32_t payback = 0;
    const KeyTable& Keys() const override;
};

/// The backend's acknowledgement of an uploaded ledger ("mutation_history_data").
struct MutationHistoryData : ServerObjectDocument {
    int32_t currentMutationIndex = 0;  ///< highest ledger index the backend has applied
    const KeyTable& Keys() const override;
};

/// Reads of an inventory.
struct InventoryExtensions {
    /// The count under `code`; 0 when the balances or the entry are missing.
    static int32_t GetInventoryItemBalance(const Inventory& inventory, const std::string& code);
};

}  // namespace backend
