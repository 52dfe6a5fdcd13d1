/*
 * Clicks and direct calls share Press, whose checks gate the event.
 */
#include "platform/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) m_onClick.Raise();
}

}  // namespace eng
