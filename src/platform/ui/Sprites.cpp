#include "platform/ui/Sprites.h"

#include "platform/scene/Statics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace eng {
namespace {

using Key = std::tuple<int, float, float, uint32_t, uint32_t>;  // kind, two sizes, two colours

std::map<Key, TextureId>& Cache() {
    static std::map<Key, TextureId> cache;
    return cache;
}
// Texture ids die with the drawing backend, at engine teardown.
[[maybe_unused]] const int g_reset = Statics::AtReset([] { Cache().clear(); });

uint32_t Pack(Color c) {
    auto b = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255)); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// White pixels whose alpha a function of the pixel centre gives.
template <class F>
TextureId MakeMask(Key key, int width, int height, F coverage) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ImageData image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * width + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(Clamp01(coverage(float(x) + 0.5f, float(y) + 0.5f)) * 255));
        }
    return cache[key] = Textures::Create(image, true);
}

constexpr int kDisc = 256;

float DiscCoverage(float x, float y, float outer, float inner) {
    float d = std::hypot(x - kDisc * 0.5f, y - kDisc * 0.5f);
    // One pixel of ramp on each edge keeps the shape smooth when scaled down.
    float a = Clamp01(outer - d + 0.5f);
    if (inner > 0) a = std::min(a, Clamp01(d - inner + 0.5f));
    return a;
}

}  // namespace

Sprite Sprites::Circle() {
    float r = kDisc * 0.5f - 1;
    return Sprite::Of(
        MakeMask({0, 0, 0, 0, 0}, kDisc, kDisc, [=](float x, float y) { return DiscCoverage(x, y, r, 0); }));
}

Sprite Sprites::Ring(float thickness) {
    thickness = std::clamp(thickness, 0.01f, 1.0f);
    float r = kDisc * 0.5f - 1;
    float inner = r * (1 - thickness);
    return Sprite::Of(MakeMask({1, thickness, 0, 0, 0}, kDisc, kDisc,
                               [=](float x, float y) { return DiscCoverage(x, y, r, inner); }));
}

Sprite Sprites::RoundedRect(float radius, float blur) {
    // Drawn at 64 texture pixels per corner; the sprite's pixels-per-unit keeps the corner at `radius` units.
    constexpr float kCorner = 64;
    radius = std::max(radius, 0.5f);
    blur = std::max(blur, 0.0f);
    float blurPixels = blur / radius * kCorner;
    float edge = kCorner + blurPixels;  // pixels from the texture's edge to where the flat middle starts
    int size = int(std::ceil(edge)) * 2 + 2;
    float half = float(size) * 0.5f;
    auto coverage = [=](float x, float y) {
        // Signed distance to a rounded square whose corners sit `edge` pixels in from the texture's edges.
        float qx = std::max(std::fabs(x - half) - (half - edge), 0.0f);
        float qy = std::max(std::fabs(y - half) - (half - edge), 0.0f);
        float outside = std::hypot(qx, qy) - kCorner;
        if (blurPixels <= 0) return Clamp01(0.5f - outside);
        // Fades in over the blur, from nothing at the texture's edge to full where the panel proper begins.
        float t = Clamp01(outside / blurPixels);
        return 1 - t * t * (3 - 2 * t);
    };
    TextureId texture = MakeMask({2, radius, blur, 0, 0}, size, size, coverage);
    float border = std::ceil(edge) + 1;
    Sprite s = Sprite::Of(texture, Vec4(border));
    s.pixelsPerUnit = kCorner / radius;
    return s;
}

Sprite Sprites::Gradient(Color from, Color to, bool vertical) {
    constexpr int kSteps = 256;
    Key key{3, vertical ? 1.0f : 0.0f, 0, Pack(from), Pack(to)};
    auto& cache = Cache();
    TextureId texture = 0;
    if (auto it = cache.find(key); it != cache.end()) {
        texture = it->second;
    } else {
        ImageData image;
        image.width = vertical ? 1 : kSteps;
        image.height = vertical ? kSteps : 1;
        image.rgba.resize(kSteps * 4);
        for (int i = 0; i < kSteps; ++i) {
            // Rows run from the top, so a vertical gradient starts with its top colour.
            float t = float(i) / float(kSteps - 1);
            Color c = Color::Lerp(from, to, vertical ? 1 - t : t);
            uint8_t* p = &image.rgba[size_t(i) * 4];
            p[0] = uint8_t(std::lround(Clamp01(c.r) * 255));
            p[1] = uint8_t(std::lround(Clamp01(c.g) * 255));
            p[2] = uint8_t(std::lround(Clamp01(c.b) * 255));
            p[3] = uint8_t(std::lround(Clamp01(c.a) * 255));
        }
        texture = cache[key] = Textures::Create(image, true);
    }
    Sprite s = Sprite::Of(texture);
    // Sample pixel centres only, so the ends show the end colours rather than a blend with the border.
    float inset = 0.5f / kSteps;
    s.region = vertical ? Rect{0, inset, 1, 1 - 2 * inset} : Rect{inset, 0, 1 - 2 * inset, 1};
    return s;
}

}  // namespace eng
