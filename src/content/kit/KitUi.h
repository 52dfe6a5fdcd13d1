#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Object.h"

#include <string>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace content {

/// The building blocks of the kit's pop-ups: one look for panels, labels and buttons.
namespace kitui {

inline const eng::Color kPanel = eng::Color::Hex(0x2f8fd8);  ///< the core screens' deep sky
inline const eng::Color kShade{0, 0, 0, 0.55f};
inline const eng::Color kGreen = eng::Color::Hex(0x36b24a);
inline const eng::Color kOrange = eng::Color::Hex(0xf39c22);
inline const eng::Color kGrey = eng::Color::Hex(0x8a8fa3);
inline constexpr uint32_t kInk = 0x233045;  ///< outlines, the same as the core screens'

/// A pop-up's root: the whole canvas, darkened, with a rounded panel of that size in the middle (moved by the
/// offset). The panel and its rim sit on the panel's parent, the card.
eng::Object& Root(eng::Object& root, eng::Vec2 panelSize, eng::Vec2 panelOffset = eng::Vec2(0));
eng::Image& Panel(eng::Object& parent, const std::string& name, eng::Vec2 size, eng::Vec2 position, eng::Color colour,
                  float cornerRadius = 24);
eng::Text& Label(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 size,
                 eng::Vec2 position, float fontSize);
/// A rounded button with a label; its object carries the name that the driver taps.
eng::Button& Button(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 size,
                    eng::Vec2 position, eng::Color colour, eng::Text** label = nullptr);

}  // namespace kitui
}  // namespace content
