#pragma once

#include "core/facade/Zudorova.h"

namespace xpromo {
class XPromoManager;
}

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

private:
    xpromo::XPromoManager* m_xPromoManager = nullptr;
};

/// The cross-promotion access, registered by whichever start-up step needs it first.
Zudorova::CrossPromotionAccess& InitialiseCrossPromotionZudorova();

}  // namespace core
