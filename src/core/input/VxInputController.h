#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace core {

class PopUpBase;

/// The input plug-in: how many fingers are sampled, whether adverts stop input, and which pop-up classes do.
class CoreInputInterface : public eng::Component {
public:
    // Authored.
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    /// The exact classes of the pop-ups that stop input while open (a derived class does not match).
    std::vector<std::type_index> m_popUpsToStopInput;

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    const std::vector<std::type_index>& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }
};

/// Samples the finger once per frame and answers the game's input queries, but reports nothing while a
/// full-screen advert shows or one of the configured pop-ups is open.
class VxInputController : public BaseBehaviour {
public:
    void Initialise(const CoreInputInterface& settings);

    bool GetMouseButtonDown(int index) const { return AllowInput(m_mouseDownThisFrame, index); }
    bool GetMouseButtonUp(int index) const { return AllowInput(m_mouseUpThisFrame, index); }
    bool GetMouseButton(int index) const { return AllowInput(m_mouseDown, index); }
    bool ShowingPopUp() const { return !m_showingPopUps.empty(); }
    bool AllowInput(const std::vector<bool>& buttons, int index) const;

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void AdEventsAboutToShow();
    void AdEventsAdShown(const std::string& location);
    void AdEventsAdFailedShow();
    void CoreEventsPopupShown(PopUpBase* popup);
    void CoreEventsPopupClosed(PopUpBase* popup);

    std::vector<bool> m_mouseDown, m_mouseDownThisFrame, m_mouseUpThisFrame;
    bool m_interstitialShowing = false;
    std::vector<PopUpBase*> m_showingPopUps;
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<std::type_index> m_popUpsToStopInput;
};

}  // namespace core
