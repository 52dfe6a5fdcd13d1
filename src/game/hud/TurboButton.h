#pragma once

#include "platform/scene/Component.h"

namespace eng {
class Image;
}

/// Offers a speed boost for a rewarded advert during the race. The game stands still while the advert is up.
class TurboButton : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_blocker;  ///< full-screen, pressed to carry on after the advert

    /// Bound to the button.
    void OnPress();
    /// Bound to the blocker.
    void OnBlockerPressed();
    bool AdActive() const { return m_adActive; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Rewarded();
    void Failed();

    bool m_adActive = false;
    bool m_rewarded = false;
};

/// Shows the foam effect of the next cosmetic to unlock.
class ProgressItemFoamDisplayer : public eng::Component {
public:
    eng::Ref<eng::Image> m_foamImage;

protected:
    void OnFirstFrame() override;
};

/// Has no behaviour.
class FuelGauge : public eng::Component {};
