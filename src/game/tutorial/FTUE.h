#pragma once

#include "platform/scene/Component.h"

namespace core {
class UIAnimator;
}

/// The tutorial's overlay on the game screen: a hand that shows what to do, shown while a tutorial target is
/// being taught. It decides the race's tutorial flag when the game screen is made.
class FTUE : public eng::Component {
public:
    static constexpr const char* ANIM_FTUE_IN = "FTUE-In";
    static constexpr const char* ANIM_FTUE_TAP_IN = "FTUE-TapToStartIn";
    static constexpr float DELAY_TIME = 4.0f;

    // Authored.
    eng::Ref<core::UIAnimator> m_animator;
    eng::Ref<eng::Object> m_overlay;  ///< the object shown and hidden (this one when empty)

    void CheckFTUEEnabled();
    void StartFTUE();
    bool Active() const { return m_ftueActive; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Object& Overlay() const { return m_overlay ? *m_overlay : Owner(); }
    void GameplayEvents_ActivateFTUE() { StartFTUE(); }
    void GameplayEvents_DeactivateFTUE() { Overlay().SetActive(false); }

    bool m_ftueActive = false;
};
