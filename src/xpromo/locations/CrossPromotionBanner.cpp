/*
 * Init stores the two callbacks and finds the player, so it has to run before the first frame,
 * when play starts and one of the callbacks later ends the banner.
 */
#include "xpromo/locations/CrossPromotionBanner.h"

namespace xpromo {

void CrossPromotionBanner::Init(CrossPromotionLocation* location, Callback callback, Callback failCallback) {
    m_playedCallback = std::move(callback);
    m_failCallback = std::move(failCallback);
    m_crossPromotion = Get<CrossPromotion>();
    if (CrossPromotion* player = m_crossPromotion.Get()) player->Initialize(location, std::nullopt);
}

void CrossPromotionBanner::OnFirstFrame() {
    if (CrossPromotion* player = m_crossPromotion.Get())
        player->PlayAd([this] { PlayedCallback(); }, [this] { FailCallback(); }, false);
}

void CrossPromotionBanner::PlayedCallback() {
    // The callback is moved out and both members are cleared before the call, so a banner reports
    // one outcome, once, even if the callback leads back here.
    Callback callback = std::move(m_playedCallback);
    m_playedCallback = nullptr;
    m_failCallback = nullptr;
    if (callback) callback();
    eng::Object::Destroy(Owner());
}

void CrossPromotionBanner::FailCallback() {
    Callback callback = std::move(m_failCallback);
    m_failCallback = nullptr;
    m_playedCallback = nullptr;
    if (callback) callback();
    eng::Object::Destroy(Owner());
}

void CrossPromotionBanner::PressedButton() {
    if (CrossPromotion* player = m_crossPromotion.Get()) player->PressedAdd();
}

}  // namespace xpromo
