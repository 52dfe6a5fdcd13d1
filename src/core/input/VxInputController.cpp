/*
 * Samples the pointer into per-finger flags and decides whether the game's queries may see them.
 * OnFrame fills the flags, the query methods read them through AllowInput, and OnLateFrame clears
 * the two that last one frame. Advert and pop-up events do not touch the flags; they only change
 * the advert hold and the list of open blocking pop-ups, which AllowInput checks. Initialise must
 * run first, as it sizes the flags and subscribes to those events.
 */
#include "core/input/VxInputController.h"

#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/popups/PopUpBase.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace core {

void VxInputController::Initialise(const CoreInputInterface& settings) {
    // A negative count is raised to 0, because -1 cast to size_t below would ask for an enormous
    // vector. With 0 fingers each query answers false.
    m_maxFingerCount = std::max(0, settings.GetMaxFingerCount());
    m_stopInputDuringAds = settings.GetStopInputDuringAds();
    m_popUpsToStopInput = settings.GetPopUpsToStopInput();
    m_showingPopUps.clear();
    m_mouseDown.assign(size_t(m_maxFingerCount), false);
    m_mouseDownThisFrame.assign(size_t(m_maxFingerCount), false);
    m_mouseUpThisFrame.assign(size_t(m_maxFingerCount), false);
    ads::AdEvents::AdStartedShow.Add(this, &VxInputController::AdEventsAboutToShow);
    ads::AdEvents::AdShown.Add(this, &VxInputController::AdEventsAdShown);
    ads::AdEvents::AdFailedShow.Add(this, &VxInputController::AdEventsAdFailedShow);
    CoreEvents::PopupShown.Add(this, &VxInputController::CoreEventsPopupShown);
    CoreEvents::PopupClosed.Add(this, &VxInputController::CoreEventsPopupClosed);
}

// Mirrors the subscriptions made in Initialise; the events are given this object's address, which
// must not stay with them after it is gone.
void VxInputController::OnDestroy() {
    ads::AdEvents::AdStartedShow.Remove(this, &VxInputController::AdEventsAboutToShow);
    ads::AdEvents::AdShown.Remove(this, &VxInputController::AdEventsAdShown);
    ads::AdEvents::AdFailedShow.Remove(this, &VxInputController::AdEventsAdFailedShow);
    CoreEvents::PopupShown.Remove(this, &VxInputController::CoreEventsPopupShown);
    CoreEvents::PopupClosed.Remove(this, &VxInputController::CoreEventsPopupClosed);
    BaseBehaviour::OnDestroy();
}

void VxInputController::OnFrame() {
    // One pointer on this device: finger 0 follows it, the others never touch.
    const eng::Input::Pointer& pointer = eng::Input::GetPointer();
    for (int i = 0; i < m_maxFingerCount; ++i) {
        // With three fingers and a fresh press, the flags become true, false, false.
        m_mouseDownThisFrame[size_t(i)] = i == 0 && pointer.pressed;
        m_mouseDown[size_t(i)] = i == 0 && pointer.down;
        m_mouseUpThisFrame[size_t(i)] = i == 0 && pointer.released;
    }
}

// Ends the one-frame flags, so GetMouseButtonDown and GetMouseButtonUp must be asked between
// OnFrame and this call. The held flag stays until the next sample.
void VxInputController::OnLateFrame() {
    std::fill(m_mouseDownThisFrame.begin(), m_mouseDownThisFrame.end(), false);
    std::fill(m_mouseUpThisFrame.begin(), m_mouseUpThisFrame.end(), false);
}

// Blocking happens at the query, while sampling goes on underneath. A finger pressed during a
// blocking pop-up and still held when it closes therefore reads as held, but its press frame has
// passed and is not reported later.
bool VxInputController::AllowInput(const std::vector<bool>& buttons, int index) const {
    if (index < 0 || size_t(index) >= buttons.size()) return false;
    if (!buttons[size_t(index)]) return false;
    if (m_interstitialShowing) return false;
    return m_showingPopUps.empty();
}

void VxInputController::AdEventsAboutToShow() {
    // Only setting the hold depends on the option; the handlers that lift it do so regardless.
    if (m_stopInputDuringAds) m_interstitialShowing = true;
}

void VxInputController::AdEventsAdShown(const std::string&) {
    // The input state is reset before the hold is lifted; the flags sampled here follow at the
    // next OnFrame.
    eng::Input::ResetInputState();
    m_interstitialShowing = false;
}

void VxInputController::AdEventsAdFailedShow() { m_interstitialShowing = false; }

void VxInputController::CoreEventsPopupShown(PopUpBase* popup) {
    if (!popup) return;
    // Dereferencing gives the pop-up's actual class, not PopUpBase, which is what the configured
    // list is matched against. The null test above has to come first.
    std::type_index type(typeid(*popup));
    bool listed = std::find(m_popUpsToStopInput.begin(), m_popUpsToStopInput.end(), type) != m_popUpsToStopInput.end();
    // The list holds plain pointers as identities, one per pop-up even if it is announced twice.
    // Input stays blocked until the closing of each listed pop-up has been reported.
    if (listed && std::find(m_showingPopUps.begin(), m_showingPopUps.end(), popup) == m_showingPopUps.end())
        m_showingPopUps.push_back(popup);
}

void VxInputController::CoreEventsPopupClosed(PopUpBase* popup) {
    std::erase(m_showingPopUps, popup);
    // Any pop-up's closing ends the advert's hold, as the SDK always did, except while an advert is still on
    // screen: the reward blocker goes as its advert starts, and the finger must stay held until it ends.
    const Zudorova::AdsAccess* ads = Zudorova::Ads();
    if (!ads || !ads->IsAdShowing()) m_interstitialShowing = false;
}

}  // namespace core
