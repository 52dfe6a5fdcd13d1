/*
 * Lists renderers while they are enabled, and gives one its own material only when the current one
 * is shared.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/ComponentList.h"

namespace eng {

void MeshRenderer::OnEnable() { ComponentList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { ComponentList<MeshRenderer>::Remove(this); }

Material& MeshRenderer::MaterialInstance() {
    // A default material created here has one owner, so the copy below is skipped.
    if (!m_material) m_material = MakeMaterial();
    // Held by this renderer alone, it already is its own.
    if (m_material.use_count() > 1) m_material = MakeMaterial(*m_material);
    return *m_material;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_mesh) return {Owner().Position(), Vec3(0)};
    return m_mesh->LocalBounds().Transformed(Owner().LocalToWorld());
}

}  // namespace eng
