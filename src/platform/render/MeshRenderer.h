#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <vector>

namespace eng {

/// A simpler mesh of the same shape, drawn in place of a renderer's own while the object stands smaller on
/// screen than `belowPixels` (the height of its box, in the view's pixels).
struct MeshLod {
    MeshRef mesh;
    float belowPixels = 0;
};

/// Draws a mesh with a material at its object's pose. Disable the component to hide it. Renderers that share
/// a mesh and a material are drawn together in one instanced call.
class MeshRenderer : public Component {
public:
    // Authored.
    MeshRef m_mesh;
    MaterialRef m_material;
    Color m_color;  ///< multiplied with the material's colour for this renderer alone
    bool m_castShadows = true;
    bool m_receiveShadows = true;
    /// Simpler meshes by falling size, each smaller in `belowPixels` than the one before; the smallest that
    /// still fits the object's size on screen is drawn. Empty: always the mesh itself.
    std::vector<MeshLod> m_lods;
    /// A ball, in the object's own units, that its mesh (each level of detail too) wholly holds. With a radius
    /// above zero, an opaque object hides from the view what stands wholly behind that ball.
    Vec3 m_occluderCentre{0};
    float m_occluderRadius = 0;

    void Set(MeshRef mesh, MaterialRef material) {
        m_mesh = std::move(mesh);
        m_material = std::move(material);
    }
    /// A material of this renderer's own, copied from the shared one on first use, so changing it leaves the
    /// others alone (at the price of its own batch).
    Material& MaterialInstance();
    /// The mesh's box at the object's current pose; empty without a mesh.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
