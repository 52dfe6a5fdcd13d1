#pragma once

#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "platform/scene/Component.h"

#include <string>

namespace ads {

/// The ads plug-in on the boot object: the templates of the reward blocker, the clear-interstitial pop-up
/// and the banner's close button, given to the three ad systems.
class AdsInterface : public eng::Component,
                     public AdSystemRewardVideos::IDelegate,
                     public AdSystemInterstitials::IDelegate,
                     public AdSystemBanners::IDelegate {
public:
    // Authored: template paths, empty for none.
    std::string m_templateRewardAdBlocker;
    std::string m_templateInterstitialClear;
    std::string m_templateBannerCloseButton;

    std::string GetRewardAdBlocker() const override { return m_templateRewardAdBlocker; }
    std::string GetInterstitialClearTemplate() const override { return m_templateInterstitialClear; }
    std::string GetBannerCloseButtonTemplate() const override { return m_templateBannerCloseButton; }
};

}  // namespace ads
