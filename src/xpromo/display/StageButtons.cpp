/*
 * Flips a flag on each press of a stage's sound or information button and shows or hides the
 * matching objects, skipping those not assigned.
 */
#include "xpromo/display/StageButtons.h"

#include "platform/ui/Button.h"
#include "xpromo/XPromoDisplayDriverEvents.h"

namespace xpromo {

void AdAudioController::ToggleAudio() {
    m_isAudioEnabled = !m_isAudioEnabled;
    if (m_AudioOnGB) m_AudioOnGB->SetActive(m_isAudioEnabled);
    if (m_AudioOffGB) m_AudioOffGB->SetActive(!m_isAudioEnabled);
    // Carries the new state, so the first press sends false.
    XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(m_isAudioEnabled);
}

void InfoButtonController::OpenPolicy() {
    m_policyIsEnabled = !m_policyIsEnabled;
    if (m_policyObject) m_policyObject->SetActive(m_policyIsEnabled);
}

}  // namespace xpromo
