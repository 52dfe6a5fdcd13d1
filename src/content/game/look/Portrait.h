#pragma once

#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"

namespace content {

/// A small painter of smooth-edged shapes on square pixels, for the pictures the game draws itself.
class Portrait {
public:
    explicit Portrait(int size);

    /// Coordinates run from (0, 0) at the top left to (1, 1), whatever the size.
    void Ellipse(eng::Vec2 centre, eng::Vec2 radii, eng::Color colour);
    void Circle(eng::Vec2 centre, float radius, eng::Color colour) { Ellipse(centre, {radius, radius}, colour); }
    void RoundedRect(eng::Vec2 centre, eng::Vec2 half, float radius, eng::Color colour);

    const eng::ImageData& Image() const { return m_image; }

private:
    /// Blends the colour into every pixel by the coverage that `distance` (negative inside, in units) gives.
    template <class Distance>
    void Fill(eng::Color colour, Distance distance);

    eng::ImageData m_image;
};

}  // namespace content
