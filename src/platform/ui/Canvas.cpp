/*
 * Works out how many pixels one canvas unit covers, and from that the canvas's size and safe area
 * in units. Scale climbs to the outermost canvas and uses its settings, so nested canvases share
 * one scale. Nothing is cached, so a new screen size takes effect at the next call.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Canvas::OnCreate() { UiSystem::Get(); }

bool Canvas::IsRoot() const {
    Object* parent = Owner().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

float Canvas::ScaleFor(Vec2 screen) const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) return std::max(m_scaleFactor, 1e-4f);
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float logWidth = std::log2(screen.x / m_referenceResolution.x);
    float logHeight = std::log2(screen.y / m_referenceResolution.y);
    float match = Clamp01(m_matchWidthOrHeight);
    // For a 1080x960 screen and a 540x960 reference the logarithms are 1 and 0, so a match of 0.5
    // gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::Scale() const {
    const Canvas* root = this;
    for (Object* o = Owner().Parent(); o; o = o->Parent())
        if (auto* c = o->Get<Canvas>()) root = c;
    return root->ScaleFor(Input::ScreenSize());
}

Vec2 Canvas::Size() const {
    if (!IsRoot()) {
        if (auto* rt = Get<RectTransform>()) return {rt->LocalRect().width, rt->LocalRect().height};
    }
    return Input::ScreenSize() / Scale();
}

Rect Canvas::SafeArea() const {
    Rect safe = Input::SafeArea();
    float s = Scale();
    return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

bool Canvas::IsVisible() const {
    for (const Object* o = &Owner(); o; o = o->Parent()) {
        if (!o->ActiveSelf()) return false;
        if (auto* c = o->Get<Canvas>(); c && (!c->Enabled() || c->m_hidden)) return false;
    }
    return true;
}

}  // namespace eng
