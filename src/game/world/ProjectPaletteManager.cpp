/*
 * Picks a palette by wrapping any index into the palette list, then reads a colour or a material
 * from it. The override sends callers that hold the base manager to the same list.
 */
#include "game/world/ProjectPaletteManager.h"

std::shared_ptr<const kit::SimplePaletteScriptable> ProjectPaletteManager::GetPaletteForLevel(int levelIndex) const {
    return GetPalette(levelIndex);
}

std::shared_ptr<const ProjectPalette> ProjectPaletteManager::GetPalette(int index) const {
    if (m_projectPalettes.empty()) return nullptr;
    const int n = int(m_projectPalettes.size());
    // The double modulo keeps negative indices in range: with 3 palettes, -1 gives -1, then 2, and
    // index 4 gives 1.
    return m_projectPalettes[size_t(((index % n) + n) % n)];
}

eng::Color ProjectPaletteManager::GetColourForlocation(int paletteIndex, Location location) const {
    const auto palette = GetPalette(paletteIndex);
    return palette ? palette->GetColour(location) : eng::Color{1, 0, 0, 1};
}

eng::MaterialRef ProjectPaletteManager::GetMaterialForlocation(int paletteIndex, Location location) const {
    const auto palette = GetPalette(paletteIndex);
    return palette ? palette->GetMaterial(location) : nullptr;
}
