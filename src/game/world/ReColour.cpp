/*
 * Paints the objects an instance refers to from the palette of the current level. Each instance
 * subscribes its painting method to two static events, level generation and an explicit repaint
 * request, and also paints on its first frame. The location set on the instance decides which of
 * its lists are used.
 */
#include "game/world/ReColour.h"

#include "game/level/LevelManager.h"
#include "game/world/ProjectPaletteManager.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/render/RenderSettings.h"

ReColour::BasicDelegate ReColour::Recolour;

void ReColour::OnCreate() {
    LevelManager::LevelGenerated.Add(this, &ReColour::Colour);
    Recolour.Add(this, &ReColour::Colour);
}

// Both events are static and outlive the component, so each subscription made on creation has to
// be taken back here, or a later raise would call into a destroyed object.
void ReColour::OnDestroy() {
    LevelManager::LevelGenerated.Remove(this, &ReColour::Colour);
    Recolour.Remove(this, &ReColour::Colour);
}

void ReColour::Colour() {
    const ProjectPaletteManager* manager = ProjectPaletteManager::Instance();
    const auto palette = manager ? manager->GetPalette(kit::GameProgressManager::CurrentLevel()) : nullptr;
    // Without a manager or a palette, everything keeps the look it already has.
    if (!palette) return;
    switch (m_location) {
        case PaletteLocation::WATER: {
            const eng::MaterialRef water = palette->GetWaterMaterialForDevice();
            for (auto& r : m_meshRenderers)
                if (eng::MeshRenderer* renderer = r.Get()) renderer->m_material = water;
            break;
        }
        case PaletteLocation::SKY:
            if (palette->skyMaterial) palette->skyMaterial->ApplyTo(eng::RenderSettings::Current());
            break;
        // The first and fifth loops write into the material the renderer already points at, so
        // they need one to exist. The last loop goes through the renderer's own instance instead,
        // which leaves other renderers on the same material unpainted.
        case PaletteLocation::TERRAIN: {
            const eng::Color c = palette->terrainColor;
            for (auto& r : m_terrains)
                if (eng::MeshRenderer* renderer = r.Get(); renderer && renderer->m_material)
                    renderer->m_material->color = c;
            for (auto& i : m_images)
                if (eng::Image* image = i.Get()) image->m_color = c;
            for (auto& k : m_camera)
                if (eng::Camera* camera = k.Get()) camera->m_backgroundColor = c;
            for (auto& t : m_text)
                if (eng::Text* text = t.Get()) text->m_color = c;
            for (auto& r : m_skinnedMeshRenderers)
                if (eng::MeshRenderer* renderer = r.Get(); renderer && renderer->m_material)
                    renderer->m_material->color = c;
            for (auto& r : m_meshRenderers)
                if (eng::MeshRenderer* renderer = r.Get()) renderer->MaterialInstance().color = c;
            break;
        }
    }
}
