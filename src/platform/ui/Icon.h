#pragma once

#include "platform/ui/Text.h"

namespace eng {

/// A pictogram from the icon font, chosen by its name ("settings", "volume_up", "shopping_cart"...),
/// which the font turns into one glyph. It sizes, colours and outlines like any text.
class Icon : public Text {
public:
    Icon() {
        m_font = "Icons";
        m_wrap = false;
        m_richText = false;
        m_alignment = TextAlign::MiddleCenter;
    }
    explicit Icon(std::string name) : Icon() { m_text = std::move(name); }
};

}  // namespace eng
