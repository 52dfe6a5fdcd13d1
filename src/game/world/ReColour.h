#pragma once

#include "game/world/ProjectPalette.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

/// Paints part of a level scene in the current level's palette: its water, the scene's sky, or things in the
/// terrain colour. Repaints whenever a level has been generated.
class ReColour : public eng::Component {
public:
    using BasicDelegate = eng::Event<>;
    /// Asks every ReColour to paint again.
    static BasicDelegate Recolour;
    static void SendRecolour() { Recolour.Raise(); }

    // Authored.
    PaletteLocation m_location = PaletteLocation::TERRAIN;
    std::vector<eng::Ref<eng::Image>> m_images;
    std::vector<eng::Ref<eng::Camera>> m_camera;  ///< background colours
    std::vector<eng::Ref<eng::Text>> m_text;
    /// Painted through their shared material, so every renderer on it follows (a terrain's material).
    std::vector<eng::Ref<eng::MeshRenderer>> m_terrains;
    /// Painted through their shared material, as the meshes of a jointed model share one.
    std::vector<eng::Ref<eng::MeshRenderer>> m_skinnedMeshRenderers;
    /// Water: given the palette's water material. Terrain: painted through a material of their own.
    std::vector<eng::Ref<eng::MeshRenderer>> m_meshRenderers;

    void Colour();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Colour(); }
    void OnDestroy() override;
};
