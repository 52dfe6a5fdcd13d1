#include "content/kit/KitUi.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace content::kitui {

using eng::Vec2;

eng::Object& Root(eng::Object& root, Vec2 panelSize, Vec2 panelOffset) {
    root.Add<eng::RectTransform>().Stretch();
    auto& shade = root.Add<eng::Image>();
    shade.m_color = kShade;
    // The rim and the panel share one card, so that an animation moves them as one.
    eng::Object& card = eng::Object::Create("Card", &root);
    card.Add<eng::RectTransform>().Place(Vec2(0.5f), panelSize, panelOffset);
    Panel(card, "Rim", panelSize + Vec2(12), Vec2(0, -4), eng::Color::Hex(kInk), 54).m_raycastTarget = false;
    return Panel(card, "Panel", panelSize, Vec2(0), kPanel, 48).Owner();
}

eng::Image& Panel(eng::Object& parent, const std::string& name, Vec2 size, Vec2 position, eng::Color colour,
                  float cornerRadius) {
    eng::Object& o = eng::Object::Create(name, &parent);
    o.Add<eng::RectTransform>().Place(Vec2(0.5f), size, position);
    auto& image = o.Add<eng::Image>();
    image.m_color = colour;
    image.m_cornerRadius = cornerRadius;
    return image;
}

eng::Text& Label(eng::Object& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 position,
                 float fontSize) {
    eng::Object& o = eng::Object::Create(name, &parent);
    o.Add<eng::RectTransform>().Place(Vec2(0.5f), size, position);
    auto& label = o.Add<eng::Text>();
    label.SetText(text);
    label.m_fontSize = fontSize;
    label.m_color = eng::Color{1, 1, 1, 1};
    label.m_autoSize = true;
    label.m_maxSize = fontSize;
    // Outlined type, as everywhere in the game: it reads on any panel and over the scene.
    label.m_outlineColor = eng::Color::Hex(kInk);
    label.m_outlineWidth = std::max(2.0f, fontSize * 0.08f);
    return label;
}

eng::Button& Button(eng::Object& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 position,
                    eng::Color colour, eng::Text** label) {
    // Large see-through touch areas stay square: rounding would draw a dark oval over the screen.
    const bool touchArea = colour.a < 1 && size.y > 200;
    eng::Image& image = Panel(parent, name, size, position, colour, touchArea ? 0 : size.y / 2);
    if (colour.a >= 1) {
        // A solid button stands up from its panel like a toy key: a dark rim, thicker below, round its face.
        // See-through ones are touch areas and keep no rim.
        image.m_color = eng::Color::Hex(kInk);
        eng::Object& face = eng::Object::Create("Face", &image.Owner());
        auto& rect = face.Add<eng::RectTransform>();
        rect.Stretch();
        rect.SetOffsetMin(Vec2(4, 7));
        rect.SetOffsetMax(Vec2(-4, -3));
        auto& fill = face.Add<eng::Image>();
        fill.m_color = colour;
        fill.m_cornerRadius = size.y / 2 - 4;
        fill.m_raycastTarget = false;
    }
    eng::Text& caption = Label(image.Owner(), "Label", text, size - Vec2(24, 8), Vec2(0), size.y * 0.42f);
    if (label) *label = &caption;
    return image.Owner().Add<eng::Button>();
}

}  // namespace content::kitui
