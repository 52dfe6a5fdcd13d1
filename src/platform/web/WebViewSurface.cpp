/*
 * Draws a web view's page as an image and passes the finger on to it. The view is fetched from the
 * host component at each use and not stored, so a view that is gone is simply not found; pointer
 * events are then dropped.
 */
#include "platform/web/WebViewSurface.h"

#include "platform/ui/RectTransform.h"
#include "platform/web/WebViewHost.h"

namespace eng {

WebView* WebViewSurface::View() const {
    auto* host = Get<WebViewHost>();
    return host ? host->View() : nullptr;
}

Vec2 WebViewSurface::PagePoint(Vec2 screen) const {
    auto* rect = Get<RectTransform>();
    WebView* view = View();
    if (!rect || !view) return Vec2(0);
    Rect r = rect->ScreenRect();
    if (r.width <= 0 || r.height <= 0) return Vec2(0);
    Vec2 frame = view->Frame();
    // Scales to page pixels and flips y, which the page counts from its top: with r.y 100, height
    // 200 and a page 960 high, screen y 250 gives 50 / 200 * 960 = 240.
    return {(screen.x - r.x) / r.width * frame.x, (r.y + r.height - screen.y) / r.height * frame.y};
}

void WebViewSurface::OnPointerDown(const PointerEvent& event) {
    if (WebView* view = View()) view->Pointer(WebView::PointerAction::Down, PagePoint(event.position));
}

void WebViewSurface::OnPointerUp(const PointerEvent& event) {
    if (WebView* view = View()) view->Pointer(WebView::PointerAction::Up, PagePoint(event.position));
}

void WebViewSurface::OnDrag(const PointerEvent& event) {
    if (WebView* view = View()) view->Pointer(WebView::PointerAction::Move, PagePoint(event.position));
}

void WebViewSurface::Populate(UiMesh& mesh, const GraphicContext& context) {
    // The page's picture replaces the texture as it is redrawn; before its first picture the colour shows.
    WebView* view = View();
    TextureId texture = view ? view->Texture() : 0;
    // The sprite is rebuilt only when the texture id changes.
    if (texture != m_sprite.texture) m_sprite = texture ? Sprite::Of(texture) : Sprite{};
    Image::Populate(mesh, context);
}

}  // namespace eng
