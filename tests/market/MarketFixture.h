#pragma once

#include "analytics/ServicesFixture.h"
#include "backend/objects/ProductRecords.h"
#include "core/facade/MarketAccess.h"
#include "market/MarketManager.h"
#include "market/products/ProductManager.h"
#include "market/ui/MarketInterface.h"
#include "platform/device/DeviceConfig.h"
#include "platform/storage/Folders.h"
#include "settings/records/ServiceSettingsRecords.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// The market started as the boot object starts it, on the core's services and the desktop's stand-in store,
/// with no backend: catalogues are handed over as the backend's answers would be.
class MarketFixture : public ServicesFixture {
protected:
    using ProductPtr = std::shared_ptr<backend::Product>;

    void SetUp() override {
        ServicesFixture::SetUp();
        SetStoreAnswer(eng::DeviceConfig::Store::Approve);
        eng::Folders::Set({.data = m_data / "data", .cache = m_data / "cache", .config = m_data / "config"});
        StartCore("DE");
        m_settings->marketSettings = std::make_shared<settings::MarketSettings>();
        m_settings->marketSettings->noAdsClientID = "no_ads";
        m_plugin = &eng::Object::Create("Market").Add<market::MarketInterface>();
        m_market = std::make_unique<market::MarketManager>();
        core::InitialiseMarketZudorova(*m_market);
        m_market->Initialise(m_plugin);
    }
    void TearDown() override {
        m_market.reset();
        ServicesFixture::TearDown();
    }

    static void SetStoreAnswer(eng::DeviceConfig::Store answer) {
        eng::DeviceConfig config = eng::DeviceConfig::Current();
        config.store = answer;
        eng::DeviceConfig::Set(config);
    }

    /// A store product that grants item codes of the same names.
    static ProductPtr StoreProduct(const std::string& code, std::vector<std::string> grants = {},
                                   bool consumable = false) {
        auto product = std::make_shared<backend::Product>();
        product->objectID = "id_" + code;
        product->code = code;
        product->clientID = code;
        product->name = code;
        product->requiresStoreReceipt = true;
        product->consumable = consumable;
        product->active = product->showInShop = true;
        product->sideEffects.emplace();
        for (const std::string& item : grants) {
            auto effect = std::make_shared<backend::Product::SideEffect>();
            effect->relatedObjectType = "inventory_item";
            effect->relatedCode = item;
            effect->quantity = 1;
            product->sideEffects->push_back(effect);
        }
        return product;
    }

    /// Hands over a catalogue and lets the store answer with its prices.
    void Catalogue(const std::vector<ProductPtr>& products) {
        m_market->Products().TryFetchProducts(products, {});
        Frames(2);
    }

    struct Outcome {
        int calls = 0;
        std::string code;  ///< of the product called back with, "" for none
        market::PurchaseResult result = market::PurchaseResult::NONE;
    };
    /// A callback that writes into `outcome`.
    static market::PurchaseFinished Into(Outcome& outcome) {
        return [&outcome](std::shared_ptr<backend::Product> product, market::PurchaseResult result) {
            ++outcome.calls;
            outcome.code = product ? product->code : "";
            outcome.result = result;
        };
    }

    TempFolder m_data;
    market::MarketInterface* m_plugin = nullptr;
    std::unique_ptr<market::MarketManager> m_market;
};

}  // namespace test
