#pragma once

#include "game/world/ProjectPalette.h"

#include <memory>
#include <vector>

/// Hands out the palette of a level index; the palettes repeat in order, independently of the worlds.
class ProjectPaletteManager : public kit::SimplePaletteManager {
public:
    using Location = PaletteLocation;

    // Authored.
    std::vector<std::shared_ptr<ProjectPalette>> m_projectPalettes;

    /// The scene's manager, or null when the scene has none (or only the kit's own).
    static ProjectPaletteManager* Instance() { return GetTypedInstance<ProjectPaletteManager>(); }

    std::shared_ptr<const kit::SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const override;
    /// The palette for a level index, null when there are none.
    std::shared_ptr<const ProjectPalette> GetPalette(int index) const;
    eng::Color GetColourForlocation(int paletteIndex, Location location) const;
    /// Null when there are no palettes.
    eng::MaterialRef GetMaterialForlocation(int paletteIndex, Location location) const;
};
