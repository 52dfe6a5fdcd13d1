#pragma once

#include "platform/services/Store.h"

#include <optional>
#include <string>
#include <vector>

namespace market {

/// The market's one contact with the platform's store: configures the store's products by id and type, hands
/// its product list and purchase outcomes to the delegate, starts purchases and restores where the platform can.
class AppStore : public eng::Store::Listener {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnFetchedAppStoreProducts(const std::vector<eng::Store::Product>& products) = 0;
        /// Returns whether the delivery was granted; one that was not stays unconfirmed, so it comes again.
        virtual bool OnAppStorePurchasedComplete(const eng::Store::Product& product) = 0;
        virtual void OnAppStorePurchasedFailed(const std::string& failure) = 0;
    };

    AppStore() = default;
    ~AppStore() override;
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    void Initialise(IDelegate* delegate) { m_delegate = delegate; }
    /// Before the store has initialised, configures these products and starts it; afterwards reports the
    /// store's current products at once and leaves the configuration as it is until the next start.
    void FetchProducts(const std::vector<std::string>& nonConsumables, const std::vector<std::string>& consumables,
                       const std::vector<std::string>& subscriptions);
    bool IsInitialized() const { return eng::Store::IsInitialized(); }
    std::optional<eng::Store::Product> GetProduct(const std::string& storeId) const;
    /// Starts the purchase of a product the store has available; any other id fails at once.
    void BuyProductID(const std::string& storeId);
    void RestorePurchases();

    void OnInitializeFailed(const std::string& reason) override;
    bool ProcessPurchase(const eng::Store::Product& product) override;
    void OnPurchaseFailed(const eng::Store::Product& product, const std::string& reason) override;
    void OnInitialized() override;

    static constexpr const char* kUnavailable = "ProductUnavailable";

private:
    IDelegate* m_delegate = nullptr;
    bool m_listening = false;
};

}  // namespace market
