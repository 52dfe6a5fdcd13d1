#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/ui/text/TextLayout.h"

#include <vector>

namespace eng {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places the children of its element; the UI runs it whenever it lays the element out.
class LayoutGroup : public Component {
public:
    // Authored.
    Padding m_padding;
    TextAlign m_childAlignment = TextAlign::UpperLeft;  ///< where the block of children sits

    /// Moves and sizes the children inside `rect` (the element's own rectangle, relative to its pivot).
    virtual void Arrange(const Rect& rect) = 0;
    /// The size the children and padding need.
    virtual Vec2 Preferred() = 0;

protected:
    std::vector<RectTransform*> Children() const;
    /// Puts a child's rectangle at `target` (parent units) through top-left anchors.
    static void Put(RectTransform& child, const Rect& parent, const Rect& target);
    /// Offset of a block of this size inside the padded area, by the child alignment.
    Vec2 AlignBlock(const Rect& area, Vec2 block) const;
};

/// A row (horizontal) or column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
public:
    // Authored.
    float m_spacing = 0;
    bool m_controlChildWidth = false;  ///< sets each child's width (else the child keeps its own)
    bool m_controlChildHeight = false;
    bool m_expandChildWidth = false;  ///< with control: across the row, the full width; along it, a share
    bool m_expandChildHeight = false;

    void Arrange(const Rect& rect) override;
    Vec2 Preferred() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    bool m_vertical;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Children in cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    // Authored.
    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing{0};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;

    void Arrange(const Rect& rect) override;
    Vec2 Preferred() override;

private:
    int Columns(float width, int count) const;
};

/// Sizes its own element to what its content prefers, axis by axis.
class ContentSizeFitter : public Component {
public:
    // Authored.
    bool m_fitWidth = false;
    bool m_fitHeight = true;

    /// Sets the element's size delta from its preferred size in a parent's rectangle (its anchors should
    /// meet on a fitted axis).
    void Fit(RectTransform& rect, const Rect& parent);
};

}  // namespace eng
