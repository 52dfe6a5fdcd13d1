/*
 * Forwards the market calls of two classes to one market manager. Current calls go through the
 * market access, older look-ups through the legacy access it contains, and both reach the same
 * manager, so a change made through one is made on the same object that the other reads. No result
 * is cached and no argument is checked here.
 */
#include "core/facade/MarketAccess.h"

#include "market/MarketManager.h"

namespace core {

using Legacy = Zudorova::LegacyAccess;
using Market = Zudorova::MarketAccess;

std::shared_ptr<backend::InventoryItem> Legacy::GetInventoryItemWithClientID(const std::string& clientID) {
    return m_manager.GetInventoryItemWithClientID(clientID);
}
// The item is a borrowed raw pointer and the count goes on with its sign unchanged; neither is
// tested before the manager gets them.
void Legacy::DoInventoryTransaction(const backend::InventoryItem* item, int32_t count) {
    m_manager.DoInventoryTransaction(item, count);
}
bool Legacy::PlayerOwnsInventoryItem(const backend::InventoryItem* item) {
    return m_manager.PlayerOwnsInventoryItem(item);
}
std::vector<std::shared_ptr<backend::InventoryItem>> Legacy::GetInventoryItemsByCategory(
    const std::string& categoryCode) {
    return m_manager.GetInventoryItemsByCategory(categoryCode);
}
std::shared_ptr<backend::InventoryItem> Legacy::GetInventoryItemWithCode(const std::string& code) {
    return m_manager.GetInventoryItemWithCode(code);
}
std::shared_ptr<backend::InventoryGroup> Legacy::GetInventoryItemGroupWithGroupID(const std::string& groupID) {
    return m_manager.GetInventoryItemGroupWithGroupID(groupID);
}
std::shared_ptr<backend::ItemRarity> Legacy::GetInventoryItemRarietyWithClientID(const std::string& clientID) {
    return m_manager.GetInventoryItemRarietyWithClientID(clientID);
}
std::shared_ptr<backend::ItemRarity> Legacy::GetInventoryItemRarietyWithID(const std::string& rarityID) {
    return m_manager.GetInventoryItemRarietyWithID(rarityID);
}
std::vector<std::shared_ptr<backend::InventoryItem>> Legacy::GetInventoryItemsByRarity(const std::string& rarityCode) {
    return m_manager.GetInventoryItemsByRarity(rarityCode);
}
std::string Legacy::GetInventoryCategoryCode(const std::string& categoryID) {
    return m_manager.GetInventoryCategoryCode(categoryID);
}
// The inactive-product choice is left to the manager; the list is returned as it comes, with no
// filtering or sorting here.
std::vector<std::shared_ptr<backend::Product>> Legacy::GetAllShopProducts(const std::string& categoryCode,
                                                                          bool includeInactive) {
    return m_manager.GetAllShopProducts(categoryCode, includeInactive);
}
int32_t Legacy::GetPlayerInventoryQuantityOfInventoryItem(const backend::InventoryItem* item) {
    return m_manager.GetPlayerInventoryQuantityOfInventoryItem(item);
}

// Both members bind to the `manager` argument itself, so the legacy part does not depend on
// m_manager being initialised first. The manager must outlive this object.
Market::MarketAccess(market::MarketManager& manager) : m_manager(manager), m_legacy(manager) {}

int32_t Market::GetBalanceForCurrency(const std::string& currencyCode) {
    return m_manager.GetBalanceForCurrency(currencyCode);
}
// Takes a reference, so the caller needs an actual product; HasPurchasedProduct takes a pointer
// instead and passes even null on to the manager.
bool Market::CanAffordProduct(const backend::Product& product) { return m_manager.CanAffordProduct(product); }
// The amount is forwarded as given, without a look at the balance; CanAffordProduct is a separate
// question that the caller has to ask.
void Market::DoCurrencyTransaction(const std::string& currencyCode, int32_t amount, const std::string& description) {
    m_manager.DoCurrencyTransaction(currencyCode, amount, description);
}
bool Market::HasPurchasedNoAds() { return m_manager.HasPurchasedNoAds(); }
bool Market::HasPurchasedProduct(const backend::Product* product) { return m_manager.HasPurchasedProduct(product); }
bool Market::ShowIAPS() { return m_manager.ShowIAPS(); }
bool Market::HasPurchasedProductWithClientID(const std::string& clientID) {
    return m_manager.HasPurchasedProductWithClientID(clientID);
}
std::shared_ptr<backend::Product> Market::GetProductWithClientID(const std::string& clientID) {
    return m_manager.GetProductWithClientID(clientID);
}
std::shared_ptr<backend::Product> Market::GetProductWithCode(const std::string& code) {
    return m_manager.GetProductWithCode(code);
}
void Market::BuyNoAds(market::PurchaseFinished finished) { m_manager.BuyNoAds(std::move(finished)); }
// The product arrives as a shared pointer by value and is moved on, so the manager receives a
// share of its ownership and the caller may let go of its own. The callback is moved too and must
// not be used here afterwards.
void Market::BuyProduct(std::shared_ptr<backend::Product> product, market::PurchaseFinished finished) {
    m_manager.BuyProduct(std::move(product), std::move(finished));
}
void Market::RestorePurchases(market::PurchaseFinished finished) { m_manager.RestorePurchases(std::move(finished)); }
// The result is the manager's own answer, so a caller can tell from it whether to go on with
// something else.
bool Market::TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups) {
    return m_manager.TryToShowSpecialOfferAtLocation(location, allowOverOtherPopups);
}
bool Market::TryShowGameSubscriptionPopUp() { return m_manager.TryShowGameSubscriptionPopUp(); }
bool Market::ShowUserRequestedSubscriptionFullScreenPopUp() {
    return m_manager.ShowUserRequestedSubscriptionFullScreenPopUp();
}
bool Market::GetSubscriptionsEnabled() { return m_manager.GetSubscriptionsEnabled(); }
void Market::OpenAppSubscriptions() { m_manager.OpenAppSubscription(); }

// One registration brings both parts, because the legacy access is a member built by the market
// access constructor.
void InitialiseMarketZudorova(market::MarketManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::MarketAccess>(manager));
}

}  // namespace core
