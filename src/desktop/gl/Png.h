#pragma once

#include "platform/render/DrawList2D.h"

#include <string>

namespace desktop {

/// Writes RGBA pixels as a PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const eng::ImageData& image);
/// Turns the rows upside down: GL reads pictures from the bottom row up, images here run from the top.
void FlipRows(eng::ImageData& image);

}  // namespace desktop
