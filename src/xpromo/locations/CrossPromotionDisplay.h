#pragma once

#include "platform/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Object;
}

namespace xpromo {

class CrossPromotionAmbient;
class CrossPromotionBanner;
class CrossPromotionManager;

/// Decides where and when the location-based promotions appear and builds their players from the
/// plug-in's templates: ambient panels inside screens, the pop-up once at boot, a banner.
class CrossPromotionDisplay {
public:
    using Callback = std::function<void()>;

    /// What the game's plug-in provides: template paths (empty for none) and location names (none or empty
    /// keeps the default).
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetTemplateCrossPromotionAmbient() const = 0;
        virtual std::string GetTemplateCrossPromotionInterstitial() const = 0;
        virtual std::string GetTemplateCrossPromotionBanner() const = 0;
        virtual std::optional<std::string> GetCrossPromotionInterstitialLocation() const = 0;
        virtual std::optional<std::string> GetCrossPromotionBootInterstitialLocation() const = 0;
        virtual std::optional<std::string> GetCrossPromotionBannerLocation() const = 0;
    };

    static constexpr const char* AMBIENT_ANALYTICS_LOCATION = "demo_loc";
    static constexpr const char* BOOT_ANALYTICS_LOCATION = "boot";
    static constexpr const char* INTERSTITIAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";

    void Initialise(IDelegate* delegate, CrossPromotionManager* manager);

    /// Builds an ambient panel under the container when the ambient location may show.
    bool TryShowCrossPromotionAmbient(eng::Object& container);
    /// Gives an ambient panel that is being enabled its location, when that may show.
    bool TryShowCrossPromotionAmbient(CrossPromotionAmbient& ambient);
    /// The pop-up at boot, decided at most once a run.
    bool TryShowBootPromotionInterstitial(Callback onFinish);
    void ShowCrossPromotionInterstitial(Callback onFinish, const std::string& analyticsLocation);
    bool CanShowCrossPromotionInterstitial();
    void OtherInsterstitialShown();
    bool IsCrossPromotionCoolingDown();
    bool CanShowCrossPromotionBanner();
    void ShowCrossPromotionBanner(Callback callback, Callback failCallback);
    void BannerDestroy();

    const std::string& InterstitialLocation() const { return m_crossPromotionInterstitialLocation; }
    const std::string& BootInterstitialLocation() const { return m_crossPromotionBootInterstitialLocation; }
    const std::string& BannerLocation() const { return m_crossPromotionBannerLocation; }

private:
    IDelegate* m_delegate = nullptr;
    CrossPromotionManager* m_crossPromotionManager = nullptr;
    std::string m_crossPromotionInterstitialLocation;
    std::string m_crossPromotionBootInterstitialLocation;
    std::string m_crossPromotionBannerLocation;
    bool m_bootCrossPromoInterstititalRequested = false;
    eng::Ref<CrossPromotionBanner> m_crossPromotionBanner;
};

}  // namespace xpromo
