#pragma once

#include "platform/scene/Component.h"
#include "xpromo/locations/CrossPromotionDisplay.h"

namespace xpromo {

/// The cross-promotion plug-in on the boot object: the templates of the three promotion players. It keeps
/// the default location names.
class CrossPromotionInterface : public eng::Component, public CrossPromotionDisplay::IDelegate {
public:
    // Authored: template paths, empty for none.
    std::string m_templateCrossPromotionAmbient;
    std::string m_templateCrossPromotionInterstitial;
    std::string m_templateCrossPromotionBanner;

    std::string GetTemplateCrossPromotionAmbient() const override { return m_templateCrossPromotionAmbient; }
    std::string GetTemplateCrossPromotionInterstitial() const override { return m_templateCrossPromotionInterstitial; }
    std::string GetTemplateCrossPromotionBanner() const override { return m_templateCrossPromotionBanner; }
    std::optional<std::string> GetCrossPromotionInterstitialLocation() const override { return std::nullopt; }
    std::optional<std::string> GetCrossPromotionBootInterstitialLocation() const override { return std::nullopt; }
    std::optional<std::string> GetCrossPromotionBannerLocation() const override { return std::nullopt; }
};

}  // namespace xpromo
