#pragma once

#include "core/popups/PopUpBase.h"
#include "xpromo/locations/CrossPromotion.h"

#include <string>

namespace eng {
class Text;
}

namespace xpromo {

/// The promotion pop-up: plays one advert and stays on its last picture until the player closes it, with
/// the close button shown after the location's delay. Closing it counts as a shown interstitial.
class CrossPromotionInterstitialPopup : public core::PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Text> m_closeButtonTimerText;
    eng::Ref<eng::Object> m_closeButtonIconObject;
    eng::Ref<eng::Object> m_closeButtonTimerObject;

    CrossPromotionInterstitialPopup* Init(CrossPromotionLocation* location, const std::string& analyticsLocation);
    void ConfigureCloseButton(CrossPromotionLocation* location);
    void ShowCloseButtonTimer(bool showTimer);
    void PressedAdd();
    void PressedX();

    float CloseButtonTimer() const { return m_closeButtonTimer; }  ///< seconds left
    const std::string& AnalyticsLocation() const { return m_analyticsLocation; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowCountdown();

    eng::Ref<CrossPromotion> m_crossPromotion;
    std::string m_analyticsLocation;
    float m_closeButtonTimer = 0;
    std::string m_locationName;
};

}  // namespace xpromo
