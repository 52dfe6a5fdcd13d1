#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace eng {

/// A control the finger can select: it becomes the selected control when pressed, and shows its state by
/// tinting and scaling everything below it. Buttons and switches derive from it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // Authored.
    bool m_interactable = true;
    Color m_normalTint{1, 1, 1, 1};
    Color m_pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color m_disabledTint{0.72f, 0.72f, 0.72f, 0.55f};
    float m_pressedScale = 0.93f;  ///< visual only: hit testing keeps the full size
    float m_fadeSeconds = 0.08f;   ///< real time, so a paused game still answers

    /// Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return m_down && m_inside; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // Maintained by the UI.
    Color CurrentTint() const { return m_tint; }
    float CurrentScale() const { return m_scale; }
    void SetGroupsAllowInteraction(bool allowed) { m_groupsAllow = allowed; }
    /// Moves the look towards the current state by one frame of real time.
    void AnimateLook(float realSeconds);
    /// Takes the look of the current state at once.
    void SnapLook();

protected:
    void OnEnable() override { SnapLook(); }
    void OnDisable() override;

private:
    bool m_down = false;
    bool m_inside = false;
    bool m_groupsAllow = true;
    Color m_tint{1, 1, 1, 1};
    float m_scale = 1;
};

}  // namespace eng
