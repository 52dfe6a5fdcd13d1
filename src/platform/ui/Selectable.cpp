/*
 * Tracks whether the finger is down and inside, and eases tint and scale towards the look of that
 * state. Sliding out keeps the press, so sliding back in looks pressed again.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace eng {

bool Selectable::IsInteractable() const { return m_interactable && m_groupsAllow; }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    m_down = true;
    m_inside = true;
    EventSystem::SetSelected(this);
}

void Selectable::OnPointerUp(const PointerEvent&) { m_down = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { m_inside = true; }
void Selectable::OnPointerExit(const PointerEvent&) { m_inside = false; }

void Selectable::OnDisable() {
    m_down = m_inside = false;
    // A hidden control must not keep claiming the finger.
    if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
}

void Selectable::AnimateLook(float realSeconds) {
    Color target = !IsInteractable() ? m_disabledTint : IsPressed() ? m_pressedTint : m_normalTint;
    float targetScale = IsPressed() && IsInteractable() ? m_pressedScale : 1.0f;
    // A share of the remaining distance: 0.016 s against a 0.08 s fade covers a fifth of it.
    // SnapLook's huge time clamps to 1 and lands on the target.
    float t = m_fadeSeconds > 0 ? std::min(1.0f, realSeconds / m_fadeSeconds) : 1.0f;
    m_tint = Color::Lerp(m_tint, target, t);
    m_scale = m_scale + (targetScale - m_scale) * t;
}

void Selectable::SnapLook() { AnimateLook(1e9f); }

}  // namespace eng
