/*
 * Paints smooth-edged shapes into a square RGBA buffer. Each shape passes Fill a signed distance
 * function, which Fill evaluates at the pixel centres and blends over what is already there, so
 * later shapes cover earlier ones.
 */
#include "content/game/look/Portrait.h"

#include <algorithm>
#include <cmath>

namespace content {

Portrait::Portrait(int size) {
    m_image.width = m_image.height = size;
    // All zero means fully transparent, so whatever no shape touches stays see-through.
    m_image.rgba.assign(size_t(size) * size_t(size) * 4, 0);
}

template <class Distance>
void Portrait::Fill(eng::Color colour, Distance distance) {
    const int n = m_image.width;
    const float pixel = 1.0f / float(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const eng::Vec2 p{(float(x) + 0.5f) * pixel, (float(y) + 0.5f) * pixel};
            // A pixel-wide ramp at the edge keeps the shapes smooth at any size.
            const float cover = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f) * colour.a;
            if (cover <= 0) continue;
            uint8_t* px = &m_image.rgba[(size_t(y) * size_t(n) + size_t(x)) * 4];
            const float below = float(px[3]) / 255;
            // Colours are stored unmultiplied, hence the division by the new alpha below:
            // half-covered white on an empty pixel stays pure white with alpha 128.
            const float alpha = cover + below * (1 - cover);
            const float c[3] = {colour.r, colour.g, colour.b};
            for (int k = 0; k < 3; ++k) {
                const float under = float(px[k]) / 255;
                const float mixed = alpha > 0 ? (c[k] * cover + under * below * (1 - cover)) / alpha : 0;
                px[k] = uint8_t(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
            }
            px[3] = uint8_t(std::lround(alpha * 255));
        }
}

// Both radii must be above zero, as the offset is divided by them.
void Portrait::Ellipse(eng::Vec2 centre, eng::Vec2 radii, eng::Color colour) {
    Fill(colour, [=](eng::Vec2 p) {
        // Distance scaled by the smaller radius: exact for circles and close enough for the soft ovals here.
        const eng::Vec2 d = (p - centre) / radii;
        return (glm::length(d) - 1) * std::min(radii.x, radii.y);
    });
}

void Portrait::RoundedRect(eng::Vec2 centre, eng::Vec2 half, float radius, eng::Color colour) {
    Fill(colour, [=](eng::Vec2 p) {
        // `half` includes the rounding: a half width of 0.06 with radius 0.02 leaves an inner box
        // of 0.04, and the distance is taken from that box, less the radius.
        const eng::Vec2 q = glm::abs(p - centre) - half + eng::Vec2(radius);
        return glm::length(glm::max(q, eng::Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

}  // namespace content
