#pragma once

#include "ads/AdTypes.h"
#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ads {

class AdsProviderBase;
class XPromoAdEngine;

/// The one component through which the system asks for adverts: it owns the interstitial, rewarded and
/// banner systems, finds and creates their providers from the settings' waterfalls, passes lifecycle, consent
/// and pause notices on, and switches interstitials and banners off while the no-ads product is owned.
class AdsManager : public eng::Component {
public:
    using VideoResult = ads::VideoResult;

    AdsManager();
    ~AdsManager() override;

    /// Sets up the systems and their providers; `xPromoManager` may be null (no own adverts).
    void Initialise(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                    AdSystemBanners::IDelegate* bannerDel, XPromoAdEngine* xPromoManager);
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool isPaused);
    void ConfigureAdsEnabled();
    void SetAdsEnabled(bool enabled);
    void SetConsent(bool canTrack);
    void HandleProductsStateUpdated();
    AdsProviderBase* GetFirstProvider() const;

    bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish, bool skipCoolDown);
    bool CanShowRewardAd(const std::string& location);
    void ShowRewardAdAd(const std::string& location, VideoCallback onFinish);
    void EnableBannerAds(bool enabled);
    bool BannerAdsEnabled() const { return m_bannersSystem.BannerAdsEnabled(); }
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(eng::Color colour);

    AdSystemInterstitials& Interstitials() { return m_intsSystem; }
    AdSystemRewardVideos& RewardVideos() { return m_rvsSystem; }
    AdSystemBanners& Banners() { return m_bannersSystem; }
    const std::vector<std::unique_ptr<AdsProviderBase>>& Providers() const { return m_providers; }

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    AdsProviderBase* FindProvider(const AdSystemBase& system);
    AdsProviderBase* Classify(const std::optional<std::string>& name);

    AdSystemInterstitials m_intsSystem;
    AdSystemRewardVideos m_rvsSystem;
    AdSystemBanners m_bannersSystem;
    std::vector<AdSystemBase*> m_adSystems;
    std::vector<std::unique_ptr<AdsProviderBase>> m_providers;
    std::map<std::string, AdsProviderBase*> m_classification;
    bool m_subscribed = false;
};

}  // namespace ads
