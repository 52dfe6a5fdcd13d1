/*
 * Routes every advert request to one of three systems and connects those systems to the providers
 * they show adverts through. Initialise resolves a provider for each system, then subscribes to
 * consent and market events. Market events and the first frame lead to ConfigureAdsEnabled, which
 * turns product ownership into an on or off state for the systems. Lifecycle, pause, consent and
 * frame notices go to the providers instead. Until Initialise has run, both lists are empty and
 * these notices reach nobody.
 */
#include "ads/manager/AdsManager.h"

#include "ads/manager/AdsAnswers.h"
#include "ads/providers/AdsProviderChecker.h"
#include "ads/providers/AdsProviderIS.h"
#include "analytics/consent/GDPREvents.h"
#include "core/facade/Vantrel.h"
#include "market/MarketEvents.h"
#include "platform/app/DriverProbe.h"
#include "platform/scene/Time.h"
#include "platform/services/AdMediation.h"

namespace ads {

using market::MarketEvents;

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Initialise(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                            AdSystemBanners::IDelegate* bannerDel, XPromoAdEngine* xPromoManager) {
    // The systems are members, so these pointers stay valid as long as the manager. The order here
    // is the order in which every loop over the systems notifies them.
    m_adSystems = {&m_intsSystem, &m_rvsSystem, &m_bannersSystem};
    m_classification.clear();
    // FindProvider reads the system's waterfall before that system is initialised, so
    // GetProvidersWaterfall must not depend on anything its Initialise sets up. The provider
    // passed in may be null.
    m_intsSystem.Initialise(FindProvider(m_intsSystem), xPromoManager, intDel);
    m_rvsSystem.Initialise(FindProvider(m_rvsSystem), xPromoManager, rvDel);
    m_bannersSystem.Initialise(FindProvider(m_bannersSystem), xPromoManager, bannerDel);
    // Keeps a repeated Initialise from adding the same handlers a second time.
    if (!m_subscribed) {
        m_subscribed = true;
        analytics::GDPREvents::GDPRCanTrackEvent.Add(this, &AdsManager::SetConsent);
        MarketEvents::ProductsFetched.Add(this, &AdsManager::HandleProductsStateUpdated);
        MarketEvents::InventoryFetched.Add(this, &AdsManager::HandleProductsStateUpdated);
        MarketEvents::ProductPurchased.Add(this, &AdsManager::HandleProductsStateUpdated);
    }
    // A host that plays the game from outside asks whether a full-screen advert is up.
    eng::DriverProbe::SetField(
        "advert", [] { return eng::Value(AdSystemBase::IsAdShowing() || eng::AdMediation::IsShowingFullScreen()); });
}

// Gives null when the system has no waterfall, an empty one, or no usable name in it.
AdsProviderBase* AdsManager::FindProvider(const AdSystemBase& system) {
    std::optional<std::vector<std::string>> names = system.GetProvidersWaterfall();
    if (!names || names->empty()) return nullptr;
    std::optional<std::string> found;
    AdsProviderChecker checker;
    // Capturing the local by reference works because the checker answers before this call returns.
    // A check that answered later would write to a dead variable, and Classify below would already
    // have run with an empty name.
    checker.GetAvailableProvider(*names, [&found](const std::optional<std::string>& name) { found = name; });
    return Classify(found);
}

// Turns a name into a shared instance. If all three systems name the same provider, the first call
// creates and initialises it and the other two get the same pointer from the map. An unknown name
// gives null, so a new provider type has to be added here as well as in the checker.
AdsProviderBase* AdsManager::Classify(const std::optional<std::string>& name) {
    if (!name || *name != AdsProviderIS::PROVIDER_NAME) return nullptr;
    if (auto it = m_classification.find(*name); it != m_classification.end()) return it->second;
    auto provider = std::make_unique<AdsProviderIS>();
    AdsProviderBase* raw = provider.get();
    // The map only borrows the pointer; m_providers owns the object.
    m_classification[*name] = raw;
    m_providers.push_back(std::move(provider));
    raw->Init(Owner());
    return raw;
}

void AdsManager::CoreInitialisationCompleted() {
    for (AdSystemBase* system : m_adSystems) system->CoreInitialisationCompleted();
}

// Pause goes to the providers alone; the systems are not told from here.
void AdsManager::DoOnApplicationPause(bool isPaused) {
    for (auto& provider : m_providers) provider->NotifyPause(isPaused);
}

void AdsManager::ConfigureAdsEnabled() {
    const bool owned = AdsAnswers::HasPurchasedNoAds();
    // Only ever set: before the store and the inventory have answered, ownership reads false.
    if (owned) Vantrel::SetBool(AdsAnswers::HAS_PURCHASED_NO_ADS, true);
    // The live answer decides, not the saved flag: owned gives SetAdsEnabled(false), not owned or
    // not yet known gives SetAdsEnabled(true).
    SetAdsEnabled(!owned);
}

// Rewarded videos receive the switch too; what it means is left to each system.
void AdsManager::SetAdsEnabled(bool enabled) {
    for (AdSystemBase* system : m_adSystems) system->SetAdsEnabled(enabled);
}

void AdsManager::SetConsent(bool canTrack) {
    for (auto& provider : m_providers) {
        try {
            provider->SetConsent(canTrack);
        } catch (...) {
            // One provider's trouble with consent keeps it from none of the others.
        }
    }
}

// Ownership is applied first, so the systems already have the new on or off state when they are
// told that the products changed.
void AdsManager::HandleProductsStateUpdated() {
    ConfigureAdsEnabled();
    for (AdSystemBase* system : m_adSystems) system->ProductsStateUpdated();
}

// The provider created first, or null while there is none. The pointer is borrowed from
// m_providers.
AdsProviderBase* AdsManager::GetFirstProvider() const { return m_providers.empty() ? nullptr : m_providers[0].get(); }

bool AdsManager::CanShowInterstitial(const std::string& location, bool skipCoolDown) {
    return m_intsSystem.CanShowInterstitial(location, skipCoolDown);
}
void AdsManager::TryToShowInterstitial(const std::string& location, std::function<void()> onFinish, bool skipCoolDown) {
    m_intsSystem.TryToShowInterstitial(location, std::move(onFinish), skipCoolDown);
}
bool AdsManager::CanShowRewardAd(const std::string& location) { return m_rvsSystem.CanShowRewardAd(location); }
void AdsManager::ShowRewardAdAd(const std::string& location, VideoCallback onFinish) {
    m_rvsSystem.ShowRewardAd(location, std::move(onFinish));
}
void AdsManager::EnableBannerAds(bool enabled) { m_bannersSystem.EnableBannerAds(enabled); }
void AdsManager::SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
void AdsManager::SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
void AdsManager::SetBannerSize(BannerSize size) { m_bannersSystem.SetBannerSize(size); }
void AdsManager::SetBannerPosition(BannerPosition position) { m_bannersSystem.SetBannerPosition(position); }
void AdsManager::SetBannerBackgroundColor(eng::Color colour) { m_bannersSystem.SetBannerBackgroundColor(colour); }

// Applies the ownership known at the start without waiting for a market event.
void AdsManager::OnFirstFrame() { ConfigureAdsEnabled(); }

void AdsManager::OnEnable() {
    for (auto& provider : m_providers) provider->NotifyEnabled();
}

void AdsManager::OnDisable() {
    for (auto& provider : m_providers) provider->NotifyDisabled();
}

// Unscaled time keeps provider timers running at real speed while the game's time scale is
// changed.
void AdsManager::OnFrame() {
    for (auto& provider : m_providers) provider->Tick(eng::Time::UnscaledDelta());
}

// The flag makes this harmless when Initialise never ran, and a second call does nothing.
void AdsManager::OnDestroy() {
    if (!m_subscribed) return;
    // Consent stays heard, as for the life of the process; the component goes only at teardown.
    MarketEvents::ProductsFetched.Remove(this, &AdsManager::HandleProductsStateUpdated);
    MarketEvents::InventoryFetched.Remove(this, &AdsManager::HandleProductsStateUpdated);
    MarketEvents::ProductPurchased.Remove(this, &AdsManager::HandleProductsStateUpdated);
    m_subscribed = false;
}

}  // namespace ads
