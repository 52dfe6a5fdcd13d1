/*
 * Builds the pieces that the core's screens are made of, as object trees with fixed child names.
 * Box and Fill make bare rectangles, Card and Label put images and text on them, and Button, Hand
 * and PopUpCard combine those. Children are added from back to front. The names "Face", "Edge",
 * "Label", "Header" and "Title" are part of the contract, because Localise and the templates find
 * children by them.
 */
#include "content/core/CoreLook.h"

#include "analytics/localisation/UITextLookup.h"
#include "core/ui/UIAnimator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace content::look {

using eng::Color;
using eng::Object;
using eng::Vec2;

Object& Box(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at) {
    Object& o = Object::Create(std::move(name), &parent);
    o.Add<eng::RectTransform>().Place(anchor, size, at);
    return o;
}

Object& Fill(Object& parent, std::string name) {
    Object& o = Object::Create(std::move(name), &parent);
    o.Add<eng::RectTransform>().Stretch();
    return o;
}

Object& Card(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at, uint32_t colour, float radius,
             bool outline) {
    Object& card = Box(parent, std::move(name), anchor, size, at);
    if (outline) {
        // The edge is 12 larger, so 6 on each side, and sits 4 lower: 2 show above the face and 10
        // below, like a thick base. Its size is fixed here, so code that resizes a card must
        // resize "Edge" too. The face stretches by itself.
        Object& edge = Box(card, "Edge", {0.5f, 0.5f}, size + Vec2(12), {0, -4});
        auto& e = edge.Add<eng::Image>();
        e.m_color = Color::Hex(kInk);
        e.m_cornerRadius = radius + 6;
        e.m_raycastTarget = false;
    }
    Object& face = Fill(card, "Face");
    auto& image = face.Add<eng::Image>();
    image.m_color = Color::Hex(colour);
    image.m_cornerRadius = radius;
    return card;
}

Object& Label(Object& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 at, float fontSize,
              bool dark) {
    Object& o = Box(parent, std::move(name), anchor, size, at);
    auto& t = o.Add<eng::Text>();
    t.SetText(std::move(text));
    t.m_fontSize = fontSize;
    t.m_color = dark ? Color::Hex(kInk) : Color::Hex(0xffffff);
    t.m_outlineColor = Color::Hex(kInk);
    t.m_outlineWidth = dark ? 0 : 4;
    return o;
}

Object& Button(Object& parent, std::string name, std::string label, Vec2 anchor, Vec2 size, Vec2 at, uint32_t colour) {
    Object& o = Card(parent, std::move(name), anchor, size, at, colour, size.y * 0.45f);
    o.Add<eng::Button>();
    Label(o, "Label", std::move(label), {0.5f, 0.5f}, size - Vec2(20, 10), {0, 2}, size.y * 0.45f);
    return o;
}

Object& Hand(Object& parent, std::string name, Vec2 anchor, float size, Vec2 at) {
    Object& o = Box(parent, std::move(name), anchor, {size, size}, at);
    // The glyph's fingertip sits left of its middle and near its top.
    const Vec2 tip{-size * 0.08f, size * 0.3f};
    // At a size of 100 the ring is 42 across, centred 8 left of and 30 above the middle. Its
    // radius of half that width makes it a circle, and adding it before the glyph keeps it
    // underneath.
    Object& press = Box(o, "Press", {0.5f, 0.5f}, {size * 0.42f, size * 0.42f}, tip);
    auto& ring = press.Add<eng::Image>();
    ring.m_color = Color{1, 1, 1, 0.45f};
    ring.m_cornerRadius = size * 0.21f;
    ring.m_raycastTarget = false;
    Object& glyph = Box(o, "Glyph", {0.5f, 0.5f}, {size, size}, {0, 0});
    auto& icon = glyph.Add<eng::Icon>();
    icon.SetText("touch_app");
    icon.m_fontSize = size * 0.9f;
    icon.m_color = Color::Hex(0xffffff);
    icon.m_outlineColor = Color::Hex(kInk);
    icon.m_outlineWidth = size * 0.05f;
    return o;
}

namespace {
// A little past 1 and back, as a toy springs into place.
float Overshoot(float t) {
    const float s = 1.9f;
    t -= 1;
    return 1 + t * t * ((s + 1) * t + s);
}
}  // namespace

// The group on the root fades everything, the veil included, while only the card is scaled. The
// states hold references and test them at each step, so a card or group that is gone is skipped.
void PopUpAnimation(Object& root, Object& card) {
    auto& group = root.Add<eng::CanvasGroup>();
    auto& controller = root.Add<core::UiAnimationController>();
    eng::Ref<Object> cardRef(card);
    eng::Ref<eng::CanvasGroup> groupRef(group);
    controller.m_states = {
        {"Intro", 0.3f, false, "",
         [cardRef, groupRef](Object&, float t) {
             if (auto* c = cardRef.Get()) c->SetLocalScale(eng::Vec3(0.6f + 0.4f * Overshoot(t)));
             // Fully opaque at t = 0.4, before the card reaches its largest size.
             if (auto* g = groupRef.Get()) g->m_alpha = std::min(1.0f, t * 2.5f);
         }},
        {"Outro", 0.2f, false, "",
         [cardRef, groupRef](Object&, float t) {
             if (auto* c = cardRef.Get()) c->SetLocalScale(eng::Vec3(1 - 0.3f * t));
             if (auto* g = groupRef.Get()) g->m_alpha = 1 - t;
         }},
    };
    auto& animator = root.Add<core::UIAnimator>();
    animator.m_animStates = {{"Intro"}, {"Outro"}};
}

void Veil(Object& root, float alpha) {
    Object& veil = Fill(root, "Veil");
    auto& image = veil.Add<eng::Image>();
    image.m_color = Color::Hex(kInk);
    // Set after the colour, since assigning the whole colour would overwrite the alpha.
    image.m_color.a = alpha;
}

Object& Localise(Object& label, const char* key) {
    // An object with its own text is used as it is. A button has none, so its "Label" is taken and
    // the second path is then passed over; a pop-up card has no "Label" and ends at
    // "Header/Title". A "Label" placed directly on a card would therefore take the title's key.
    Object* text = &label;
    for (const char* path : {"Label", "Header/Title"})
        if (!text->Get<eng::Text>() && label.Find(path)) text = label.Find(path);
    text->Add<analytics::UITextLookup>().m_stringKey = key;
    return label;
}

Object& PopUpCard(Object& root, const char* title, eng::Vec2 size) {
    // The root must arrive without a RectTransform, as it is added here. The veil comes before the
    // card so that it lies behind it.
    root.Add<eng::RectTransform>().Stretch();
    Veil(root, 0.55f);
    Object& card = Card(root, "Card", {0.5f, 0.5f}, size, {0, 0}, kPanel, 48);
    Object& header = Card(card, "Header", {0.5f, 1}, {size.x - 60, 110}, {0, -22}, kSkyDeep, 40);
    // Titles set at run time can be long: they shrink to fit the header rather than spill out of it.
    auto& heading = *Label(header, "Title", title, {0.5f, 0.5f}, {size.x - 120, 96}, {0, 2}, 58).Get<eng::Text>();
    heading.m_autoSize = true;
    heading.m_maxSize = 58;
    heading.m_minSize = 24;
    PopUpAnimation(root, card);
    return card;
}

}  // namespace content::look
