/*
 * Forwards promotion requests to the display part once a start-up step has set it. Until then each
 * request answers false and nothing is shown.
 */
#include "core/facade/CrossPromotionAccess.h"

#include "xpromo/locations/CrossPromotionDisplay.h"

#include <memory>

namespace core {

bool Zudorova::CrossPromotionAccess::TryShowCrossPromotionAmbient(eng::Object& container) {
    return m_crossPromotionDisplay && m_crossPromotionDisplay->TryShowCrossPromotionAmbient(container);
}

bool Zudorova::CrossPromotionAccess::TryShowCrossPromotionAmbient(xpromo::CrossPromotionAmbient& ambient) {
    return m_crossPromotionDisplay && m_crossPromotionDisplay->TryShowCrossPromotionAmbient(ambient);
}

// Without a display, `finished` is dropped uncalled and the answer is false, so a caller waiting
// on it must check the result.
bool Zudorova::CrossPromotionAccess::TryShowCrossPromotionBootInterstitial(std::function<void()> finished) {
    return m_crossPromotionDisplay && m_crossPromotionDisplay->TryShowBootPromotionInterstitial(std::move(finished));
}

Zudorova::CrossPromotionAccess& InitialiseCrossPromotionZudorova() {
    // Registered empty, as the parts arrive later through the setters; the dereference relies on
    // Register returning a non-null pointer.
    return *Zudorova::Register(std::make_unique<Zudorova::CrossPromotionAccess>());
}

}  // namespace core
