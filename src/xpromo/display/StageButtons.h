#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace eng {
class Button;
}

namespace xpromo {

/// The sound button of an own advert's stage: switches the advert's sound and shows which way it is.
class AdAudioController : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_AudioOnGB;   ///< shown while the sound is on
    eng::Ref<eng::Object> m_AudioOffGB;  ///< shown while it is off

    /// Bound to the button's press by its template.
    void ToggleAudio();
    bool IsAudioEnabled() const { return m_isAudioEnabled; }

private:
    bool m_isAudioEnabled = true;
};

/// The information button of an own advert's stage: opens and closes a small panel whose link leads to the
/// privacy page.
class InfoButtonController : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_policyObject;       ///< the panel, hidden at first
    eng::Ref<eng::Button> m_policyClickButton;  ///< the panel's link; the stage binds it

    /// Bound to the button's press by its template.
    void OpenPolicy();
    eng::Button* GetPolicyClickButton() const { return m_policyClickButton.Get(); }
    bool IsPolicyEnabled() const { return m_policyIsEnabled; }

private:
    bool m_policyIsEnabled = false;
};

}  // namespace xpromo
