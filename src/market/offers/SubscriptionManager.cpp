/*
 * Opens the full-screen subscription pop-up by boot count, by games played or on request. All
 * three routes first pass the same check of client switch, game settings and template, and then
 * meet in ShowPopUp. Boot pacing rests on stored counters and so lasts across restarts, while the
 * games distance is kept in memory and compared with the plays of this boot.
 */
#include "market/offers/SubscriptionManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/popups/PopUpBase.h"
#include "core/stats/UseStatsManager.h"
#include "market/ui/SubscriptionFullScreenPopUp.h"
#include "settings/document/GameSettingsRecord.h"

namespace market {

namespace {
constexpr const char* kBootTimesShown = "BOOT_POPUP_TIMES_SHOWN";
constexpr const char* kBootCountLastShown = "BOOT_POPUP_BOOT_COUNT_LAST_SHOWN";
constexpr const char* kGameTimesShown = "GAME_POPUP_TIMES_SHOWN";

core::UseStatsManager* Stats() {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    return access ? access->GetUseStats() : nullptr;
}
}  // namespace

// Removes the handler in case the manager goes away before the splash has completed.
SubscriptionManager::~SubscriptionManager() {
    core::CoreEvents::OnSplashScreenCompleted.Remove(this, &SubscriptionManager::OnSplashCompleted);
}

void SubscriptionManager::Initialise(MarketManager::IDelegate* delegate) {
    m_delegate = delegate;
    core::CoreEvents::OnSplashScreenCompleted.Add(this, &SubscriptionManager::OnSplashCompleted);
}

// The handler removes itself whether or not a pop-up was shown, so a refused boot pop-up is not
// tried again at a later splash event.
void SubscriptionManager::OnSplashCompleted(bool) {
    TryShowBootPopUp();
    core::CoreEvents::OnSplashScreenCompleted.Remove(this, &SubscriptionManager::OnSplashCompleted);
}

bool SubscriptionManager::GetSubscriptionsEnabled() const {
    if (!m_delegate || !m_delegate->GetSubscriptionsClientSwitchEnabled()) return false;
    auto settings = core::CurrentGameSettings();
    return settings && settings->subscriptionSettings && settings->subscriptionSettings->subscriptionEnabledAndroid;
}

// A true result proves that the delegate and the subscription settings exist. The two TryShow
// methods rely on this when they dereference the settings without another check.
bool SubscriptionManager::CanShowPopupCommon() const {
    return GetSubscriptionsEnabled() && !m_delegate->GetSubscriptionFullScreenTemplate().empty();
}

bool SubscriptionManager::TryShowBootPopUp() {
    if (!CanShowPopupCommon() || !Stats()) return false;
    const auto& rules = *core::CurrentGameSettings()->subscriptionSettings;
    const int32_t boots = Stats()->GetNumberOfBoots();
    // The first showing needs both the total boots and the boots of this version to reach their
    // limits. Later ones look only at the distance from the last showing: with loopShowAfterXBoots
    // 5 and a last showing at boot 12, boot 16 is refused and boot 17 shows.
    if (Vantrel::GetInt(kBootTimesShown, 0) <= 0) {
        if (boots < rules.firstShowAfterXBoots ||
            Stats()->GetNumberOfBootsThisVersion() < rules.firstShowAfterXBootsThisVersion)
            return false;
    } else if (boots - Vantrel::GetInt(kBootCountLastShown, 0) < rules.loopShowAfterXBoots) {
        return false;
    }
    ShowBootPopup();
    return true;
}

bool SubscriptionManager::TryShowGamesPlayedPopUp() {
    if (!CanShowPopupCommon() || !Stats()) return false;
    const auto& rules = *core::CurrentGameSettings()->subscriptionSettings;
    // The stored count picks the first or the loop threshold, while the distance below starts from
    // 0 in a new process. With a last showing at play 4 and a threshold of 3, play 6 is too early
    // and play 7 shows.
    const int32_t threshold =
        Vantrel::GetInt(kGameTimesShown, 0) <= 0 ? rules.firstShowAfterXGames : rules.loopShowAfterXGames;
    if (Stats()->GetNumberOfPlaysThisBoot() - m_gamesPopupLastShowGamePlayed < threshold) return false;
    ShowGamePopUp();
    return true;
}

bool SubscriptionManager::ShowUserRequestedSubscriptionFullScreenPopUp() {
    if (!CanShowPopupCommon()) return false;
    // A requested pop-up also restarts the games distance, so the automatic one does not follow
    // straight after. The stored counters stay untouched, so the first-show thresholds still
    // apply.
    m_gamesPopupLastShowGamePlayed = Stats() ? Stats()->GetNumberOfPlaysThisBoot() : 0;
    ShowPopUp();
    return true;
}

void SubscriptionManager::ShowBootPopup() {
    ShowPopUp();
    Vantrel::SetInt(kBootTimesShown, Vantrel::GetInt(kBootTimesShown, 0) + 1);
    Vantrel::SetInt(kBootCountLastShown, Stats() ? Stats()->GetNumberOfBoots() : 0);
}

void SubscriptionManager::ShowGamePopUp() {
    m_gamesPopupLastShowGamePlayed = Stats() ? Stats()->GetNumberOfPlaysThisBoot() : 0;
    ShowPopUp();
    Vantrel::SetInt(kGameTimesShown, Vantrel::GetInt(kGameTimesShown, 0) + 1);
}

void SubscriptionManager::ShowPopUp() {
    if (m_delegate)
        core::PopUpBase::ShowPopup<SubscriptionFullScreenPopUp>(m_delegate->GetSubscriptionFullScreenTemplate());
}

}  // namespace market
