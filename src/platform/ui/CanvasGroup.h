#pragma once

#include "platform/scene/Component.h"

namespace eng {

/// Fades, disables or makes click-through a whole branch of UI. Nested groups multiply their alpha and
/// combine their switches unless one ignores its parents.
class CanvasGroup : public Component {
public:
    // Authored.
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace eng
