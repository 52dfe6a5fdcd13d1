/*
 * Lists a rectangle's corners counter-clockwise from the bottom left, pairing the bottom edge with
 * the larger v because image rows run downwards.
 */
#include "platform/ui/Graphic.h"

namespace eng {

void UiMesh::AddRect(TextureId texture, const Rect& r, const Rect& uv, Color color) {
    UiVertex v[4] = {
        {{r.x, r.y}, {uv.x, uv.y + uv.height}, color},
        {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y + uv.height}, color},
        {{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y}, color},
        {{r.x, r.y + r.height}, {uv.x, uv.y}, color},
    };
    AddQuad(texture, v);
}

}  // namespace eng
