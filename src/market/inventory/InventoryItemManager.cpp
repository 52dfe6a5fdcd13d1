/*
 * Keeps the latest item catalogue and inventory answer in memory and answers ownership, count and
 * lookup questions from them. Initialise stores the ledger pointer, creates the server object and
 * sends both requests; the answers come back through the delegate methods, which replace the held
 * data and raise market events. Counts add the ledger's pending changes to the backend balance,
 * while ownership also accepts codes granted by delivered non-consumables. Catalogue lookups
 * return null or an empty result until SetInventoryItems has run. Purchases are booked in the
 * ledger and do not change the held inventory answer.
 */
#include "market/inventory/InventoryItemManager.h"

#include "analytics/events/GameSchemas.h"
#include "backend/server/ServerEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "market/MarketEvents.h"
#include "market/ledger/MutationHistoryManager.h"

#include <algorithm>
#include <cstdint>

namespace market {

InventoryItemManager::InventoryItemManager() = default;

// Unsubscribes so that a later NewPlayer event does not call into a destroyed manager.
InventoryItemManager::~InventoryItemManager() {
    backend::ServerEvents::NewPlayer.Remove(this, &InventoryItemManager::HandleNewPlayer);
}

// The ledger is borrowed, not owned, so it must outlive this manager. Both it and the server
// object are set before RequestAll, because cached answers can reach the delegate methods while
// that call is still running.
void InventoryItemManager::Initialise(MutationHistoryManager& ledger) {
    m_mutationHistoryManager = &ledger;
    m_inventoryServer = std::make_unique<backend::InventoryServer>(*this);
    RequestAll();
    backend::ServerEvents::NewPlayer.Add(this, &InventoryItemManager::HandleNewPlayer);
}

// The player argument is ignored; its arrival alone is the signal to fetch catalogue and inventory
// again.
void InventoryItemManager::HandleNewPlayer(std::shared_ptr<backend::Player>) { RequestAll(); }

void InventoryItemManager::RequestAll() {
    m_inventoryServer->GetInventoryItems(0);
    m_inventoryServer->GetInventory(0);
}

// The answer is stored before the event goes out, so a listener that queries ownership or counts
// already sees the new inventory.
void InventoryItemManager::InventorySuccess(const backend::Answer& answer) {
    m_responseObjectHandler = answer;
    MarketEvents::SendInventoryFetchedEvent();
}

// A cached answer replaces the held one without raising the fetched event, unlike
// InventorySuccess.
void InventoryItemManager::InventoryCacheSuccess(const backend::Answer& answer) { m_responseObjectHandler = answer; }

void InventoryItemManager::SetInventoryItems(const std::vector<ItemPtr>& items,
                                             const std::vector<std::shared_ptr<backend::InventoryGroup>>& groups,
                                             const std::vector<std::shared_ptr<backend::InventoryCategory>>& categories,
                                             const std::vector<std::shared_ptr<backend::ItemRarity>>& rarities) {
    // An engaged but empty list means a catalogue arrived with no items; before the first answer
    // the optional is disengaged. Each call replaces the whole catalogue instead of adding to it.
    m_inventoryItems.emplace();
    m_inventoryItemsByCode.clear();
    for (const ItemPtr& item : items) {
        // Null items are dropped here, which is why the lookups below dereference list entries
        // without a check.
        if (!item) continue;
        m_inventoryItems->push_back(item);
        // If two items share a code, both stay in the list but the map keeps the later one, so
        // GetInventoryItem returns that one.
        m_inventoryItemsByCode[item->code] = item;
    }
    // Groups are keyed by object ID and categories by code, matching how each is looked up later.
    m_inventoryGroups.clear();
    for (const auto& group : groups)
        if (group) m_inventoryGroups[group->objectID] = group;
    m_inventoryCategories.clear();
    for (const auto& category : categories)
        if (category) m_inventoryCategories[category->code] = category;
    // Rarities are copied as they come, nulls included, so every loop over them has to test the
    // pointer first.
    m_itemRarities = rarities;
    // Sent last, when list, maps and rarities all belong to the same catalogue.
    MarketEvents::SendInventoryItemsFetchedEvent();
}

// Prefers the first hit of the answer and falls back to its helper object. Null means no answer
// has been stored or it carries no inventory in either place.
std::shared_ptr<backend::Inventory> InventoryItemManager::GetInventoryObjectFromCache() const {
    if (!m_responseObjectHandler) return nullptr;
    if (auto hit = m_responseObjectHandler->GetHitFromIndex<backend::Inventory>(0)) return hit;
    return m_responseObjectHandler->GetHelperObject<backend::Inventory>();
}

// Asks the backend inventory, then the ledger, then the granted codes, and stops at the first that
// knows the item. The ledger is read through GetInventoryItemBalance, which adds up its entries
// without touching the ledger's cached sums.
bool InventoryItemManager::OwnsItemCode(const std::string& code) const {
    if (auto inventory = GetInventoryObjectFromCache())
        if (backend::InventoryExtensions::GetInventoryItemBalance(*inventory, code) != 0) return true;
    if (m_mutationHistoryManager && m_mutationHistoryManager->GetInventoryItemBalance(code) != 0) return true;
    return m_clientNonConsumablePurchases.contains(code);
}

// True when every item code of the product is owned. With codes A and B and just A owned, the
// answer is false.
bool InventoryItemManager::HasPurchasedProduct(const backend::Product* product) const {
    if (!product) return false;
    std::vector<std::string> codes = backend::ProductExtensions::GetInventoryItemCodes(*product);
    // Without this test a product with no item codes would pass the loop untouched and count as
    // purchased.
    if (codes.empty()) return false;
    for (const std::string& code : codes)
        if (!OwnsItemCode(code)) return false;
    return true;
}

bool InventoryItemManager::GetPlayerOwnsInventoryItem(const backend::InventoryItem* item) const {
    return item && OwnsItemCode(item->code);
}

int32_t InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const backend::InventoryItem& item) const {
    // Summed in 64 bits because backend balance and ledger change can together exceed 32 bits:
    // 2147483647 plus 5 is clamped back to 2147483647. A backend balance of 3 with a pending
    // change of -1 gives 2.
    int64_t count = 0;
    if (auto inventory = GetInventoryObjectFromCache())
        count = backend::InventoryExtensions::GetInventoryItemBalance(*inventory, item.code);
    if (m_mutationHistoryManager) count += m_mutationHistoryManager->GetInventoryMutation(item.code);
    return int32_t(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

// Items refer to their category by object ID while callers pass a code, so the code is resolved
// first. An unknown code or a catalogue not yet received gives an empty list.
std::vector<InventoryItemManager::ItemPtr> InventoryItemManager::GetInventoryItemsByCategory(
    const std::string& categoryCode) const {
    std::vector<ItemPtr> found;
    auto category = m_inventoryCategories.find(categoryCode);
    if (!m_inventoryItems || category == m_inventoryCategories.end()) return found;
    for (const ItemPtr& item : *m_inventoryItems)
        if (item->categoryID == category->second->objectID) found.push_back(item);
    return found;
}

std::vector<InventoryItemManager::ItemPtr> InventoryItemManager::GetInventoryItemsByRarity(
    const std::string& rarityCode) const {
    std::vector<ItemPtr> found;
    std::shared_ptr<backend::ItemRarity> rarity;
    // The loop runs to the end, so among rarities with the same code the last one is used.
    for (const auto& candidate : m_itemRarities)
        if (candidate && candidate->code == rarityCode) rarity = candidate;
    if (!m_inventoryItems || !rarity) return found;
    for (const ItemPtr& item : *m_inventoryItems)
        if (item->itemRarityID == rarity->objectID) found.push_back(item);
    return found;
}

// Scans the values because the map is keyed by code, not by ID. An unknown ID gives an empty
// string.
std::string InventoryItemManager::GetCategoryCode(const std::string& categoryID) const {
    for (const auto& [code, category] : m_inventoryCategories)
        if (category->objectID == categoryID) return category->code;
    return {};
}

InventoryItemManager::ItemPtr InventoryItemManager::GetInventoryItemWithClientID(const std::string& clientID) const {
    if (m_inventoryItems)
        for (const ItemPtr& item : *m_inventoryItems)
            if (item->clientID == clientID) return item;
    return nullptr;
}

InventoryItemManager::ItemPtr InventoryItemManager::GetInventoryItem(const std::string& code) const {
    auto item = m_inventoryItemsByCode.find(code);
    return item == m_inventoryItemsByCode.end() ? nullptr : item->second;
}

// An item with the right client ID but an unresolved rarity does not end the search; a later item
// with the same client ID may still supply one.
std::shared_ptr<backend::ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithClientID(
    const std::string& clientID) const {
    if (!m_inventoryItems) return nullptr;
    for (const ItemPtr& item : *m_inventoryItems) {
        if (item->clientID != clientID) continue;
        if (auto rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) return rarity;
    }
    return nullptr;
}

std::shared_ptr<backend::ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithID(
    const std::string& rarityID) const {
    for (const auto& rarity : m_itemRarities)
        if (rarity && rarity->objectID == rarityID) return rarity;
    return nullptr;
}

std::shared_ptr<backend::InventoryGroup> InventoryItemManager::GetInventoryItemGroupWithGroupID(
    const std::string& groupID) const {
    auto group = m_inventoryGroups.find(groupID);
    return group == m_inventoryGroups.end() ? nullptr : group->second;
}

// Initialise must have run first, since the ledger pointer set there is used directly.
void InventoryItemManager::PurchaseInventoryItemsAndCurrenciesFromProduct(const backend::Product& product) {
    if (!product.sideEffects) return;
    for (const auto& effect : *product.sideEffects) {
        if (!effect) continue;
        // Just the exact type "currency" goes to the bank side; every other type is booked as an
        // inventory item under its related code.
        if (effect->relatedObjectType == "currency")
            m_mutationHistoryManager->DoBankTransaction(effect->relatedCode, effect->quantity, {});
        else
            m_mutationHistoryManager->DoInventoryTransaction(effect->relatedCode, effect->quantity);
        analytics::GameItemSchema event(effect->relatedCode, effect->quantity, "purchase from product " + product.code);
        if (auto* analytics = core::Zudorova::Analytics()) analytics->AddEvent(event);
    }
}

// Consumables are left out because a code in this set means lasting ownership. The quantity of the
// effect is not recorded, so these grants affect OwnsItemCode but not the item count.
void InventoryItemManager::AddProductSideEffectsToPlayerInventory(const backend::Product& product) {
    if (!product.sideEffects || product.consumable) return;
    for (const auto& effect : *product.sideEffects)
        if (effect) m_clientNonConsumablePurchases.insert(effect->relatedCode);
}

// Mirrors the add with the same consumable test. The set holds each code once, so a single removal
// undoes any number of earlier adds of that code.
void InventoryItemManager::RemoveProductSideEffectsFromPlayerInventory(const backend::Product& product) {
    if (!product.sideEffects || product.consumable) return;
    for (const auto& effect : *product.sideEffects)
        if (effect) m_clientNonConsumablePurchases.erase(effect->relatedCode);
}

}  // namespace market
