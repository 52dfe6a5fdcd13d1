#pragma once

#include "core/popups/PopUpBase.h"
#include "core/ui/UIAnimator.h"
#include "platform/scene/Handle.h"

#include <string>

namespace core {

/// The settings pop-up: the sound and haptics switches, store restore, the support e-mail, the privacy
/// policy and subscription management. Content binds its buttons to the handlers.
class PopUpSettings : public PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpSettings";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";

    // Authored.
    eng::Ref<eng::Object> m_restorePurchasesButton;
    eng::Ref<UIAnimator> m_soundToggle;
    eng::Ref<eng::Object> m_hapticToggleGroup;
    eng::Ref<UIAnimator> m_hapticToggle;
    eng::Ref<eng::Object> m_feedbackButton;
    eng::Ref<eng::Object> m_privacyPolicyButton;
    eng::Ref<eng::Object> m_subscriptionLink;

    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    void OnClosePressed();
    void OnEmailPressed();
    void OnRestorePurchases();
    void OnPrivacyPolicyPressed();
    void OnSubscriptionLinkPressed();

    /// "mailto:" with the localised recipient, subject and body (the body names the player).
    static std::string CreateEmail();
    /// URL-escapes, spaces as "%20", never "+".
    static std::string MyEscapeURL(const std::string& text);

protected:
    void OnFirstFrame() override;
};

/// Opens the settings pop-up.
class SettingsButton : public eng::Component {
public:
    void OnPress();
};

}  // namespace core
