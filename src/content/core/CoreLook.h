#pragma once

#include "core/ui/UiAnimationController.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"

#include <string>

namespace content {

/// The core screens' shared look: bright, rounded, outlined type on soft panels.
namespace look {

inline constexpr uint32_t kInk = 0x233045;    ///< outlines and dark type
inline constexpr uint32_t kPanel = 0xfff8ec;  ///< pop-up cards
inline constexpr uint32_t kSky = 0x5ec8f2;    ///< loading and splash backdrop
inline constexpr uint32_t kSkyDeep = 0x2f8fd8;
inline constexpr uint32_t kGo = 0x3fd07a;    ///< confirming buttons
inline constexpr uint32_t kStop = 0xff6b6b;  ///< dismissing buttons
inline constexpr uint32_t kSun = 0xffc93c;   ///< accents
inline constexpr uint32_t kFoam = 0xf4fbff;

/// A rectangle child placed at an anchor.
eng::Object& Box(eng::Object& parent, std::string name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 at);
/// A child that covers its parent.
eng::Object& Fill(eng::Object& parent, std::string name);
/// A rounded, coloured card; with an outline one slightly larger darker card behind it.
eng::Object& Card(eng::Object& parent, std::string name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 at,
                  uint32_t colour, float radius, bool outline = true);
/// Outlined white type (dark type when `dark`).
eng::Object& Label(eng::Object& parent, std::string name, std::string text, eng::Vec2 anchor, eng::Vec2 size,
                   eng::Vec2 at, float fontSize, bool dark = false);
/// A large rounded button with its label; returns the button's object (named for the driver).
eng::Object& Button(eng::Object& parent, std::string name, std::string label, eng::Vec2 anchor, eng::Vec2 size,
                    eng::Vec2 at, uint32_t colour);
/// A pointing hand with a soft ring under its fingertip, for showing a touch; `size` across. The ring is the
/// child "Press", for an animation to pulse.
eng::Object& Hand(eng::Object& parent, std::string name, eng::Vec2 anchor, float size, eng::Vec2 at);
/// Shows the text of a key of the language files on a label, on a button's or card's label, or on a pop-up
/// card's title, in the player's language; returns the object given.
eng::Object& Localise(eng::Object& label, const char* key);
/// A full-screen veil that takes the touches below a pop-up.
void Veil(eng::Object& root, float alpha);
/// The frame of a pop-up template: the veil, a card with a titled header, and the pop-up animation on the
/// card. Returns the card.
eng::Object& PopUpCard(eng::Object& root, const char* title, eng::Vec2 size);
/// Pop-up states: "Intro" grows the card in with a small overshoot, "Outro" shrinks and fades it out.
void PopUpAnimation(eng::Object& root, eng::Object& card);

}  // namespace look
}  // namespace content
