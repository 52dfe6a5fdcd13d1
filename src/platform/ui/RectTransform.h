#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace eng {

/// A 2D affine map from an element's local units (origin at its pivot) to screen pixels.
struct UiMatrix {
    Vec2 x{1, 0};  ///< image of the local x axis
    Vec2 y{0, 1};  ///< image of the local y axis
    Vec2 origin{0};

    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    UiMatrix operator*(const UiMatrix& local) const {
        return {x * local.x.x + y * local.x.y, x * local.y.x + y * local.y.y, Apply(local.origin)};
    }
    /// The local point under a screen point; false when the map is degenerate (a scale of 0).
    bool Invert(Vec2 screen, Vec2& local) const;
    /// Screen pixels per local unit along x (the larger axis scale), for rasterising at the right size.
    float PixelsPerUnit() const;
};

/// Places a UI element inside its parent's rectangle: anchors pick a point or a stretch of the parent, the
/// pivot is the element's own origin, and the size grows with the anchors' spread plus `sizeDelta`.
/// The object's local position (x, y) is the anchored position: the pivot's offset, in canvas units, from
/// the anchor point. Its local scale and its rotation about z apply to drawing and hit testing.
class RectTransform : public Component {
public:
    // Authored.
    Vec2 m_anchorMin{0.5f, 0.5f};  ///< fractions of the parent's rectangle
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};    ///< fraction of the own rectangle
    Vec2 m_sizeDelta{100, 100};  ///< canvas units added to the anchors' spread

    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()); }
    void SetAnchoredPosition(Vec2 p);
    /// Lower-left and upper-right corners relative to their anchors (canvas units).
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (Vec2(1) - m_pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    /// Anchors at the parent's corners with no offsets: the element covers its parent.
    void Stretch();
    /// Anchors and pivot at one point of the parent, with the given size.
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = Vec2(0));

    /// The element's rectangle in its own units, relative to its pivot, as of the last layout.
    Rect LocalRect() const { return m_rect; }
    /// Screen pixels of the four corners (bottom left, bottom right, top right, top left), as last laid out.
    void ScreenCorners(Vec2 out[4]) const;
    /// The axis-aligned bounds of the corners, in screen pixels.
    Rect ScreenRect() const;
    const UiMatrix& ScreenMatrix() const { return m_matrix; }
    bool ContainsScreenPoint(Vec2 screen) const;

    /// Lays the element out in a parent's rectangle (parent-local units) under the parent's screen map.
    void Layout(const Rect& parentRect, const UiMatrix& parentMatrix);
    /// The rectangle in the parent's units that Layout would give (before scale and rotation).
    Rect RectInParent(const Rect& parentRect) const;
    /// Sets the laid-out result directly (canvases, which are placed by their scaler).
    void SetLayoutResult(const Rect& rect, const UiMatrix& matrix) {
        m_rect = rect;
        m_matrix = matrix;
    }

private:
    Rect m_rect{-50, -50, 100, 100};
    UiMatrix m_matrix;
};

/// The local map of an object (anchored position, rotation about z, scale) for a pivot at `pivotInParent`.
UiMatrix LocalUiMatrix(const Object& object, Vec2 pivotInParent);

}  // namespace eng
