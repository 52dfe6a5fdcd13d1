#pragma once

#include "platform/scene/Component.h"

namespace eng {

/// Clips the graphics below it to its rectangle (the screen-aligned bounds of it when turned).
class RectMask : public Component {};

}  // namespace eng
