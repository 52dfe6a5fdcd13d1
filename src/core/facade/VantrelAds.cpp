#include "core/facade/AdsAccess.h"
#include "core/facade/Vantrel.h"
#include "kit/ads/InterstitialManager.h"
#include "kit/services/KitServices.h"

// Adverts. The kit owns the rules of a rewarded advert's outcome (pop-ups, one answer) and of one
// interstitial at a time; these calls are the same paths for the game.

void Vantrel::ShowRewardAd(const std::string& location, std::function<void()> success, std::function<void()> fail) {
    kit::KitServices::ShowRewardAd(location, std::move(success), std::move(fail));
}

void Vantrel::ShowInterstitialAd(const std::string& location, std::function<void()> finished) {
    kit::InterstitialManager::Instance()->TryShowAd(location, std::move(finished));
}

void Vantrel::EnableBannerAds(bool enabled) {
    if (auto* ads = core::Zudorova::Ads()) ads->SetBannerAdsEnabled(enabled);
}
