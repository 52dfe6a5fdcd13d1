#pragma once

#include "xpromo/locations/CrossPromotion.h"

#include <string>

namespace xpromo {

/// An ambient panel inside a screen: plays its location's adverts one after another for as long as it is
/// enabled, and starts over when enabled again.
class CrossPromotionAmbient : public eng::Component {
public:
    // Authored: the player, or none to use the one on this object.
    eng::Ref<CrossPromotion> m_crossPromotion;

    /// What the display gives a panel it places.
    void Configure(CrossPromotionLocation* location, CrossPromotion::VisualDependencies visualDependencies,
                   const std::string& analyticsLocation);
    void PressedButton();

    CrossPromotionLocation* Location() const { return m_crossPromoLocation; }

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void Init();

    CrossPromotionLocation* m_crossPromoLocation = nullptr;
    std::string m_analyticsLocation;
    bool m_started = false;
    CrossPromotion::VisualDependencies m_visualDependencies;
};

}  // namespace xpromo
