#pragma once

#include "platform/math/Math.h"

#include <cstdint>

namespace eng {

/// The rectangle of the screen in pixels, origin bottom left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// The one finger (the mouse on the desktop) and the screen, as the host reports them. Positions are pixels of
/// the game's view with the origin at the bottom left.
class Input {
public:
    struct Pointer {
        bool down = false;
        bool pressed = false;   ///< went down during this frame
        bool released = false;  ///< went up during this frame
        Vec2 position{0};
        Vec2 pressPosition{0};
    };

    static const Pointer& GetPointer();
    /// Number of fingers on the screen: 0 or 1 here.
    static int TouchCount() { return GetPointer().down ? 1 : 0; }

    static Vec2 ScreenSize();  ///< pixels
    static float Dpi();
    /// The part of the screen not covered by notches and rounded corners.
    static Rect SafeArea();
    /// Forgets a held finger, as if it had been lifted without a release.
    static void ResetInputState();

    // The host's side. Pointer changes are gathered and applied at the start of the Input phase.
    static void HostPointer(bool down, Vec2 position);
    static void HostScreen(Vec2 size, float dpi, Rect safeArea);
    /// Applies what the host reported since the last frame; the UI system calls it first in the Input phase.
    static void BeginFrame();
};

}  // namespace eng
