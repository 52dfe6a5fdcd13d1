/*
 * Plays one advert in a pop-up and holds back the close icon behind a countdown. Init has to run
 * before the first frame, because OnFirstFrame takes the location from the player Init found and
 * closes the pop-up when there is none. OnFrame then counts down until the icon replaces the
 * timer, and OnDestroy reports the advert.
 */
#include "xpromo/locations/CrossPromotionInterstitialPopup.h"

#include "ads/AdEvents.h"
#include "core/audio/UiSound.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "xpromo/locations/CrossPromotionLocation.h"

#include <cmath>

namespace xpromo {

CrossPromotionInterstitialPopup* CrossPromotionInterstitialPopup::Init(CrossPromotionLocation* location,
                                                                       const std::string& analyticsLocation) {
    m_analyticsLocation = analyticsLocation;
    m_crossPromotion = Get<CrossPromotion>();
    if (CrossPromotion* player = m_crossPromotion.Get()) player->Initialize(location, std::nullopt);
    ConfigureCloseButton(location);
    // Copied so that OnDestroy can report without touching the location; a null location leaves
    // the name empty.
    m_locationName = location ? location->Name() : std::string();
    return this;
}

void CrossPromotionInterstitialPopup::ConfigureCloseButton(CrossPromotionLocation* location) {
    m_closeButtonTimer = location ? location->GetDelayBeforeClose() : 0;
    if (m_closeButtonTimer <= 0) {
        ShowCloseButtonTimer(false);
    } else {
        ShowCloseButtonTimer(true);
        ShowCountdown();
    }
}

// The timer object's active state is also the flag OnFrame reads to decide whether to keep
// counting.
void CrossPromotionInterstitialPopup::ShowCloseButtonTimer(bool showTimer) {
    if (m_closeButtonTimerObject) m_closeButtonTimerObject->SetActive(showTimer);
    if (m_closeButtonIconObject) m_closeButtonIconObject->SetActive(!showTimer);
}

void CrossPromotionInterstitialPopup::ShowCountdown() {
    // Rounded up, so 2.5 shows 3 and 0.2 still shows 1; both callers come here only with time
    // left, so 0 never appears.
    if (m_closeButtonTimerText) m_closeButtonTimerText->SetText(std::to_string(int(std::ceil(m_closeButtonTimer))));
}

void CrossPromotionInterstitialPopup::OnFirstFrame() {
    CrossPromotion* player = m_crossPromotion.Get();
    CrossPromotionLocation* location = player ? player->Location() : nullptr;
    if (!location || !location->CanShow()) {
        Close(true);
        return;
    }
    player->PlayAd(nullptr, [this] { Close(true); }, false);
}

void CrossPromotionInterstitialPopup::OnFrame() {
    if (!m_closeButtonTimerObject || !m_closeButtonTimerObject->ActiveSelf()) return;
    // Unscaled time keeps the countdown running while game time is slowed or paused.
    m_closeButtonTimer -= eng::Time::UnscaledDelta();
    if (m_closeButtonTimer <= 0)
        ShowCloseButtonTimer(false);
    else
        ShowCountdown();
}

void CrossPromotionInterstitialPopup::PressedAdd() {
    if (CrossPromotion* player = m_crossPromotion.Get()) player->PressedAdd();
    Close(true);
}

void CrossPromotionInterstitialPopup::PressedX() {
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    Close(true);
}

// Reporting here gives the buttons and the automatic closes one common place.
void CrossPromotionInterstitialPopup::OnDestroy() {
    PopUpBase::OnDestroy();
    ads::AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    ads::AdEvents::SendAdShownEvent(m_locationName);
}

}  // namespace xpromo
