#pragma once

#include "platform/render/DrawList2D.h"

namespace content {

/// The game's icon, the splash logo's bubbles on a rounded square, `size` pixels a side.
eng::ImageData AppIcon(int size = 128);

}  // namespace content
