#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace eng {

/// Tells the layout groups above an element what size it wants, overriding what its content says.
class LayoutElement : public Component {
public:
    // Authored. Negative values leave the size to the content.
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = 0;  ///< share of the spare room when a group expands its children
    float m_flexibleHeight = 0;
    bool m_ignoreLayout = false;  ///< the element is placed by hand
};

/// The size an element asks its layout group for: its layout element, else its own group's content, else
/// its text, else its current size.
Vec2 PreferredSize(Object& object);
/// Whether a layout group above places this object.
bool TakesPartInLayout(const Object& object);

}  // namespace eng
