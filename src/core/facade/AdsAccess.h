#pragma once

#include "ads/AdTypes.h"
#include "core/facade/Zudorova.h"
#include "platform/data/Value.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace ads {
class AdsManager;
}

namespace core {

/// The ads access: interstitials, rewarded adverts and banners through the ad manager, while it exists;
/// once it is gone every call does nothing (and a query says no).
class Zudorova::AdsAccess {
public:
    explicit AdsAccess(ads::AdsManager& manager);

    bool CanShowInterstitialAd(const std::string& location) const;
    /// `interstitialFinished` is not called without an ad manager.
    void ShowInterstitialAd(const std::string& location, std::function<void()> interstitialFinished);
    bool CanShowRewardAd(const std::string& location) const;
    void ShowRewardAd(const std::string& location, ads::VideoCallback rewardAdFinished);
    void SetBannerAdsEnabled(bool enabled);
    /// Whether banners are switched on; false without an ad manager.
    bool GetBannerAdsEnabled() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerBackgroundColor(eng::Color colour);
    /// A full-screen advert is on screen.
    bool IsAdShowing() const;
    eng::Table GetWaterfallStatus() const { return {}; }

private:
    eng::Ref<ads::AdsManager> m_adsManager;
};

/// Registers the ads access for the ad manager (first registration wins).
void InitialiseAdsZudorova(ads::AdsManager& manager);

}  // namespace core
