/*
 * Measures UI elements and writes the anchors, sizes and positions of the children that layout
 * groups place. Measuring recurses: PreferredSize asks an element's group, and a linear group asks
 * PreferredSize about each child, so nested groups are measured from the inside out. Arranging
 * handles one level: Arrange collects the children, settles their sizes, aligns them as one block
 * and writes each through Put. The y axis points up, so lines are filled from the top by
 * subtracting. The fitter uses the same measurements to resize its own element.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Children relies on the RectTransform check here, because it stores the pointer without testing
// it again. The ignore flag counts only while its LayoutElement is active and enabled.
bool TakesPartInLayout(const Object& object) {
    if (!object.ActiveSelf() || object.IsDestroying() || !object.Get<RectTransform>()) return false;
    auto* element = object.Get<LayoutElement>();
    return !(element && element->IsActiveAndEnabled() && element->m_ignoreLayout);
}

// Later sources override earlier ones: the rectangle first, then an enabled group or, failing
// that, enabled text, and last the LayoutElement, axis by axis.
Vec2 PreferredSize(Object& object) {
    auto* rt = object.Get<RectTransform>();
    Vec2 size(0);
    if (rt) {
        // On an axis where the anchors meet, the size is authored; on a stretched one, the last laid out.
        size.x = rt->m_anchorMin.x == rt->m_anchorMax.x ? rt->m_sizeDelta.x : rt->LocalRect().width;
        size.y = rt->m_anchorMin.y == rt->m_anchorMax.y ? rt->m_sizeDelta.y : rt->LocalRect().height;
    }
    if (auto* group = object.Get<LayoutGroup>(); group && group->Enabled()) {
        size = group->Preferred();
    } else if (auto* text = object.Get<Text>(); text && text->Enabled()) {
        // Wrapped text asks for its current width and the height that needs.
        size = text->m_wrap && size.x > 0 ? Vec2(size.x, text->PreferredSize(size.x).y) : text->PreferredSize();
    }
    // Zero is a real request here and only negative values are skipped. With a preferred width of
    // 0 and height of -1, a 120 by 30 label asks for 0 by 30.
    if (auto* e = object.Get<LayoutElement>(); e && e->Enabled()) {
        if (e->m_preferredWidth >= 0) size.x = e->m_preferredWidth;
        if (e->m_preferredHeight >= 0) size.y = e->m_preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Object* child : Owner().Children())
        if (TakesPartInLayout(*child)) out.push_back(child->Get<RectTransform>());
    return out;
}

// With both anchors on the parent's top-left corner, the size delta is the size itself and the
// position is the pivot's distance from that corner. For a parent rect of (-100, -50, 200, 100)
// the corner is (-100, 50). A target of (-90, 10, 40, 30) with a centred pivot has its pivot at
// (-70, 25), so the position becomes (30, -25). The child's previous anchors are overwritten.
void LayoutGroup::Put(RectTransform& child, const Rect& parent, const Rect& target) {
    child.m_anchorMin = child.m_anchorMax = Vec2(0, 1);
    child.m_sizeDelta = Vec2(target.width, target.height);
    Vec2 anchor(parent.x, parent.y + parent.height);
    Vec2 pivot = Vec2(target.x, target.y) + Vec2(target.width, target.height) * child.m_pivot;
    child.SetAnchoredPosition(pivot - anchor);
}

Vec2 LayoutGroup::AlignBlock(const Rect& area, Vec2 block) const {
    // The alignment's number is read as row times three plus column, so this depends on the enum's
    // order. A value of 5 gives column 2 and row 1: right edge, middle height.
    int column = int(m_childAlignment) % 3, row = int(m_childAlignment) / 3;
    // Negative when the block is larger than the area. A centred block then sticks out equally on
    // both sides.
    Vec2 spare(area.width - block.x, area.height - block.y);
    // Returns the block's top-left corner.
    return {area.x + spare.x * 0.5f * float(column), area.y + area.height - spare.y * 0.5f * float(row)};
}

// ---- Linear --------------------------------------------------------------------------------------------

Vec2 LinearLayoutGroup::Preferred() {
    // Vec2 is indexed with 0 for x and 1 for y, so the same sums serve rows and columns.
    int along = m_vertical ? 1 : 0, across = 1 - along;
    Vec2 total(0);
    auto children = Children();
    for (RectTransform* c : children) {
        Vec2 p = PreferredSize(c->Owner());
        total[along] += p[along];
        total[across] = std::max(total[across], p[across]);
    }
    // The check matters because size() is unsigned: with no children, size() - 1 would wrap to a
    // huge number.
    if (!children.empty()) total[along] += m_spacing * float(children.size() - 1);
    return total + Vec2(m_padding.left + m_padding.right, m_padding.top + m_padding.bottom);
}

void LinearLayoutGroup::Arrange(const Rect& rect) {
    auto children = Children();
    if (children.empty()) return;
    int along = m_vertical ? 1 : 0, across = 1 - along;
    Rect area{rect.x + m_padding.left, rect.y + m_padding.bottom, rect.width - m_padding.left - m_padding.right,
              rect.height - m_padding.top - m_padding.bottom};
    Vec2 areaSize(area.width, area.height);
    // Indexed like Vec2, width first, so that along and across pick the right flag.
    bool control[2] = {m_controlChildWidth, m_controlChildHeight};
    bool expand[2] = {m_expandChildWidth, m_expandChildHeight};

    std::vector<Vec2> sizes;
    float used = m_spacing * float(children.size() - 1), flexible = 0;
    for (RectTransform* c : children) {
        // On an axis the group doesn't control, the child's size delta goes through Put unchanged,
        // so repeated layouts keep it.
        Vec2 own(c->m_sizeDelta), preferred = PreferredSize(c->Owner());
        Vec2 s(control[0] ? preferred.x : own.x, control[1] ? preferred.y : own.y);
        // Filling the line's cross axis needs both flags; expand without control leaves the
        // child's size alone.
        if (control[across] && expand[across]) s[across] = areaSize[across];
        used += s[along];
        auto* e = c->Get<LayoutElement>();
        flexible += e ? (along ? e->m_flexibleHeight : e->m_flexibleWidth) : 0;
        sizes.push_back(s);
    }
    // Spare room along the line goes to flexible children, or to all when the group expands them.
    float spare = areaSize[along] - used;
    // Children only ever grow here. When they need more than the area holds, they keep their sizes
    // and overflow it.
    if (control[along] && spare > 0 && (flexible > 0 || expand[along])) {
        for (size_t i = 0; i < children.size(); ++i) {
            auto* e = children[i]->Get<LayoutElement>();
            // Any flexible value in the group switches off the equal split, and children without a
            // share get nothing. With 100 units spare and flexible sizes of 1, 3 and none, the
            // children gain 25, 75 and 0.
            float share = flexible > 0 ? (e ? (along ? e->m_flexibleHeight : e->m_flexibleWidth) : 0) / flexible
                                       : 1.0f / float(children.size());
            sizes[i][along] += spare * share;
        }
        // The block now fills the line, so alignment has no effect along it.
        used = areaSize[along];
    }
    Vec2 block;
    block[along] = used;
    block[across] = 0;
    // The block is as thick as its largest child, and smaller ones are aligned within it below. In
    // a middle-aligned row, a child 40 high beside one 100 high starts 30 below the block's top.
    for (Vec2 s : sizes) block[across] = std::max(block[across], s[across]);
    Vec2 topLeft = AlignBlock(area, block);
    float cursor = 0;
    int column = int(m_childAlignment) % 3, row = int(m_childAlignment) / 3;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        Rect target;
        target.width = s.x;
        target.height = s.y;
        if (m_vertical) {
            target.x = topLeft.x + (block.x - s.x) * 0.5f * float(column);
            target.y = topLeft.y - cursor - s.y;
        } else {
            target.x = topLeft.x + cursor;
            target.y = topLeft.y - s.y - (block.y - s.y) * 0.5f * float(row);
        }
        cursor += s[along] + m_spacing;
        Put(*children[i], rect, target);
    }
}

// ---- Grid ----------------------------------------------------------------------------------------------

int GridLayoutGroup::Columns(float width, int count) const {
    int n = std::max(count, 1);
    switch (m_constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, m_constraintCount);
        case Constraint::FixedRowCount: {
            int rows = std::max(1, m_constraintCount);
            // Rounds up so that every child gets a cell: 7 children in 3 rows need 3 columns.
            return std::max(1, (n + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    // A line of n cells has only n - 1 gaps, so one extra gap is added before dividing by cell
    // plus gap. A width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The
    // small lower bound on the divisor prevents division by zero.
    float inner = width - m_padding.left - m_padding.right + m_spacing.x;
    return std::clamp(int(std::floor(inner / std::max(m_cellSize.x + m_spacing.x, 1e-3f))), 1, n);
}

Vec2 GridLayoutGroup::Preferred() {
    int count = int(Children().size());
    auto* rt = Get<RectTransform>();
    int columns = Columns(rt ? rt->LocalRect().width : 1e9f, count);
    int rows = (count + columns - 1) / columns;
    // An empty grid still asks for the width of one column but for no rows. The max below keeps
    // the missing row from subtracting a gap.
    Vec2 cells(float(std::min(columns, std::max(count, 1))), float(rows));
    Vec2 size = cells * m_cellSize + glm::max(cells - Vec2(1), Vec2(0)) * m_spacing;
    return size + Vec2(m_padding.left + m_padding.right, m_padding.top + m_padding.bottom);
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    auto children = Children();
    if (children.empty()) return;
    int count = int(children.size());
    int columns = Columns(rect.width, count);
    int rows = (count + columns - 1) / columns;
    Rect area{rect.x + m_padding.left, rect.y + m_padding.bottom, rect.width - m_padding.left - m_padding.right,
              rect.height - m_padding.top - m_padding.bottom};
    // A fixed column count may exceed the number of children. Only the occupied columns count
    // towards the block, so a short single row is still centred or right-aligned correctly.
    int shownColumns = std::min(columns, count);
    Vec2 block(float(shownColumns) * m_cellSize.x + float(shownColumns - 1) * m_spacing.x,
               float(rows) * m_cellSize.y + float(rows - 1) * m_spacing.y);
    Vec2 topLeft = AlignBlock(area, block);
    for (int i = 0; i < count; ++i) {
        int c = i % columns, r = i / columns;
        // A rect starts at its bottom edge, hence the extra cell height subtracted from y.
        Rect target{topLeft.x + float(c) * (m_cellSize.x + m_spacing.x),
                    topLeft.y - float(r) * (m_cellSize.y + m_spacing.y) - m_cellSize.y, m_cellSize.x, m_cellSize.y};
        Put(*children[i], rect, target);
    }
}

// ---- Fitter --------------------------------------------------------------------------------------------

void ContentSizeFitter::Fit(RectTransform& rect, const Rect& parent) {
    Vec2 preferred = PreferredSize(Owner());
    auto* text = Get<Text>();
    if (text && text->Enabled() && !Get<LayoutGroup>()) {
        // A label grows to its unbroken width, or wraps at the width it has and grows downwards.
        Vec2 unbroken = text->PreferredSize();
        // The laid-out width is needed here, since on stretched anchors the size delta is not the
        // width.
        float width = m_fitWidth ? unbroken.x : rect.RectInParent(parent).width;
        preferred = {width, text->m_wrap && !m_fitWidth ? text->PreferredSize(width).y : unbroken.y};
    }
    if (m_fitWidth) rect.m_sizeDelta.x = preferred.x;
    if (m_fitHeight) rect.m_sizeDelta.y = preferred.y;
}

}  // namespace eng
