#pragma once

#include "market/MarketManager.h"

namespace market {

/// Decides when the full-screen subscription pop-up opens: once per process after the splash (by boots),
/// after enough games in this boot, or when a caller asks.
class SubscriptionManager {
public:
    SubscriptionManager() = default;
    ~SubscriptionManager();
    SubscriptionManager(const SubscriptionManager&) = delete;
    SubscriptionManager& operator=(const SubscriptionManager&) = delete;

    /// Waits for the splash to finish, then considers the boot pop-up once.
    void Initialise(MarketManager::IDelegate* delegate);
    void OnSplashCompleted(bool comingFromSplash);
    bool GetSubscriptionsEnabled() const;
    bool CanShowPopupCommon() const;
    bool TryShowBootPopUp();
    bool TryShowGamesPlayedPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    void ShowBootPopup();
    void ShowGamePopUp();

private:
    void ShowPopUp();

    MarketManager::IDelegate* m_delegate = nullptr;
    int32_t m_gamesPopupLastShowGamePlayed = 0;
};

}  // namespace market
