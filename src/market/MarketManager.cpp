/*
 * Builds the five market managers, links them and routes requests to the one that holds the
 * answer. Balances and both kinds of transaction go to the ledger, ownership and item lookups to
 * the inventory, catalogue and purchases to the product manager, offers and subscription pop-ups
 * to their own two. What is added here is mainly checks for null items and missing settings, and
 * the no-ads test across catalogue and inventory. Initialise must come before any call that
 * reaches a manager, since the pointers are null until then.
 */
#include "market/MarketManager.h"

#include "core/facade/GameSettingsAccess.h"
#include "market/inventory/InventoryItemManager.h"
#include "market/ledger/MutationHistoryManager.h"
#include "market/offers/SpecialOfferManager.h"
#include "market/offers/SubscriptionManager.h"
#include "market/products/ProductManager.h"
#include "platform/app/Application.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>

namespace market {

// Constructor and destructor are defaulted here, not in the header, because unique_ptr needs the
// complete manager types to delete them, and the header only declares those.
MarketManager::MarketManager() = default;
MarketManager::~MarketManager() = default;

// All five are constructed before the first is initialised because the special offers and the
// product manager each receive a pointer to the other. The ledger starts first since the inventory
// is handed it, and the product manager follows the inventory and the offers it is given.
void MarketManager::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    m_productManager = std::make_unique<ProductManager>();
    m_inventoryItemManager = std::make_unique<InventoryItemManager>();
    m_mutationHistoryManager = std::make_unique<MutationHistoryManager>();
    m_specialOfferManager = std::make_unique<SpecialOfferManager>();
    m_subscriptionManager = std::make_unique<SubscriptionManager>();
    m_mutationHistoryManager->Initialise();
    m_inventoryItemManager->Initialise(*m_mutationHistoryManager);
    m_specialOfferManager->Initialise(m_productManager.get(), m_delegate, m_inventoryItemManager.get());
    m_productManager->Initialise(*m_inventoryItemManager, m_specialOfferManager.get());
    m_subscriptionManager->Initialise(m_delegate);
}

// A ledger total below zero is reported as 0: -5 gives 0, 12 gives 12.
int32_t MarketManager::GetBalanceForCurrency(const std::string& currencyCode) {
    return std::max(m_mutationHistoryManager->GetBankMutation(currencyCode), 0);
}

bool MarketManager::CanAffordProduct(const backend::Product& product) {
    const std::string currency = backend::ProductExtensions::GetCostCurrency(product);
    // A product without a cost currency has no balance to compare with, so it counts as not
    // affordable whatever its cost.
    if (currency.empty()) return false;
    // The comparison is inclusive: a balance of 50 affords a cost of 50.
    return GetBalanceForCurrency(currency) >= backend::ProductExtensions::GetCost(product);
}

// Passes the amount on without comparing it to the balance; CanAffordProduct is the separate test
// for that.
void MarketManager::DoCurrencyTransaction(const std::string& currencyCode, int32_t amount,
                                          const std::string& description) {
    m_mutationHistoryManager->DoBankTransaction(currencyCode, amount, description);
}

// Either of two configured products counts. An empty id is skipped rather than looked up, so with
// only one id set that one alone decides.
bool MarketManager::HasPurchasedNoAds() {
    auto settings = core::CurrentGameSettings();
    if (!settings || !settings->marketSettings) return false;
    const settings::MarketSettings& market = *settings->marketSettings;
    const bool first = !market.noAdsClientID.empty() && HasPurchasedProductWithClientID(market.noAdsClientID);
    if (market.noAdsCloseBannerClientID.empty()) return first;
    const bool second = HasPurchasedProductWithClientID(market.noAdsCloseBannerClientID);
    return first || second;
}

bool MarketManager::HasPurchasedProduct(const backend::Product* product) {
    return m_inventoryItemManager->HasPurchasedProduct(product);
}

// Goes from the id to the catalogue's product and then to the inventory, so an id the catalogue
// does not know counts as not purchased.
bool MarketManager::HasPurchasedProductWithClientID(const std::string& clientID) {
    ProductPtr product = m_productManager->GetProductWithClientID(clientID);
    return product && m_inventoryItemManager->HasPurchasedProduct(product.get());
}

MarketManager::ProductPtr MarketManager::GetProductWithClientID(const std::string& clientID) {
    return m_productManager->GetProductWithClientID(clientID);
}

MarketManager::ProductPtr MarketManager::GetProductWithCode(const std::string& code) {
    return m_productManager->GetProductWithCode(code);
}

std::vector<MarketManager::ProductPtr> MarketManager::GetAllShopProducts(const std::string& categoryCode,
                                                                         bool includeInactive) {
    return m_productManager->GetAllShopProducts(categoryCode, includeInactive);
}

void MarketManager::BuyProduct(ProductPtr product, PurchaseFinished finished) {
    m_productManager->BuyProduct(std::move(product), std::move(finished));
}

// Buys the product under noAdsClientID, not the close-banner one that HasPurchasedNoAds also
// accepts. Without settings, an id or a matching product, no purchase starts and finished is not
// called.
void MarketManager::BuyNoAds(PurchaseFinished finished) {
    auto settings = core::CurrentGameSettings();
    if (!settings || !settings->marketSettings || settings->marketSettings->noAdsClientID.empty()) return;
    if (ProductPtr product = GetProductWithClientID(settings->marketSettings->noAdsClientID))
        BuyProduct(product, std::move(finished));
}

void MarketManager::RestorePurchases(PurchaseFinished finished) {
    m_productManager->RestorePurchases(std::move(finished));
}

// Needs only the settings, no manager; a missing or empty link makes it do nothing.
void MarketManager::OpenAppSubscription() {
    auto settings = core::CurrentGameSettings();
    if (settings && settings->subscriptionSettings && !settings->subscriptionSettings->subscriptionLink.empty())
        eng::Application::OpenURL(settings->subscriptionSettings->subscriptionLink);
}

bool MarketManager::TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) {
    return m_specialOfferManager->TryShowSpecialOfferAtLocation(location, allowOverOtherPopups);
}

bool MarketManager::TryShowGameSubscriptionPopUp() { return m_subscriptionManager->TryShowGamesPlayedPopUp(); }

bool MarketManager::ShowUserRequestedSubscriptionFullScreenPopUp() {
    return m_subscriptionManager->ShowUserRequestedSubscriptionFullScreenPopUp();
}

bool MarketManager::GetSubscriptionsEnabled() { return m_subscriptionManager->GetSubscriptionsEnabled(); }

std::shared_ptr<backend::InventoryItem> MarketManager::GetInventoryItemWithClientID(const std::string& clientID) {
    return m_inventoryItemManager->GetInventoryItemWithClientID(clientID);
}

std::shared_ptr<backend::InventoryItem> MarketManager::GetInventoryItemWithCode(const std::string& code) {
    return m_inventoryItemManager->GetInventoryItem(code);
}

std::shared_ptr<backend::InventoryGroup> MarketManager::GetInventoryItemGroupWithGroupID(const std::string& groupID) {
    return m_inventoryItemManager->GetInventoryItemGroupWithGroupID(groupID);
}

std::shared_ptr<backend::ItemRarity> MarketManager::GetInventoryItemRarietyWithClientID(const std::string& clientID) {
    return m_inventoryItemManager->GetInventoryItemRarietyWithClientID(clientID);
}

std::shared_ptr<backend::ItemRarity> MarketManager::GetInventoryItemRarietyWithID(const std::string& rarityID) {
    return m_inventoryItemManager->GetInventoryItemRarietyWithID(rarityID);
}

std::vector<std::shared_ptr<backend::InventoryItem>> MarketManager::GetInventoryItemsByRarity(
    const std::string& rarityCode) {
    return m_inventoryItemManager->GetInventoryItemsByRarity(rarityCode);
}

std::vector<std::shared_ptr<backend::InventoryItem>> MarketManager::GetInventoryItemsByCategory(
    const std::string& categoryCode) {
    return m_inventoryItemManager->GetInventoryItemsByCategory(categoryCode);
}

std::string MarketManager::GetInventoryCategoryCode(const std::string& categoryID) {
    return m_inventoryItemManager->GetCategoryCode(categoryID);
}

bool MarketManager::PlayerOwnsInventoryItem(const backend::InventoryItem* item) {
    return m_inventoryItemManager->GetPlayerOwnsInventoryItem(item);
}

int32_t MarketManager::GetPlayerInventoryQuantityOfInventoryItem(const backend::InventoryItem* item) {
    // The inventory takes a reference here, so a null item is answered with 0 before the call.
    return item ? m_inventoryItemManager->GetPlayerInventoryQuantityOfInventoryItem(*item) : 0;
}

// Recorded in the ledger under the item's code, not through the inventory manager; a null item
// records nothing.
void MarketManager::DoInventoryTransaction(const backend::InventoryItem* item, int32_t count) {
    if (item) m_mutationHistoryManager->DoInventoryTransaction(item->code, count);
}

}  // namespace market
