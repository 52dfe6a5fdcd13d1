#pragma once

#include "platform/ui/Text.h"

#include <algorithm>

namespace analytics {

/// Small conveniences for the texts that localised pop-ups fade.
class TextExtensions {
public:
    /// Sets the text colour's alpha, never above fully opaque.
    static void SetTextAlpha(eng::Text& text, float alpha) { text.m_color.a = std::min(alpha, 1.0f); }
};

}  // namespace analytics
