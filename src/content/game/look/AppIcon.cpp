/*
 * Paints the icon into an image in coordinates from 0 to 1, so the same drawing serves any size.
 * Later shapes cover earlier ones: the dark square, the sky inside it, then the bubbles.
 */
#include "content/game/look/AppIcon.h"

#include "content/core/CoreLook.h"
#include "content/game/look/Portrait.h"

namespace content {

eng::ImageData AppIcon(int size) {
    using eng::Color;
    Portrait p(size);
    p.RoundedRect({0.5f, 0.5f}, {0.48f, 0.48f}, 0.16f, Color::Hex(look::kInk));
    p.RoundedRect({0.5f, 0.5f}, {0.445f, 0.445f}, 0.13f, Color::Hex(look::kSky));
    struct Bubble {
        eng::Vec2 at;
        float radius;
        uint32_t colour;
    };
    // The splash logo's bubbles, drawn back to front.
    for (Bubble b : {Bubble{{0.36f, 0.4f}, 0.17f, look::kGo},
                     {{0.64f, 0.36f}, 0.14f, look::kSun},
                     {{0.5f, 0.6f}, 0.2f, look::kSkyDeep},
                     {{0.26f, 0.66f}, 0.09f, look::kStop},
                     {{0.76f, 0.64f}, 0.1f, look::kGo}}) {
        // A disc 0.02 larger forms the outline. The highlight stays inside its bubble: a radius of
        // 0.2 puts it 0.08 left and up, with radius 0.05.
        p.Circle(b.at, b.radius + 0.02f, Color::Hex(look::kInk));
        p.Circle(b.at, b.radius, Color::Hex(b.colour));
        p.Circle(b.at + eng::Vec2(-0.4f, -0.4f) * b.radius, b.radius * 0.25f, Color{1, 1, 1, 0.8f});
    }
    return p.Image();
}

}  // namespace content
