/*
 * Batches effect quads into shared buffers, merging only with the last draw so order is kept.
 */
#include "platform/render/RenderFrame.h"

namespace eng {

void RenderFrame::AddEffectQuad(TextureId texture, Blend blend, const EffectVertex corners[4]) {
    if (effects.empty() || effects.back().texture != texture || effects.back().blend != blend)
        effects.push_back({texture, blend, uint32_t(effectIndices.size()), 0});
    auto base = uint32_t(effectVertices.size());
    effectVertices.insert(effectVertices.end(), corners, corners + 4);
    // With base 4 the indices are 4, 5, 6, 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) effectIndices.push_back(base + i);
    effects.back().indexCount += 6;
}

}  // namespace eng
