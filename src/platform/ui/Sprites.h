#pragma once

#include "platform/ui/Image.h"

namespace eng {

/// Textures drawn in code for the soft, rounded look of the screens: discs, rings, rounded panels with or
/// without a blurred edge (for shadows and glows), and gradients. Each is made once and shared.
class Sprites {
public:
    /// A white disc with a smooth edge.
    static Sprite Circle();
    /// A white ring whose width is `thickness` of the radius (0 to 1); for gauges with a radial fill.
    static Sprite Ring(float thickness);
    /// A white rounded panel to slice: its corners keep `radius` canvas units at any size. With `blur`
    /// it fades in over that many units from the rectangle's edge, for shadows and glows.
    static Sprite RoundedRect(float radius, float blur = 0);
    /// A gradient from `from` to `to`, bottom to top or left to right; stretched over any rectangle.
    static Sprite Gradient(Color from, Color to, bool vertical = true);
};

}  // namespace eng
