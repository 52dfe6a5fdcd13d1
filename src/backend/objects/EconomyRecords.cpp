/*
 * Lists, for each economy record, which JSON key fills which member, and adds a balance lookup for
 * inventories. Each Keys method builds its table once and returns the same one for every record of
 * its type. The text keys are the contract with the backend's JSON, so a member can be renamed
 * freely but its key cannot.
 */
#include "backend/objects/EconomyRecords.h"

namespace backend {

const KeyTable& PurchaseRule::Keys() const {
    using R = PurchaseRule;
    // DocumentKeys is left out here, unlike in the other records. isTempObject has no JSON key and
    // is kept only through the snapshot.
    static const KeyTable keys{{Key("product_code", &R::productCode), Key("multiplier", &R::multiplier),
                                Key("quantity", &R::quantity), Stored("isTempObject", &R::isTempObject)}};
    return keys;
}

const KeyTable& Bank::Keys() const {
    // Reading merges into the balances already held: with gold 5 and gems 2, an answer holding
    // only gold 7 leaves gold 7 and gems 2.
    static const KeyTable keys{DocumentKeys(), {Key("balances", &Bank::balances)}};
    return keys;
}

const KeyTable& Currency::Keys() const {
    using R = Currency;
    static const KeyTable keys{
        DocumentKeys(),
        {Key("purchase_rules", &R::purchaseRules), Key("name", &R::name), Key("plural", &R::plural),
         Key("code", &R::code), Key("gifted_at_registration", &R::giftedAtRegistration),
         Key("image_url", &R::imageUrl)}};
    return keys;
}

const KeyTable& Inventory::Keys() const {
    static const KeyTable keys{DocumentKeys(),
                               {Key("player_id", &Inventory::playerID), Key("balances", &Inventory::balances)}};
    return keys;
}

const KeyTable& InventoryItem::Keys() const {
    using R = InventoryItem;
    // An empty "purchase_rules" list leaves the rules as they were unless the read asks for empty
    // arrays.
    static const KeyTable keys{
        DocumentKeys(),
        {Key("name", &R::name), Key("description", &R::description), Key("consumable", &R::consumable),
         Key("item_category_id", &R::categoryID), Key("inventory_group_id", &R::groupId),
         Key("image_url", &R::imageURL), Key("code", &R::code), Key("client_id", &R::clientID),
         Key("max_quantity", &R::maxQuantity), Key("purchase_rules", &R::purchaseRules),
         Key("item_rarity_id", &R::itemRarityID)}};
    return keys;
}

const KeyTable& InventoryGroup::Keys() const {
    using R = InventoryGroup;
    // "consumable" is Stored here but a Key in InventoryItem, so an answer carrying it changes
    // items and not groups.
    static const KeyTable keys{
        DocumentKeys(),
        {Key("name", &R::name), Key("description", &R::description), Stored("consumable", &R::consumable),
         Key("code", &R::code), Key("image_url", &R::imageURL)}};
    return keys;
}

const KeyTable& InventoryCategory::Keys() const {
    static const KeyTable keys{DocumentKeys(),
                               {Key("name", &InventoryCategory::name), Key("code", &InventoryCategory::code)}};
    return keys;
}

const KeyTable& ItemRarity::Keys() const {
    using R = ItemRarity;
    static const KeyTable keys{DocumentKeys(),
                               {Key("name", &R::name), Key("description", &R::description), Key("code", &R::code),
                                Key("weight", &R::weight), Key("payback", &R::payback)}};
    return keys;
}

const KeyTable& MutationHistoryData::Keys() const {
    static const KeyTable keys{DocumentKeys(),
                               {Key("current_mutation_index", &MutationHistoryData::currentMutationIndex)}};
    return keys;
}

int32_t InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, const std::string& code) {
    // Balances stay absent until their key has been read, so this test must come before the
    // lookup. The lookup uses find, which adds no entry for an unknown code.
    if (!inventory.balances) return 0;
    auto it = inventory.balances->find(code);
    return it == inventory.balances->end() ? 0 : it->second;
}

}  // namespace backend
