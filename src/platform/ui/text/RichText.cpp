/*
 * Turns marked-up text into styled runs in one pass from left to right. Plain characters gather in
 * a buffer; a recognised tag first flushes that buffer as a run in the style so far and only then
 * changes the style. Start tags save the old style on a stack, and the matching end tag brings it
 * back. Stripping uses the same parse and joins the runs, so both agree on what counts as a tag.
 */
#include "platform/ui/text/RichText.h"

#include <charconv>
#include <cstdlib>

namespace eng {
namespace {

enum class Tag { Bold, Color, Size };

struct Style {
    bool bold = false;
    std::optional<Color> color;
    std::optional<float> size;
};

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(v.data() + 1, v.data() + v.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so the end check is what
    // refuses "#12345g".
    if (error != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (v.size() == 7) return Color::Hex(value);
    // With eight digits the low byte is the alpha: #ff000080 gives colour ff0000 and alpha
    // 128/255, about 0.5.
    return Color::Hex(value >> 8, float(value & 0xff) / 255.0f);
}

std::optional<float> ParseSize(std::string_view v) {
    float size = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
    // Written as !(size > 0) so that a parsed "nan" is refused too; the upper bound also stops
    // "inf".
    if (error != std::errc() || end != v.data() + v.size() || !(size > 0) || size > 10000) return std::nullopt;
    return size;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<std::pair<Tag, Style>> stack;  // each open tag with the style it replaced
    Style style;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back({std::move(pending), style.bold, style.color, style.size});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // A second '<' before the '>' means this one opens no tag: in "a < b <b>c" the first stays
        // text and the second is still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            pending += text[i++];
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!body.empty() && body[0] == '/') {
            std::string_view name = body.substr(1);
            // Unknown names fall through to Size here, so the tag means something only together
            // with `known`.
            Tag tag = name == "b" ? Tag::Bold : name == "color" ? Tag::Color : Tag::Size;
            bool known = name == "b" || name == "color" || name == "size";
            // Only the innermost open tag can be closed: in "<b><size=20>x</b>" the "</b>" stays
            // as text.
            if (known && !stack.empty() && stack.back().first == tag) {
                flush();
                style = stack.back().second;
                stack.pop_back();
                handled = true;
            }
        } else if (body == "b") {
            flush();
            stack.push_back({Tag::Bold, style});
            style.bold = true;
            handled = true;
        } else if (body.substr(0, 6) == "color=") {
            if (auto c = ParseHexColor(body.substr(6))) {
                flush();
                stack.push_back({Tag::Color, style});
                style.color = c;
                handled = true;
            }
        } else if (body.substr(0, 5) == "size=") {
            if (auto s = ParseSize(body.substr(5))) {
                flush();
                stack.push_back({Tag::Size, style});
                style.size = s;
                handled = true;
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text; the scan goes on right behind it.
            pending += text[i++];
        }
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text)) out += run.text;
    return out;
}

}  // namespace eng
