#include "platform/render/Material.h"

namespace eng {

// Everything but colour and gloss keeps Material's defaults: lit, opaque, single-sided.
MaterialRef MakeMaterial(Color color, float gloss) {
    Material m;
    m.color = color;
    m.gloss = gloss;
    return MakeMaterial(m);
}

}  // namespace eng
