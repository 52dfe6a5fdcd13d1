#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/text/TextLayout.h"

#include <string>

namespace eng {

/// A label: shaped, wrapped and aligned type with an optional outline, sizes that shrink to fit, and
/// <b>, <color=#rrggbb> and <size=n> tags. It does not take input unless asked to.
class Text : public Graphic {
public:
    Text() { m_raycastTarget = false; }

    // Authored.
    std::string m_text;
    std::string m_font = "Dosis";
    float m_fontSize = 36;  ///< canvas units
    TextAlign m_alignment = TextAlign::MiddleCenter;
    bool m_wrap = true;       ///< breaks lines at the rectangle's width; otherwise lines run past it
    bool m_truncate = false;  ///< drops lines below the rectangle; otherwise they run past it
    Color m_outlineColor{0, 0, 0, 1};
    float m_outlineWidth = 0;  ///< canvas units around each glyph; 0 for none
    bool m_autoSize = false;   ///< the largest size from m_minSize to m_maxSize that fits the rectangle
    float m_minSize = 10;
    float m_maxSize = 72;
    float m_lineSpacing = 1;  ///< multiple of the font's line height
    bool m_richText = true;

    void SetText(std::string text) { m_text = std::move(text); }
    const std::string& GetText() const { return m_text; }
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;
    /// The size the text was last laid out at (differs from m_fontSize when auto-sizing).
    float ShownSize() const { return m_shownSize; }
    /// The size the text would take unwrapped, or wrapped at `width`, at m_fontSize.
    Vec2 PreferredSize(float width = 1e9f);
    /// Lays the text out in a rectangle, as drawing would.
    const TextLayoutResult& Layout(const Rect& rect);

    void Populate(UiMesh& mesh, const GraphicContext& context) override;

private:
    struct Key {
        std::string text, font;
        float size, minSize, maxSize, lineSpacing;
        int align;
        bool wrap, truncate, autoSize, rich;
        Rect rect;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(const Rect& rect) const;
    TextLayoutOptions Options(Fonts::Id font, float size) const;

    std::optional<Key> m_key;
    TextLayoutResult m_layout;
    float m_shownSize = 36;
};

}  // namespace eng
