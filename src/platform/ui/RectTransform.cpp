/*
 * Turns anchors, pivot, size and local position into a rectangle in the element's own units and an
 * affine map to screen pixels. Layout stores both, and the corner, bounds and hit queries read
 * that stored result, so they don't show changes made since the last layout. Parents have to be
 * laid out first, because an element's map is composed onto its parent's.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool UiMatrix::Invert(Vec2 screen, Vec2& local) const {
    float det = x.x * y.y - y.x * x.y;
    // Solved by Cramer's rule; when the axes are parallel or zero the determinant vanishes and
    // `local` is left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 d = screen - origin;
    local = Vec2((d.x * y.y - y.x * d.y) / det, (x.x * d.y - d.x * x.y) / det);
    return true;
}

float UiMatrix::PixelsPerUnit() const { return std::max(glm::length(x), glm::length(y)); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 local = Owner().LocalPosition();
    Owner().SetLocalPosition(Vec3(p, local.z));
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The opposite corner is read before the size changes, since it is computed from the size.
    // With size 100, pivot 0.5 and position 0, an offset of -30 gives size 80 and position 10, so
    // the far edge stays at 50.
    Vec2 max = OffsetMax();
    m_sizeDelta = max - offset;
    SetAnchoredPosition(offset + m_sizeDelta * m_pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 min = OffsetMin();
    m_sizeDelta = offset - min;
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::Stretch() {
    m_anchorMin = Vec2(0);
    m_anchorMax = Vec2(1);
    m_sizeDelta = Vec2(0);
    SetAnchoredPosition(Vec2(0));
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition) {
    m_anchorMin = m_anchorMax = m_pivot = anchor;
    m_sizeDelta = size;
    SetAnchoredPosition(anchoredPosition);
}

Rect RectTransform::RectInParent(const Rect& parent) const {
    Vec2 parentMin(parent.x, parent.y), parentSize(parent.width, parent.height);
    Vec2 lo = parentMin + m_anchorMin * parentSize + OffsetMin();
    Vec2 hi = parentMin + m_anchorMax * parentSize + OffsetMax();
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiMatrix LocalUiMatrix(const Object& object, Vec2 pivotInParent) {
    Vec3 scale = object.LocalScale();
    // Only the turn about the view axis shows on a flat canvas.
    Vec3 turned = object.LocalRotation() * kRight;
    float angle = std::atan2(turned.y, turned.x);
    float c = std::cos(angle), s = std::sin(angle);
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, pivotInParent};
}

void RectTransform::Layout(const Rect& parentRect, const UiMatrix& parentMatrix) {
    Rect inParent = RectInParent(parentRect);
    Vec2 size(inParent.width, inParent.height);
    Vec2 pivotInParent = Vec2(inParent.x, inParent.y) + size * m_pivot;
    // Zero is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    m_rect = {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    m_matrix = parentMatrix * LocalUiMatrix(Owner(), pivotInParent);
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
    const Rect& r = m_rect;
    out[0] = m_matrix.Apply({r.x, r.y});
    out[1] = m_matrix.Apply({r.x + r.width, r.y});
    out[2] = m_matrix.Apply({r.x + r.width, r.y + r.height});
    out[3] = m_matrix.Apply({r.x, r.y + r.height});
}

Rect RectTransform::ScreenRect() const {
    Vec2 c[4];
    ScreenCorners(c);
    Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return m_matrix.Invert(screen, local) && m_rect.Contains(local);
}

}  // namespace eng
