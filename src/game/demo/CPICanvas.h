#pragma once

#include "platform/scene/Component.h"

/// The demonstration's canvas: keeps the level-complete screen hidden until the show has ended.
class CPICanvas : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_levelCompleteScreen;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CPICompletedEvent_CPILevelComplete();
};

/// The demonstration's closing screen: its button starts the show again from the still state.
class CPILevelCompleteScreen : public eng::Component {
public:
    /// Bound to the continue button: loads the active scene again, replacing it.
    void PressedContinue();
};
