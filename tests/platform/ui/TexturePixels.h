#pragma once

#include "platform/render/DrawList2D.h"

#include <algorithm>

namespace test {

/// Alpha (0 to 255) of a texture's pixel at a texture coordinate, origin top left.
inline int Alpha(eng::TextureId id, eng::Vec2 uv) {
    const eng::ImageData& im = *eng::Textures::Image(id);
    int x = std::min(im.width - 1, int(uv.x * float(im.width)));
    int y = std::min(im.height - 1, int(uv.y * float(im.height)));
    const size_t pixel = size_t(y) * size_t(im.width) + size_t(x);
    return im.alphaOnly ? im.rgba[pixel] : im.rgba[pixel * 4 + 3];
}

inline const uint8_t* Pixel(eng::TextureId id, int x, int y) {
    const eng::ImageData& im = *eng::Textures::Image(id);
    return &im.rgba[(size_t(y) * im.width + x) * 4];
}

}  // namespace test
