#pragma once

#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"
#include "platform/scene/Component.h"

#include <vector>

namespace eng {

/// The triangles of one graphic in its own units (origin at the pivot), before they are placed on screen.
/// Triangles go in as quads; a triangle repeats its last corner.
class UiMesh {
public:
    struct Quad {
        TextureId texture = 0;
        UiVertex corners[4];
    };

    /// Corners bottom left, bottom right, top right, top left.
    void AddQuad(TextureId texture, const UiVertex corners[4]) {
        Quad q{texture, {}};
        for (int i = 0; i < 4; ++i) q.corners[i] = corners[i];
        m_quads.push_back(q);
    }
    void AddTriangle(TextureId texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        m_quads.push_back({texture, {a, b, c, c}});
    }
    /// An axis-aligned rectangle showing a region of a texture. Texture coordinates start at the top left
    /// of the image, as its rows do, so the region's top edge maps to the rectangle's top.
    void AddRect(TextureId texture, const Rect& r, const Rect& uv, Color color);

    const std::vector<Quad>& Quads() const { return m_quads; }
    void Clear() { m_quads.clear(); }

private:
    std::vector<Quad> m_quads;
};

/// What a graphic knows about where it is drawn.
struct GraphicContext {
    Rect rect;                ///< the element's rectangle in its units, relative to its pivot
    float pixelsPerUnit = 1;  ///< screen pixels per unit, for crisp text and one-pixel edges
};

/// Something the UI draws and hits: an image, a text, or an invisible hit area.
class Graphic : public Component {
public:
    // Authored.
    Color m_color;
    bool m_raycastTarget = true;  ///< takes pointer input (and blocks what lies below)

    /// Appends its triangles. The colour of the element and its groups is applied afterwards.
    virtual void Populate(UiMesh& mesh, const GraphicContext& context) = 0;
};

/// Draws nothing and serves as an invisible touch target.
class HitArea : public Graphic {
public:
    void Populate(UiMesh&, const GraphicContext&) override {}
};

}  // namespace eng
