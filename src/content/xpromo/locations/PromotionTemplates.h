#pragma once

namespace eng {
class Object;
}
namespace core {
class Bootstrap;
}

namespace content {

/// Template paths of the location-based promotions' players.
inline constexpr const char* CROSS_PROMOTION_AMBIENT = "Prefabs/CrossPromotion/CrossPromotionAmbient";
inline constexpr const char* CROSS_PROMOTION_INTERSTITIAL = "Prefabs/CrossPromotion/CrossPromotionInterstitial";
inline constexpr const char* CROSS_PROMOTION_BANNER = "Prefabs/CrossPromotion/CrossPromotionBanner";

/// Registers the ambient panel, the pop-up and the banner.
void RegisterPromotionTemplates();
/// Puts the cross-promotion plug-in, with those templates, on the boot object.
void AddPromotionPlugin(eng::Object& boot, core::Bootstrap& bootstrap);

}  // namespace content
