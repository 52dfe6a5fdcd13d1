/*
 * Stretches a rectangle over its parent and pulls its lower and upper edges in to the device's
 * safe area. The first frame resolves the rectangle, hands over the canvas, sets the background
 * and then fits. Later frames compare the screen with the values stored by the last fit.
 */
#include "core/ui/VantrelCanvas.h"

#include "core/facade/CoreAccess.h"

#include <cmath>

namespace core {

void VantrelCanvas::OnFirstFrame() {
    if (!m_rect)
        if (eng::Canvas* canvas = m_canvas.Get()) m_rect = canvas->Get<eng::RectTransform>();
    if (m_overrideCanvas)
        if (auto* core = Zudorova::Core()) core->SetCanvas(m_canvas.Get());
    if (eng::Image* background = m_backgroundImage.Get()) {
        if (m_bgSprite)
            background->m_sprite = *m_bgSprite;
        else
            background->Owner().SetActive(false);
    }
    FitToSafeArea();
}

void VantrelCanvas::OnFrame() {
    // The hierarchy's size follows the screen: fit again whenever the screen or its safe area changes.
    if (eng::Input::SafeArea() != m_lastSafeArea || eng::Input::ScreenSize() != m_lastScreen) FitToSafeArea();
}

void VantrelCanvas::FitToSafeArea() {
    m_lastSafeArea = eng::Input::SafeArea();
    m_lastScreen = eng::Input::ScreenSize();
    eng::RectTransform* rect = m_rect.Get();
    if (!rect) return;
    rect->m_anchorMin = {0, 0};
    rect->m_anchorMax = {1, 1};
    float bottom = m_lastSafeArea.y;
    float top = m_lastSafeArea.y + m_lastSafeArea.height;
    if (std::isnan(bottom)) bottom = 0;
    if (std::isnan(top)) top = 0;
    float screenHeight = m_lastScreen.y;
    if (screenHeight == 0) return;
    eng::Canvas* canvas = m_canvas.Get();
    float height = canvas ? canvas->Size().y : rect->LocalRect().height;
    // Screen pixels become canvas units. With a screen 2000 high, a canvas 1000 high and a safe
    // area from 100 to 1900, the bottom offset is 100 / 2000 * 1000 = 50 and the top one 950 -
    // 1000 = -50, negative because it is measured down from the top anchor.
    float bottomOffset = bottom != 0 ? bottom / screenHeight * height : 0;
    float topOffset = top != 0 ? top / screenHeight * height - height : 0;
    if (bottomOffset != 0 && m_useBottomSafeArea) rect->SetOffsetMin({0, bottomOffset});
    if (topOffset != 0 && m_useTopSafeArea) rect->SetOffsetMax({0, topOffset});
}

}  // namespace core
