/*
 * Hands the purchasing calls to the installed backend, each holding its own reference while it
 * runs. Without one, queries answer false or an empty list, and purchases and confirmations are
 * dropped.
 */
#include "platform/services/Store.h"

#include "platform/scene/Statics.h"

namespace eng {

namespace {
Resettable<std::shared_ptr<Store::Backend>> s_backend{nullptr};
}

// The listener is passed by reference and not owned here. With no backend it hears nothing,
// neither success nor failure, so callers cannot rely on a callback to learn that the store is
// absent.
void Store::Initialize(Listener& listener, std::vector<ProductDefinition> products) {
    if (std::shared_ptr<Backend> backend = *s_backend) backend->Initialize(listener, std::move(products));
}

void Store::RemoveListener(Listener& listener) {
    if (std::shared_ptr<Backend> backend = *s_backend) backend->RemoveListener(listener);
}

bool Store::IsInitialized() {
    std::shared_ptr<Backend> backend = *s_backend;
    return backend && backend->IsInitialized();
}

std::vector<Store::Product> Store::Products() {
    std::shared_ptr<Backend> backend = *s_backend;
    return backend ? backend->Products() : std::vector<Product>{};
}

void Store::InitiatePurchase(const std::string& productId) {
    if (std::shared_ptr<Backend> backend = *s_backend) backend->InitiatePurchase(productId);
}

void Store::ConfirmPendingPurchase(const std::string& productId) {
    if (std::shared_ptr<Backend> backend = *s_backend) backend->ConfirmPendingPurchase(productId);
}

bool Store::SupportsRestore() {
    std::shared_ptr<Backend> backend = *s_backend;
    return backend && backend->SupportsRestore();
}

void Store::RestoreTransactions(std::function<void(bool success)> done) {
    if (std::shared_ptr<Backend> backend = *s_backend) {
        backend->RestoreTransactions(std::move(done));
    } else if (done) {
        // Reports failure at once, before returning, so a caller waiting on `done` is not left
        // hanging; an empty function is skipped because calling it would throw.
        done(false);
    }
}

void Store::SetBackend(std::unique_ptr<Backend> backend) { s_backend = std::shared_ptr<Backend>(std::move(backend)); }

}  // namespace eng
