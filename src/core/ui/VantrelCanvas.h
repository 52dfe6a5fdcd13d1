#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace core {

/// Fits a canvas's content to the device's safe area and, when it overrides, makes its canvas the core
/// canvas on its first frame (the splash waits for that).
class VantrelCanvas : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Canvas> m_canvas;
    eng::Ref<eng::Image> m_backgroundImage;
    std::optional<eng::Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    bool m_overrideCanvas = false;
    /// The rectangle fitted to the safe area (the canvas's content root); taken from the canvas when unset.
    eng::Ref<eng::RectTransform> m_rect;

    /// Fits the rectangle between the safe area's edges.
    void FitToSafeArea();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    eng::Rect m_lastSafeArea{};
    eng::Vec2 m_lastScreen{0};
};

}  // namespace core
