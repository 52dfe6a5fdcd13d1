#pragma once

#include "core/facade/Zudorova.h"

#include <functional>

namespace eng {
class Object;
}
namespace xpromo {
class XPromoManager;
class CrossPromotionManager;
class CrossPromotionDisplay;
class CrossPromotionAmbient;
}  // namespace xpromo

namespace core {

/// Cross-promotion: the own-advert engine, and the promotions shown at locations of the game. The parts are
/// set by their start-up steps, each only while still empty; a part not set yet is null.
class Zudorova::CrossPromotionAccess {
public:
    void SetXPromoManager(xpromo::XPromoManager* manager) {
        if (!m_xPromoManager) m_xPromoManager = manager;
    }
    /// The own-advert engine, for its developer view; null before the advertising step.
    xpromo::XPromoManager* GetXPromoManager() const { return m_xPromoManager; }

    void SetCrossPromotion(xpromo::CrossPromotionManager* manager, xpromo::CrossPromotionDisplay* display) {
        if (!m_crossPromotionManager) m_crossPromotionManager = manager;
        if (!m_crossPromotionDisplay) m_crossPromotionDisplay = display;
    }
    /// The location-based promotions; null before their step.
    xpromo::CrossPromotionManager* GetCrossPromotionManager() const { return m_crossPromotionManager; }
    xpromo::CrossPromotionDisplay* GetCrossPromotionDisplay() const { return m_crossPromotionDisplay; }
    /// Places an ambient promotion under the container when one may show.
    bool TryShowCrossPromotionAmbient(eng::Object& container);
    /// Gives an ambient panel being enabled its location, when one may show.
    bool TryShowCrossPromotionAmbient(xpromo::CrossPromotionAmbient& ambient);
    /// The promotion pop-up of the boot, at most once a run.
    bool TryShowCrossPromotionBootInterstitial(std::function<void()> finished = {});

private:
    xpromo::XPromoManager* m_xPromoManager = nullptr;
    xpromo::CrossPromotionManager* m_crossPromotionManager = nullptr;
    xpromo::CrossPromotionDisplay* m_crossPromotionDisplay = nullptr;
};

/// The cross-promotion access, registered by whichever start-up step needs it first.
Zudorova::CrossPromotionAccess& InitialiseCrossPromotionZudorova();

}  // namespace core
