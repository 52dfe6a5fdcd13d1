#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace eng {

/// A surface of UI drawn over the 3D view. A root canvas covers the screen and scales its units to it; a
/// canvas inside another draws with its parent unless it overrides the sorting, when it becomes a layer of
/// its own. Layers draw in ascending sorting order and take input topmost first.
class Canvas : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,   ///< one canvas unit is `m_scaleFactor` pixels
        ScaleWithScreenSize  ///< units fit the reference resolution, matched by width, height or between
    };

    // Authored.
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;  ///< nested canvases only; a root canvas always sorts by its order
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 m_referenceResolution{540, 960};
    float m_matchWidthOrHeight = 0.5f;  ///< 0 fits the width, 1 the height, between blends logarithmically
    float m_scaleFactor = 1;            ///< ConstantPixelSize only
    bool m_hidden = false;              ///< neither drawn nor hit, but kept laid out

    bool IsRoot() const;
    /// Pixels per canvas unit for a screen of this size.
    float ScaleFor(Vec2 screenPixels) const;
    /// Pixels per canvas unit now (the root canvas's, for a nested one).
    float Scale() const;
    /// The canvas's size in its units for the current screen.
    Vec2 Size() const;
    /// The device's safe area in this canvas's units, origin bottom left.
    Rect SafeArea() const;
    /// Whether it draws: enabled, active, not hidden, and so are the canvases it sits in.
    bool IsVisible() const;

protected:
    void OnCreate() override;
};

}  // namespace eng
