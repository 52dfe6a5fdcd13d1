#pragma once

#include "platform/scene/Event.h"

namespace market {

/// Announces changes of the market: the store's products, purchases, the inventory and the balance.
class MarketEvents {
public:
    static inline eng::Event<> ProductsFetched;
    static inline eng::Event<> ProductPurchased;
    /// A fresh inventory answer, not a cached one.
    static inline eng::Event<> InventoryFetched;
    static inline eng::Event<> InventoryItemsFetched;
    static inline eng::Event<> CurrencyUpdated;
    static inline eng::Event<> BankFetched;  ///< reserved; never raised

    static void SendProductsFetchedEvent() { ProductsFetched.Raise(); }
    static void SendProductPurchasedEvent() { ProductPurchased.Raise(); }
    static void SendInventoryFetchedEvent() { InventoryFetched.Raise(); }
    static void SendInventoryItemsFetchedEvent() { InventoryItemsFetched.Raise(); }
    static void SendEventCurrencyUpdate() { CurrencyUpdated.Raise(); }
    static void SendBankFetchedEvent() { BankFetched.Raise(); }
};

}  // namespace market
