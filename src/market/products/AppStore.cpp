/*
 * Passes products, purchases and restores between the platform store and one delegate.
 * FetchProducts registers this object as the store's listener, and later results come back through
 * the listener methods, which forward them to the delegate. The delegate should be set before the
 * first fetch, because results that arrive without one are dropped.
 */
#include "market/products/AppStore.h"

#include "platform/scene/Log.h"

namespace market {

// The store holds a reference to this object once FetchProducts has started it, so it must be
// deregistered before destruction.
AppStore::~AppStore() {
    if (m_listening) eng::Store::RemoveListener(*this);
}

void AppStore::FetchProducts(const std::vector<std::string>& nonConsumables,
                             const std::vector<std::string>& consumables,
                             const std::vector<std::string>& subscriptions) {
    if (IsInitialized()) {
        if (m_delegate) m_delegate->OnFetchedAppStoreProducts(eng::Store::Products());
        return;
    }
    std::vector<eng::Store::ProductDefinition> definitions;
    using Type = eng::Store::ProductType;
    for (auto [ids, type] : {std::pair{&nonConsumables, Type::NonConsumable}, std::pair{&consumables, Type::Consumable},
                             std::pair{&subscriptions, Type::Subscription}})
        for (const std::string& id : *ids) definitions.push_back({id, type});
    // Set before the call, so the destructor deregisters even if initialisation has not finished
    // or has failed.
    m_listening = true;
    eng::Store::Initialize(*this, std::move(definitions));
}

std::optional<eng::Store::Product> AppStore::GetProduct(const std::string& storeId) const {
    for (const eng::Store::Product& product : eng::Store::Products())
        if (product.id == storeId) return product;
    return std::nullopt;
}

void AppStore::BuyProductID(const std::string& storeId) {
    // Before initialisation the product counts as absent, so the purchase takes the failure path
    // below, and the delegate hears of it inside this call.
    std::optional<eng::Store::Product> product = IsInitialized() ? GetProduct(storeId) : std::nullopt;
    if (product && product->availableToPurchase) {
        eng::Store::InitiatePurchase(storeId);
        return;
    }
    // Silence here would leave the caller's purchase running for good.
    if (m_delegate) m_delegate->OnAppStorePurchasedFailed(kUnavailable);
}

void AppStore::RestorePurchases() {
    if (!IsInitialized() || !eng::Store::SupportsRestore()) return;
    // Only a failure is reported from this callback. Success is not forwarded as a result of its
    // own.
    eng::Store::RestoreTransactions([this](bool success) {
        if (!success && m_delegate) m_delegate->OnAppStorePurchasedFailed("restore purchase");
    });
}

void AppStore::OnInitializeFailed(const std::string& reason) { eng::Log::Info("Store unavailable: {}", reason); }

bool AppStore::ProcessPurchase(const eng::Store::Product& product) {
    // Without a delegate nothing can be granted, so the result is false and the purchase stays
    // unconfirmed.
    return m_delegate && m_delegate->OnAppStorePurchasedComplete(product);
}

void AppStore::OnPurchaseFailed(const eng::Store::Product&, const std::string& reason) {
    if (m_delegate) m_delegate->OnAppStorePurchasedFailed(reason);
}

void AppStore::OnInitialized() {
    if (m_delegate) m_delegate->OnFetchedAppStoreProducts(eng::Store::Products());
}

}  // namespace market
