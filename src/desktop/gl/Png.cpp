/*
 * Writes RGBA images through stb_image_write and flips them in place, both taking tightly packed
 * rows of four bytes per pixel.
 */
#include "desktop/gl/Png.h"

#include <stb_image_write.h>

#include <algorithm>

namespace desktop {

bool WritePng(const std::string& path, const eng::ImageData& image) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

void FlipRows(eng::ImageData& image) {
    size_t row = size_t(image.width) * 4;
    // Half the height swaps each pair once: of 5 rows, 0 changes with 4, 1 with 3, and 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.rgba.begin() + ptrdiff_t(size_t(y) * row),
                         image.rgba.begin() + ptrdiff_t(size_t(y + 1) * row),
                         image.rgba.begin() + ptrdiff_t(size_t(image.height - 1 - y) * row));
}

}  // namespace desktop
