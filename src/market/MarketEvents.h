#pragma once

#include "platform/scene/Event.h"

namespace market {

/// Announces changes of the market: the catalogue priced by the store, a delivered purchase, the inventory
/// and the item catalogue, and the currency balances. Subscribers run inside the raising call.
class MarketEvents {
public:
    static inline eng::Event<> ProductsFetched;
    static inline eng::Event<> ProductPurchased;
    /// A fresh inventory answer; a cached one raises nothing.
    static inline eng::Event<> InventoryFetched;
    static inline eng::Event<> InventoryItemsFetched;
    /// After every accepted bank mutation.
    static inline eng::Event<> CurrencyUpdated;
    static inline eng::Event<> BankFetched;  ///< reserved; never raised

    static void SendProductsFetchedEvent() { ProductsFetched.Raise(); }
    static void SendProductPurchasedEvent() { ProductPurchased.Raise(); }
    static void SendInventoryFetchedEvent() { InventoryFetched.Raise(); }
    static void SendInventoryItemsFetchedEvent() { InventoryItemsFetched.Raise(); }
    static void SendEventCurrencyUpdate() { CurrencyUpdated.Raise(); }
    static void SendBankFetchedEvent() { BankFetched.Raise(); }
};

/// Codes the market declares.
struct Currencies {
    static constexpr const char* CURRENCY_COINS = "coin";
};

/// Where a special offer may be asked for.
struct SpecialOfferLocations {
    static constexpr const char* LOCATION_HOME = "home";
    static constexpr const char* LOCATION_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LOCATION_GAME_OVER = "game_over";
};

}  // namespace market
