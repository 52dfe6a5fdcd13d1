/*
 * Starts continued play on a CrossPromotion player when the panel is enabled, provided the network
 * is reachable and the location passes its three checks. The location has to arrive through
 * Configure before Init runs; without it the player is only hidden.
 */
#include "xpromo/locations/CrossPromotionAmbient.h"

#include "core/facade/CrossPromotionAccess.h"
#include "platform/net/Http.h"
#include "xpromo/locations/CrossPromotionLocation.h"

namespace xpromo {

void CrossPromotionAmbient::Configure(CrossPromotionLocation* location,
                                      CrossPromotion::VisualDependencies visualDependencies,
                                      const std::string& analyticsLocation) {
    m_crossPromoLocation = location;
    m_visualDependencies = std::move(visualDependencies);
    m_analyticsLocation = analyticsLocation;
}

void CrossPromotionAmbient::OnEnable() {
    if (auto* access = core::Zudorova::CrossPromotion()) access->TryShowCrossPromotionAmbient(*this);
    // The first enabling leaves Init to OnFirstFrame, so the panel does not start twice; later
    // enablings start it from here.
    if (m_started) Init();
}

void CrossPromotionAmbient::OnFirstFrame() {
    Init();
    m_started = true;
}

void CrossPromotionAmbient::Init() {
    bool justFound = false;
    if (!m_crossPromotion) {
        m_crossPromotion = Get<CrossPromotion>();
        justFound = true;
    }
    CrossPromotion* player = m_crossPromotion.Get();
    if (!player) return;
    // Hiding comes before the checks, so a panel that may not play shows nothing left from before.
    player->Hide();
    CrossPromotionLocation* location = m_crossPromoLocation;
    if (!eng::Http::IsReachable() || !location || !location->CanShow() || !location->CanShow_BootsBetween() ||
        !location->CanShow_TimeBefore())
        return;
    if (justFound) {
        player->Initialize(location, std::move(m_visualDependencies));
        m_visualDependencies.reset();
    }
    player->PlayAd(nullptr, nullptr, true);
}

void CrossPromotionAmbient::PressedButton() {
    if (CrossPromotion* player = m_crossPromotion.Get()) player->PressedAdd();
}

}  // namespace xpromo
