#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// The platform's store purchasing service: products configured by id and type, their local prices,
/// purchases and their deliveries. Without a backend the store never initialises.
class Store {
public:
    enum class ProductType { NonConsumable, Consumable, Subscription };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::NonConsumable;
    };

    /// A product as the store knows it.
    struct Product {
        std::string id;
        ProductType type = ProductType::NonConsumable;
        bool availableToPurchase = false;
        std::string localizedPriceString;  ///< "1,99 €"
        std::string isoCurrencyCode;       ///< "EUR"
        int64_t localizedPriceMicros = 0;  ///< the price in millionths of the currency unit, exact
    };

    /// Receives the store's answers, always on the main thread and never inside the call that caused them.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitializeFailed(const std::string& reason) = 0;
        /// A delivered purchase: new, restored, or unconfirmed from an earlier run. Returns whether it is
        /// complete; one left pending is delivered again at the next start.
        virtual bool ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
        virtual void OnInitialized() = 0;
    };

    /// Starts the store with these products. The listener must call `RemoveListener` before it goes.
    static void Initialize(Listener& listener, std::vector<ProductDefinition> products);
    static void RemoveListener(Listener& listener);
    static bool IsInitialized();
    /// The configured products; empty before initialisation.
    static std::vector<Product> Products();
    static void InitiatePurchase(const std::string& productId);
    /// Completes a purchase left pending by `ProcessPurchase`.
    static void ConfirmPendingPurchase(const std::string& productId);
    /// Whether this platform can restore transactions on request.
    static bool SupportsRestore();
    /// `done` gets whether the restore succeeded; restored purchases come through `ProcessPurchase`.
    static void RestoreTransactions(std::function<void(bool success)> done);

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Initialize(Listener& listener, std::vector<ProductDefinition> products) = 0;
        virtual void RemoveListener(Listener& listener) = 0;
        virtual bool IsInitialized() const = 0;
        virtual std::vector<Product> Products() const = 0;
        virtual void InitiatePurchase(const std::string& productId) = 0;
        virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
        virtual bool SupportsRestore() const { return false; }
        virtual void RestoreTransactions(std::function<void(bool success)> done) {
            if (done) done(false);
        }
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
