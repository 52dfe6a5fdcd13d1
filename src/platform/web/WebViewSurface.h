#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace eng {

class WebView;

/// Draws the page of the web view held on its object (WebViewHost) over its rectangle, and hands the finger
/// to the page in the page's pixels.
class WebViewSurface : public Image, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    WebView* View() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Populate(UiMesh& mesh, const GraphicContext& context) override;

private:
    /// A screen point as a point of the page, from its top left.
    Vec2 PagePoint(Vec2 screen) const;
};

}  // namespace eng
