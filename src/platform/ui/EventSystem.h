#pragma once

#include "platform/math/Math.h"

namespace eng {

class Graphic;
class Selectable;

/// The UI's answers about the finger: the selected control and what lies under the pointer. Game input
/// asks it before it takes a touch for itself.
class EventSystem {
public:
    /// The control the finger last pressed, until a press lands elsewhere or the control goes away.
    static Selectable* Selected();
    static void SetSelected(Selectable* selectable);
    /// Whether the pointer is over anything of the UI that takes input.
    static bool IsPointerOverUI();
    /// The topmost graphic that takes input at a screen point (pixels, origin bottom left), or null.
    static Graphic* HitTest(Vec2 screen);
};

}  // namespace eng
