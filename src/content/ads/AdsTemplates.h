#pragma once

namespace eng {
class Object;
}
namespace core {
class Bootstrap;
}

namespace content {

/// Template paths of the advertising part's pop-ups and controls.
inline constexpr const char* POPUP_REWARD_AD_BLOCKER = "Prefabs/Ads/RewardAdBlocker";
inline constexpr const char* POPUP_CLEAR_INTERSTITIAL = "Prefabs/Ads/ClearInterstitialPopUp";
inline constexpr const char* BANNER_CLOSE_BUTTON = "Prefabs/Ads/BannerCloseButton";

/// Registers the reward blocker, the clear-interstitial pop-up and the banner's close button.
void RegisterAdsTemplates();
/// Puts the ads plug-in, with those templates, on the boot object.
void AddAdsPlugin(eng::Object& boot, core::Bootstrap& bootstrap);

}  // namespace content
