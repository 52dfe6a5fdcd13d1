/*
 * Decides when a banner is requested, retried or taken down, from two switches (the game's own and
 * the general ads switch) and the provider's banner events. Most paths lead to LoadBanner, which
 * may be called repeatedly and works out from the flags whether to wait, destroy, load or do
 * nothing. A timed wait holds back the very first load, and the same wait paces the retries after
 * failures. Initialise has to come first, as it supplies the provider and subscribes the handlers
 * that move the flags.
 */
#include "ads/systems/AdSystemBanners.h"

#include "ads/Listen.h"
#include "ads/manager/AdsAnswers.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/events/AdSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/singletons/CoroutineHelper.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "settings/records/ServiceSettingsRecords.h"

namespace ads {

using Provider = AdsProviderBase;

AdSystemBanners::AdSystemBanners() : AdSystemBase("Banners") {}

AdSystemBanners::~AdSystemBanners() {
    // The waiting routine uses this object's members when it resumes, so it must not outlive it.
    if (m_reloadWait && core::CoroutineHelper::Exist()) core::CoroutineHelper::Instance()->Stop(m_reloadWait);
    Subscribe(false);
}

void AdSystemBanners::Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager, IDelegate* del) {
    AdSystemBase::Initialise(adsProvider, xPromoManager);
    m_delegate = del;
    Subscribe(true);
}

void AdSystemBanners::Subscribe(bool on) {
    Hear(Provider::OnBannerAdLoadedEvent, this, &AdSystemBanners::ProviderAdLoadedEvent, on);
    Hear(Provider::OnBannerAdLoadFailedEvent, this, &AdSystemBanners::ProviderAdLoadFailedEvent, on);
    Hear(Provider::OnBannerAdClickedEvent, this, &AdSystemBanners::ProviderAdClickedEvent, on);
    Hear(Provider::OnBannerAdScreenPresentedEvent, this, &AdSystemBanners::ProviderAdScreenPresentedEvent, on);
    Hear(Provider::OnBannerAdScreenDismissedEvent, this, &AdSystemBanners::ProviderAdScreenDismissedEvent, on);
}

void AdSystemBanners::ProviderAdLoadedEvent() {
    m_bannerLoaded = true;
    // A success ends the doubling: the next failure waits 5 s again.
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    // A banner that arrives after the game switched banners off goes at once, and its close button with it:
    // the cross must not stand over nothing.
    if (!m_bannerAdsEnabled || !m_adsEnabled) {
        DestroyBanner();
        return;
    }
    ShowBannerCloseButton();
}

void AdSystemBanners::ProviderAdLoadFailedEvent(const std::string&) {
    // Cleared so that the LoadBanner at the end of the wait is not turned away as already loading.
    m_bannerLoadingOrShowing = false;
    StartReloadWait();
}

void AdSystemBanners::ProviderAdClickedEvent() { SendVelmAdEvent(AdInteraction::CLICKED, false, 0); }
void AdSystemBanners::ProviderAdScreenPresentedEvent() { SendVelmAdEvent(AdInteraction::SHOWN, false, 0); }

void AdSystemBanners::ProviderAdScreenDismissedEvent() {
    SendVelmAdEvent(AdInteraction::CLOSED, false, 0);
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

std::optional<std::vector<std::string>> AdSystemBanners::GetWaterfallFromAdsPlacementProvider(
    const settings::AdPlacementProviderWaterfall& waterfall) const {
    return waterfall.banner;
}

void AdSystemBanners::DealProviderAd() { m_adsProvider->DealBanners(); }

std::unique_ptr<analytics::AdSchema> AdSystemBanners::GetNewAdSchema(bool isXPromoAd) {
    return std::make_unique<analytics::AdBannerSchema>(GetMediatorName(isXPromoAd));
}

void AdSystemBanners::EnableBannerAds(bool enabled) {
    // A switch made while a full-screen advert shows is dropped, not queued: the old value stays,
    // and the caller has to switch again afterwards.
    if (enabled == m_bannerAdsEnabled || IsAdShowing()) return;
    m_bannerAdsEnabled = enabled;
    LoadBanner();
}

void AdSystemBanners::SetAdsEnabled(bool enabled) {
    AdSystemBase::SetAdsEnabled(enabled);
    // Switching ads off acts at once; switching them on loads nothing until the next LoadBanner
    // call.
    if (!enabled) DestroyBanner();
}

void AdSystemBanners::LoadBanner() {
    if (!m_adsProvider) return;
    if (m_firstTimeBannerInit) {
        // Calls during the first wait leave it alone; restarting it each time would keep pushing
        // the first load back.
        if (!m_reloadWait) StartReloadWait();
        return;
    }
    if (!m_adsEnabled || !m_bannerAdsEnabled) {
        DestroyBanner();
        return;
    }
    if (m_bannerLoadingOrShowing) return;
    m_adsProvider->LoadBanner();
    m_bannerLoadingOrShowing = true;
    // Only brings back a button made earlier; the first one is made when a banner has loaded.
    if (eng::Object* button = m_closeBannerPopUp.Get()) button->SetActive(true);
}

void AdSystemBanners::StartReloadWait() {
    // At most one wait runs, so a new failure replaces the old wait instead of adding a second
    // load.
    if (m_reloadWait && core::CoroutineHelper::Exist()) core::CoroutineHelper::Instance()->Stop(m_reloadWait);
    m_reloadWait = core::CoroutineHelper::Instance()->Run(WaitLoadBanner());
}

eng::Routine AdSystemBanners::WaitLoadBanner() {
    // When the time is up, the routine still checks frame by frame until no full-screen advert is
    // showing.
    co_await eng::Seconds(m_adReloadTime);
    while (IsAdShowing()) co_await eng::NextFrame();
    // This handle and the first-time flag must both be cleared before LoadBanner: with the flag
    // still set, it would only start another wait and never load.
    m_reloadWait = {};
    m_firstTimeBannerInit = false;
    // Doubled after use: the first load waits 5 s, and if it fails the retries wait 10, 20, 40 s
    // until a banner loads.
    m_adReloadTime *= 2;
    LoadBanner();
}

void AdSystemBanners::ShowBannerCloseButton() {
    if (AdsAnswers::HasPurchasedNoAds()) return;
    if (eng::Object* button = m_closeBannerPopUp.Get()) {
        button->SetActive(true);
        return;
    }
    const std::string path = m_delegate ? m_delegate->GetBannerCloseButtonTemplate() : std::string();
    auto* core = core::Zudorova::Core();
    eng::Canvas* canvas = core ? core->GetCanvas() : nullptr;
    // Without a delegate, a template path or a canvas the banner simply stays without a button.
    if (path.empty() || !canvas) return;
    eng::Object* button = eng::Templates::Instantiate(path, &canvas->Owner());
    if (!button) return;
    m_closeBannerPopUp = eng::Ref<eng::Object>(button);
    button->SetActive(m_bannerAdsEnabled);
}

void AdSystemBanners::DestroyBanner() {
    if (m_adsProvider) m_adsProvider->DestroyBanner();
    // With both flags down a later LoadBanner can request again. A running wait is not stopped,
    // but its LoadBanner checks the switches anew.
    m_bannerLoadingOrShowing = false;
    m_bannerLoaded = false;
    if (eng::Object* button = m_closeBannerPopUp.Get()) button->SetActive(false);
}

void AdSystemBanners::SetBannerSize(BannerSize size) {
    // The value is only passed on, not kept, so a call before there is a provider has no effect.
    if (m_adsProvider) m_adsProvider->SetBannerSize(size);
}
void AdSystemBanners::SetBannerPosition(BannerPosition position) {
    if (m_adsProvider) m_adsProvider->SetBannerPosition(position);
}
void AdSystemBanners::SetBannerBackgroundColor(eng::Color colour) {
    if (m_adsProvider) m_adsProvider->SetBannerBackgroundColor(colour);
}

}  // namespace ads
