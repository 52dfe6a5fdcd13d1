/*
 * Places styled runs in a rectangle in three steps: shape the runs into one flat list of items,
 * break that list into lines, then give each visible glyph a pen position. Lines refer to items by
 * index, so the list must stay unchanged until placing is done. All lines are measured before the
 * first is placed, because vertical alignment needs the total height.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

// One shaped glyph with its run's style, or a line feed, which has an empty glyph and so no
// advance.
struct Item {
    ShapedGlyph glyph;
    float size;
    bool bold;
    std::optional<Color> color;
    bool space;
    bool newline;
    float Advance() const { return glyph.advance * size; }
};

struct Line {
    size_t begin, end;  // items
    float width;        // without trailing spaces
    float size;         // largest size on the line
};

std::vector<Item> Shape(const std::vector<TextRun>& runs, const TextLayoutOptions& o) {
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        float size = run.size.value_or(o.size);
        size_t start = 0;
        while (start <= run.text.size()) {
            size_t end = run.text.find('\n', start);
            if (end == std::string::npos) end = run.text.size();
            std::string_view segment = std::string_view(run.text).substr(start, end - start);
            for (const ShapedGlyph& g : Fonts::Shape(o.font, segment)) {
                // Clusters count bytes from the start of the segment, not of the run, so the
                // character is looked up in the segment.
                bool space = g.cluster < segment.size() && (segment[g.cluster] == ' ' || segment[g.cluster] == '\t');
                items.push_back({g, size, run.bold, run.color, space, false});
            }
            if (end == run.text.size()) break;
            items.push_back({{}, size, run.bold, run.color, false, true});
            start = end + 1;
        }
    }
    return items;
}

// Spaces at the end are left out so that centred and right-aligned lines are placed by their
// visible text.
float WidthOf(const std::vector<Item>& items, size_t begin, size_t end) {
    while (end > begin && items[end - 1].space) --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += items[i].Advance();
    return w;
}

// Fills lines greedily, remembering the last space as the place to break. Items of a line are
// [begin, end); a line feed belongs to no line, and text ending in one gets an empty last line.
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap, float baseSize) {
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0;
    std::optional<size_t> lastSpace;
    auto push = [&](size_t b, size_t e) {
        float size = 0;
        for (size_t i = b; i < e; ++i) size = std::max(size, items[i].size);
        // An empty line takes the size of the line feed that made it.
        if (size == 0) size = b < items.size() ? items[b].size : baseSize;
        lines.push_back({b, e, WidthOf(items, b, e), size});
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.newline) {
            push(begin, i);
            begin = i + 1;
            width = 0;
            lastSpace.reset();
            continue;
        }
        // A space never starts a new line itself; it may hang over the edge, as the line's width
        // ignores it.
        if (it.space) {
            lastSpace = i;
            width += it.Advance();
            continue;
        }
        // i > begin lets the first item onto a line even if it is too wide, so no wrap leaves an
        // empty line behind. The small tolerance keeps rounding from wrapping text that just fits.
        if (wrap && i > begin && width + it.Advance() > maxWidth + 1e-3f) {
            if (lastSpace && *lastSpace >= begin) {
                // The space stays on the old line and the part of the word already passed moves
                // down, so its width is summed again. With advances of 1 and a width of 6, "aaa
                // bbbb" overflows at the third b: the first line is "aaa ", and the new one starts
                // with a width of 2 before that b is added.
                push(begin, *lastSpace + 1);
                begin = *lastSpace + 1;
                width = 0;
                for (size_t k = begin; k < i; ++k) width += items[k].Advance();
            } else {
                push(begin, i);
                begin = i;
                width = 0;
            }
            lastSpace.reset();
        }
        width += it.Advance();
    }
    push(begin, items.size());
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& o, const Rect& rect) {
    TextLayoutResult result;
    if (o.font < 0) return result;
    Fonts::Metrics m = Fonts::GetMetrics(o.font);
    std::vector<Item> items = Shape(runs, o);
    std::vector<Line> lines = BreakLines(items, rect.width, o.wrap, o.size);

    float height = 0, widest = 0;
    for (const Line& l : lines) {
        height += m.lineHeight * l.size * o.lineSpacing;
        widest = std::max(widest, l.width);
    }
    result.size = {widest, height};
    // Size and fit describe the whole text, even when truncation drops lines below.
    result.fits = widest <= rect.width + 1e-3f && height <= rect.height + 1e-3f;

    // Relies on the order of TextAlign, three columns to a row: MiddleRight is 5, so column 2 and
    // row 1.
    int column = int(o.align) % 3, row = int(o.align) / 3;
    // Here y grows upwards and lines run down from the top. In a rectangle from 0 to 100, a
    // middle-aligned text 40 high starts at 100 - 30 = 70.
    float top = rect.y + rect.height;
    if (row == 1) top -= (rect.height - height) * 0.5f;
    if (row == 2) top -= rect.height - height;
    float y = top;
    for (const Line& l : lines) {
        float lineHeight = m.lineHeight * l.size * o.lineSpacing;
        // Spare height from a line spacing above 1 goes below the line, so the first line stays at the top.
        float baseline = y - (m.ascender + (m.lineHeight - m.ascender + m.descender) * 0.5f) * l.size;
        // The first line is kept even when it is too tall, so truncation does not empty the text.
        if (o.truncate && y - lineHeight < rect.y - 1e-3f && result.lines > 0) break;
        float x = rect.x;
        if (column == 1) x += (rect.width - l.width) * 0.5f;
        if (column == 2) x += rect.width - l.width;
        for (size_t i = l.begin; i < l.end; ++i) {
            // Spaces produce no glyph but still move the pen.
            const Item& it = items[i];
            if (!it.space)
                result.glyphs.push_back({it.glyph.glyph,
                                         {x + it.glyph.offset.x * it.size, baseline + it.glyph.offset.y * it.size},
                                         it.size,
                                         it.bold,
                                         it.color});
            x += it.Advance();
        }
        y -= lineHeight;
        ++result.lines;
    }
    return result;
}

}  // namespace eng
