#pragma once

#include "ads/AdTypes.h"
#include "ads/systems/AdSystemBase.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

#include <string>

namespace eng {
class Object;
}

namespace ads {

/// Keeps a banner on screen while the game wants one and ads are on, loads it again after failures with a
/// doubling wait, never touches it while a full-screen advert shows, and shows the banner's close button,
/// through which the game offers the no-ads product.
class AdSystemBanners : public AdSystemBase {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// The template path of the banner's close button; empty for none.
        virtual std::string GetBannerCloseButtonTemplate() const = 0;
    };

    /// Seconds of game time before the first load, doubling after each failure.
    static constexpr float AD_RELOAD_WAIT_TIME = 5;

    AdSystemBanners();
    ~AdSystemBanners() override;

    using AdSystemBase::Initialise;
    void Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager, IDelegate* del);

    void EnableBannerAds(bool enabled);
    /// The game wants a banner (its last switch that was not ignored).
    bool BannerAdsEnabled() const { return m_bannerAdsEnabled; }
    void SetAdsEnabled(bool enabled) override;
    void ProductsStateUpdated() override { LoadBanner(); }
    void LoadBanner();
    void DestroyBanner();
    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(eng::Color colour);

    std::optional<std::vector<std::string>> GetWaterfallFromAdsPlacementProvider(
        const settings::AdPlacementProviderWaterfall& waterfall) const override;
    void DealProviderAd() override;
    std::unique_ptr<analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;

    bool IsBannerLoadingOrShowing() const { return m_bannerLoadingOrShowing; }
    bool IsBannerLoaded() const { return m_bannerLoaded; }
    float ReloadTime() const { return m_adReloadTime; }
    eng::Object* CloseButton() const { return m_closeBannerPopUp.Get(); }

private:
    /// Adds (or with false removes) the handlers of the provider's banner events.
    void Subscribe(bool on);
    void ProviderAdLoadedEvent();
    void ProviderAdLoadFailedEvent(const std::string& error);
    void ProviderAdClickedEvent();
    void ProviderAdScreenPresentedEvent();
    void ProviderAdScreenDismissedEvent();

    eng::Routine WaitLoadBanner();
    void StartReloadWait();
    void ShowBannerCloseButton();

    IDelegate* m_delegate = nullptr;
    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_bannerLoaded = false;
    bool m_firstTimeBannerInit = true;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    eng::Ref<eng::Object> m_closeBannerPopUp;
    eng::RoutineHandle m_reloadWait;
};

}  // namespace ads
