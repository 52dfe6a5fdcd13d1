#include "core/facade/AdsAccess.h"

#include "ads/manager/AdsManager.h"
#include "ads/systems/AdSystemBase.h"

namespace core {

using Access = Zudorova::AdsAccess;

Access::AdsAccess(ads::AdsManager& manager) : m_adsManager(&manager) {}

bool Access::CanShowInterstitialAd(const std::string& location) const {
    ads::AdsManager* manager = m_adsManager.Get();
    return manager && manager->CanShowInterstitial(location, false);
}

void Access::ShowInterstitialAd(const std::string& location, std::function<void()> interstitialFinished) {
    if (ads::AdsManager* manager = m_adsManager.Get())
        manager->TryToShowInterstitial(location, std::move(interstitialFinished), false);
}

bool Access::CanShowRewardAd(const std::string& location) const {
    ads::AdsManager* manager = m_adsManager.Get();
    return manager && manager->CanShowRewardAd(location);
}

void Access::ShowRewardAd(const std::string& location, ads::VideoCallback rewardAdFinished) {
    if (ads::AdsManager* manager = m_adsManager.Get()) manager->ShowRewardAdAd(location, std::move(rewardAdFinished));
}

void Access::SetBannerAdsEnabled(bool enabled) {
    if (ads::AdsManager* manager = m_adsManager.Get()) manager->EnableBannerAds(enabled);
}
bool Access::GetBannerAdsEnabled() const {
    const ads::AdsManager* manager = m_adsManager.Get();
    return manager && manager->BannerAdsEnabled();
}
void Access::SetBannerSizeToRegular() {
    if (ads::AdsManager* manager = m_adsManager.Get()) manager->SetBannerSizeToRegular();
}
void Access::SetBannerSizeToRectangular() {
    if (ads::AdsManager* manager = m_adsManager.Get()) manager->SetBannerSizeToRectangular();
}
void Access::SetBannerBackgroundColor(eng::Color colour) {
    if (ads::AdsManager* manager = m_adsManager.Get()) manager->SetBannerBackgroundColor(colour);
}

bool Access::IsAdShowing() const { return ads::AdSystemBase::IsAdShowing(); }

void InitialiseAdsZudorova(ads::AdsManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::AdsAccess>(manager));
}

}  // namespace core
