#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace eng {

/// A control that raises its event when tapped: pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Authored.
    Event<> m_onClick;

    void OnPointerClick(const PointerEvent& event) override;
    /// As a tap would, when interactable.
    void Press();
};

}  // namespace eng
