/*
 * Fills in the pop-up for one cosmetic and closes it by timer or button, with at most one award
 * whichever path runs.
 */
#include "kit/cosmetics/PopUpCosmeticUnlock.h"

#include "kit/cosmetics/CosmeticManager.h"
#include "kit/services/KitServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kit {

void PopUpCosmeticUnlock::Config(CosmeticRef unlockData, std::function<void()> closeCallback, bool autoClose,
                                 bool awardOnClose) {
    m_unlockData = std::move(unlockData);
    m_autoAwardUnlock = awardOnClose;
    m_closeCallback = std::move(closeCallback);
    // Returns before the timer is started, so without a cosmetic the pop-up does not close by
    // itself.
    if (!m_unlockData) return;
    if (eng::Image* image = m_displayImage.Get()) image->m_sprite = m_unlockData->displayImage;
    if (eng::Text* name = m_displayName.Get()) name->SetText(KitServices::Localised(m_unlockData->localKey));
    if (autoClose) StartRoutine(DelayedClose());
}

eng::Routine PopUpCosmeticUnlock::DelayedClose() {
    co_await eng::Seconds(CLOSED_DELAY);
    if (IsClosing()) co_return;
    TryAwardPrize();
    if (m_closeCallback) m_closeCallback();
    Close();
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    if (IsClosing()) return;
    // Cancels a pending DelayedClose, so its callback cannot run after a manual close.
    StopAllRoutines();
    TryAwardPrize();
    Close();
}

void PopUpCosmeticUnlock::TryAwardPrize() {
    if (!m_autoAwardUnlock || m_awarded || !m_unlockData) return;
    // Set before the unlock, so a second call, even one made by an unlock listener, awards
    // nothing.
    m_awarded = true;
    if (CosmeticManager* cosmetics = CosmeticManager::Instance())
        cosmetics->UnlockItemWithClientID(m_unlockData->clientID, true);
}

}  // namespace kit
