/*
 * Builds the product catalogue from backend answers, adds store prices and runs purchases to their
 * end. An answer replaces the categories, offers and products, then asks the store, whose reply
 * fills in prices and the verified list. Purchases branch into a soft-currency path that completes
 * inside the call and a store path that ends in a later delivery or failure. Both finish in
 * EndPurchase, which clears the running product and the callback they share. Product objects are
 * shared pointers, so a price written here is seen by everyone who holds the product.
 */
#include "market/products/ProductManager.h"

#include "analytics/events/GameSchemas.h"
#include "backend/server/ServerEvents.h"
#include "core/crash/FirebaseManager.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/Vantrel.h"
#include "market/MarketEvents.h"
#include "market/inventory/InventoryItemManager.h"
#include "market/offers/SpecialOfferManager.h"

#include <algorithm>

namespace market {

namespace {
// While this stored flag is set, a store product list triggers a restore. The next delivery from
// the store clears it.
constexpr const char* kRestoreRequired = "upgrade_restore_required";
constexpr int64_t kOneCent = 10000;  // in millionths

void SendEvent(analytics::BaseSchema& event) {
    if (auto* analytics = core::Zudorova::Analytics()) analytics->AddEvent(event);
}
}  // namespace

ProductManager::ProductManager() = default;

ProductManager::~ProductManager() { backend::ServerEvents::NewPlayer.Remove(this, &ProductManager::HandleNewPlayer); }

// The order matters: a cached answer can run through ApplyAnswer to the store inside
// GetServerProducts, so the inventory, the offers and the store's delegate must already be in
// place.
void ProductManager::Initialise(InventoryItemManager& inventory, SpecialOfferManager* specialOffers) {
    m_inventoryItemManager = &inventory;
    m_specialOfferManager = specialOffers;
    m_productServer = std::make_unique<backend::ProductServer>(*this);
    m_appStore.Initialise(this);
    GetServerProducts(0);
    backend::ServerEvents::NewPlayer.Add(this, &ProductManager::HandleNewPlayer);
}

void ProductManager::HandleNewPlayer(std::shared_ptr<backend::Player>) { GetServerProducts(0); }

void ProductManager::GetServerProducts(int32_t cacheTime) {
    if (m_productServer) m_productServer->GetProducts(cacheTime);
}

void ProductManager::GetProductsCacheSuccess(const backend::Answer& answer) { ApplyAnswer(answer); }
void ProductManager::GetProductsSuccess(const backend::Answer& answer) { ApplyAnswer(answer); }

// Cached and fresh answers take the same path, so a fresh one simply rebuilds what the cached one
// built. A null answer leaves the current catalogue as it is.
void ProductManager::ApplyAnswer(const backend::Answer& answer) {
    if (!answer) return;
    GetCategories(answer);
    std::vector<ProductPtr> products;
    // IDs whose product cannot be found in the answer are skipped, and the rest keep the answer's
    // order.
    for (const std::string& id : answer->GetOrder())
        if (ProductPtr product = answer->GetHit<backend::Product>(id)) products.push_back(std::move(product));
    TryFetchProducts(products, answer->GetHelperObjects<backend::ProductSpecialOffer>());
}

void ProductManager::GetCategories(const backend::Answer& answer) {
    m_productCategories.clear();
    // Keyed by object ID because that is what a product's category field is looked up with. If an
    // ID occurs twice, the later category wins.
    for (const auto& category : answer->GetHelperObjects<backend::ProductCategory>())
        if (category) m_productCategories[category->objectID] = category;
}

void ProductManager::TryFetchProducts(const std::vector<ProductPtr>& products,
                                      const std::vector<std::shared_ptr<backend::ProductSpecialOffer>>& offers) {
    // The catalogue is emptied and refilled within this call, but the verified list keeps its old
    // entries until the store reports products.
    m_marloProducts.clear();
    if (m_specialOfferManager) m_specialOfferManager->SetSpecialOffers(offers);
    std::vector<std::string> nonConsumables, consumables, subscriptions;
    for (const ProductPtr& product : products) {
        if (!product) continue;
        // Only products that need a store receipt are sent to the store; the others are sold for
        // soft currency and go straight into the catalogue. The subscription type is tested first,
        // so it outranks the consumable flag.
        if (product->requiresStoreReceipt) {
            if (product->productType == "subscription")
                subscriptions.push_back(product->code);
            else if (product->consumable)
                consumables.push_back(product->code);
            else
                nonConsumables.push_back(product->code);
            // A cent is what a store reports for a product it has not priced yet.
            if (product->localizedPrice.empty() || product->priceMicros == kOneCent) product->localizedPrice = "-";
        }
        m_marloProducts.push_back(product);
    }
    m_appStore.FetchProducts(nonConsumables, consumables, subscriptions);
}

void ProductManager::OnFetchedAppStoreProducts(const std::vector<eng::Store::Product>& products) {
    // Runs with no callback, and does nothing if a purchase is already running.
    if (Vantrel::GetBool(kRestoreRequired, false)) RestorePurchases(nullptr);
    m_storeVerifiedProducts.clear();
    for (const eng::Store::Product& storeProduct : products) {
        if (!storeProduct.availableToPurchase) continue;
        // The store's ID is the product's code. Store products that the catalogue does not know
        // are ignored.
        auto found = std::find_if(m_marloProducts.begin(), m_marloProducts.end(),
                                  [&](const ProductPtr& product) { return product->code == storeProduct.id; });
        if (found == m_marloProducts.end()) continue;
        // Copies the shared pointer, because the erase below invalidates the iterator and removes
        // the catalogue's own reference.
        ProductPtr product = *found;
        product->localizedPrice = storeProduct.localizedPriceString;
        product->currencyCode = storeProduct.isoCurrencyCode;
        product->priceMicros = storeProduct.localizedPriceMicros;
        m_storeVerifiedProducts.push_back(product);
        // Moves the priced product to the end, so priced products follow the rest in the store's
        // order. A catalogue of A, B, C with a store list of C, A becomes B, C, A.
        m_marloProducts.erase(found);
        m_marloProducts.push_back(product);
    }
    // Sent even when nothing matched, and only after both lists are complete, so listeners can
    // query them.
    MarketEvents::SendProductsFetchedEvent();
}

// Searches the whole catalogue, including products the store has not verified. The first match
// wins, and an unknown code gives null.
ProductManager::ProductPtr ProductManager::GetProductWithCode(const std::string& code) const {
    for (const ProductPtr& product : m_marloProducts)
        if (product->code == code) return product;
    return nullptr;
}

ProductManager::ProductPtr ProductManager::GetProductWithClientID(const std::string& clientID) const {
    for (const ProductPtr& product : m_marloProducts)
        if (product->clientID == clientID) return product;
    return nullptr;
}

ProductManager::ProductPtr ProductManager::GetStoreVerifiedProduct(const std::string& code) const {
    for (const ProductPtr& product : m_storeVerifiedProducts)
        if (product->code == code) return product;
    return nullptr;
}

std::vector<ProductManager::ProductPtr> ProductManager::GetAllShopProducts(const std::string& categoryCode,
                                                                           bool includeInactive) const {
    std::vector<ProductPtr> found;
    for (const ProductPtr& product : GetAllShopProducts(includeInactive)) {
        // The argument is a category code, while the product holds a category object ID, so the
        // map translates between them. Products whose category is unknown are left out.
        auto category = m_productCategories.find(product->category);
        if (category != m_productCategories.end() && category->second->code == categoryCode) found.push_back(product);
    }
    return found;
}

std::vector<ProductManager::ProductPtr> ProductManager::GetAllShopProducts(bool includeInactive) const {
    std::vector<ProductPtr> found;
    for (const ProductPtr& product : m_marloProducts)
        if (product->showInShop && (includeInactive || product->active)) found.push_back(product);
    return found;
}

void ProductManager::BuyProduct(ProductPtr product, PurchaseFinished finished) {
    if (!product) return;
    core::FirebaseManager::LogMessage("Purchase initiated for product " + product->code);
    if (m_purchaseInProgress) {
        // The running purchase keeps its own caller; this one is refused rather than handed its result.
        if (finished) finished(product, PurchaseResult::ERROR);
        return;
    }
    // Must be stored before either path starts, since both can reach EndPurchase before this
    // method returns.
    m_finishedCallback = std::move(finished);
    if (!product->requiresStoreReceipt) {
        BuyWithSoftCurrency(product);
        return;
    }
    // Set before the verification check, so that a refused purchase still hands its product to the
    // callback.
    m_purchaseInProgress = product;
    if (!GetStoreVerifiedProduct(product->code)) {
        EndPurchase(PurchaseResult::ERROR);
        return;
    }
    // The outcome arrives through OnAppStorePurchasedComplete or OnAppStorePurchasedFailed; if the
    // store cannot sell the product, the failure comes inside this call.
    m_appStore.BuyProductID(product->code);
}

void ProductManager::BuyWithSoftCurrency(const ProductPtr& product) {
    auto* market = core::Zudorova::Market();
    // Affordability is settled before anything is granted. The running product is not set yet, so
    // the callback receives a null product along with CANNOT_AFFORD.
    if (!market || !market->CanAffordProduct(*product)) {
        EndPurchase(PurchaseResult::CANNOT_AFFORD);
        return;
    }
    m_purchaseInProgress = product;
    m_inventoryItemManager->PurchaseInventoryItemsAndCurrenciesFromProduct(*product);
    const std::string currency = backend::ProductExtensions::GetCostCurrency(*product);
    const int32_t cost = backend::ProductExtensions::GetCost(*product);
    // The cost is booked as a negative amount, so a price of 50 enters as -50. The event below
    // reads the balance after this step and therefore reports what is left.
    market->DoCurrencyTransaction(currency, -cost, product->name);
    analytics::CurrencyTransactionSchema event(analytics::CurrencyTransactionSchema::CurrencyType::SOFT,
                                               product->currencyCode, -int64_t(cost),
                                               market->GetBalanceForCurrency(currency), "purchase_with_soft_currency");
    SendEvent(event);
    EndPurchase(PurchaseResult::SUCCESS);
}

void ProductManager::RestorePurchases(PurchaseFinished finished) {
    if (m_purchaseInProgress) return;
    m_finishedCallback = std::move(finished);
    m_appStore.RestorePurchases();
}

bool ProductManager::OnAppStorePurchasedComplete(const eng::Store::Product& storeProduct) {
    if (Vantrel::GetBool(kRestoreRequired, false)) Vantrel::SetBool(kRestoreRequired, false);
    // Worked out before EndPurchase clears the running product.
    const bool running = m_purchaseInProgress && m_purchaseInProgress->code == storeProduct.id;
    ProductPtr product = GetProductWithCode(storeProduct.id);
    if (!product) {
        // Unconfirmed, the store delivers it again once the catalogue may know it.
        if (running) EndPurchase(PurchaseResult::ERROR);
        return false;
    }
    // Granted before the callback and the event, so both see the updated inventory. During a
    // restore no purchase is running: the first delivery uses up the callback with a null product,
    // and further ones find none to call.
    m_inventoryItemManager->AddProductSideEffectsToPlayerInventory(*product);
    // A delivery of another product (an earlier run's, say) is granted but leaves the running purchase alone.
    if (running || !m_purchaseInProgress) EndPurchase(PurchaseResult::SUCCESS);
    MarketEvents::SendProductPurchasedEvent();
    return true;
}

void ProductManager::OnAppStorePurchasedFailed(const std::string& failure) {
    // With no purchase running there is nothing to end, so the failure is dropped without an
    // event.
    if (!m_purchaseInProgress) return;
    // Copied out first, because EndPurchase clears the running product and its callback may start
    // another purchase. The event takes whole currency units: 4990000 millionths become 4.99.
    const std::string code = m_purchaseInProgress->code;
    const std::string currencyCode = m_purchaseInProgress->currencyCode;
    const int64_t priceMicros = m_purchaseInProgress->priceMicros;
    EndPurchase(PurchaseResult::ERROR);
    analytics::IAPFailedSchema event(code, failure, currencyCode, float(double(priceMicros) / 1e6));
    SendEvent(event);
}

// The single exit for accepted purchases. State is cleared before the callback runs, so
// IsPurchaseInProgress is already false there and a new purchase is accepted.
void ProductManager::EndPurchase(PurchaseResult result) {
    ProductPtr product = std::move(m_purchaseInProgress);
    m_purchaseInProgress = nullptr;
    // Taken out first: the callback may start the next purchase with a callback of its own.
    PurchaseFinished finished = std::move(m_finishedCallback);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly to keep an
    // old callback from being called again.
    m_finishedCallback = nullptr;
    if (finished) finished(product, result);
}

}  // namespace market
