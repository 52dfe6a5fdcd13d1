#pragma once

#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"

#include <memory>

namespace eng {

/// How a material is shaded.
enum class Shading {
    Lit,    ///< sky and ground ambient, the sun, a soft rim and gloss, fog
    Unlit,  ///< its colour as it is, with fog
    Water,  ///< moving waves between `color` (troughs) and `secondaryColor` (crests), lit and fogged
};

enum class Blend {
    Opaque,
    Transparent,  ///< alpha blended, drawn after opaque things from far to near
    Additive,
};

/// What a surface looks like. Many renderers share one material (a shared_ptr), so one change repaints them
/// all; MeshRenderer::m_color tints a single renderer without breaking its batch.
struct Material {
    Color color;
    Color emission{0, 0, 0, 0};  ///< added light, independent of the sun
    float gloss = 0.3f;          ///< 0 matte to 1 a sharp, bright highlight
    float rim = 0.2f;            ///< strength of the soft light on silhouette edges, 0 to 1
    Color rimColor;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    TextureId texture = 0;  ///< multiplied with the colour; 0 is plain white
    Color secondaryColor{1, 1, 1, 1};
    float waveScale = 1;  ///< water: wave height and speed factor
};

using MaterialRef = std::shared_ptr<Material>;
inline MaterialRef MakeMaterial(Material material = {}) { return std::make_shared<Material>(material); }
/// A lit material of one colour, the usual case.
MaterialRef MakeMaterial(Color color, float gloss = 0.3f);

}  // namespace eng
