#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace eng {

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
