#pragma once

#include "backend/requests/ServiceRequests.h"
#include "market/products/AppStore.h"
#include "market/products/PurchaseResult.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace market {

class InventoryItemManager;
class SpecialOfferManager;

/// The product catalogue and the purchase flow: the backend's products and categories with the store's local
/// prices written into what the store sells, and one purchase at a time, through the store or with soft
/// currency from the ledger.
class ProductManager : public backend::ProductServer::IDelegate, public AppStore::IDelegate {
public:
    using ProductPtr = std::shared_ptr<backend::Product>;
    static constexpr int32_t PRODUCTS_REQUEST_CACHE_TIME = 540000;  ///< ms; the requests here pass 0

    ProductManager();
    ~ProductManager() override;
    ProductManager(const ProductManager&) = delete;
    ProductManager& operator=(const ProductManager&) = delete;

    /// Requests the catalogue (a cached one is applied inside this call), starts the store wrapper and asks
    /// again for every new player. `specialOffers` may be null.
    void Initialise(InventoryItemManager& inventory, SpecialOfferManager* specialOffers);
    void HandleNewPlayer(std::shared_ptr<backend::Player> player);
    void GetServerProducts(int32_t cacheTime);

    // Catalogue.
    void GetProductsCacheSuccess(const backend::Answer& answer) override;
    void GetProductsSuccess(const backend::Answer& answer) override;
    void GetProductsFail() override {}
    /// Rebuilds the catalogue from these products, in answer order, and asks the store for their prices.
    void TryFetchProducts(const std::vector<ProductPtr>& products,
                          const std::vector<std::shared_ptr<backend::ProductSpecialOffer>>& offers);
    /// Replaces the categories with the answer's.
    void GetCategories(const backend::Answer& answer);
    void OnFetchedAppStoreProducts(const std::vector<eng::Store::Product>& products) override;

    bool HasProducts() const { return !m_marloProducts.empty(); }
    ProductPtr GetProductWithCode(const std::string& code) const;
    ProductPtr GetProductWithClientID(const std::string& clientID) const;
    ProductPtr GetStoreVerifiedProduct(const std::string& code) const;
    std::vector<ProductPtr> GetAllShopProducts(const std::string& categoryCode, bool includeInactive) const;
    std::vector<ProductPtr> GetAllShopProducts(bool includeInactive) const;

    // Purchases.
    /// Answers through `finished` exactly once, unless `product` is null.
    void BuyProduct(ProductPtr product, PurchaseFinished finished);
    /// Nothing while a purchase runs; else the callback hears restored deliveries.
    void RestorePurchases(PurchaseFinished finished);
    bool OnAppStorePurchasedComplete(const eng::Store::Product& product) override;
    void OnAppStorePurchasedFailed(const std::string& failure) override;
    bool IsPurchaseInProgress() const { return m_purchaseInProgress != nullptr; }

    AppStore& Store() { return m_appStore; }

private:
    void ApplyAnswer(const backend::Answer& answer);
    void BuyWithSoftCurrency(const ProductPtr& product);
    void EndPurchase(PurchaseResult result);

    std::unique_ptr<backend::ProductServer> m_productServer;
    AppStore m_appStore;
    std::vector<ProductPtr> m_marloProducts;
    std::vector<ProductPtr> m_storeVerifiedProducts;
    std::map<std::string, std::shared_ptr<backend::ProductCategory>> m_productCategories;
    InventoryItemManager* m_inventoryItemManager = nullptr;
    SpecialOfferManager* m_specialOfferManager = nullptr;

    PurchaseFinished m_finishedCallback;
    ProductPtr m_purchaseInProgress;
};

}  // namespace market
