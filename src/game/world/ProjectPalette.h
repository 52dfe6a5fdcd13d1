#pragma once

#include "kit/components/KitComponents.h"
#include "platform/render/Material.h"
#include "platform/render/SkyMaterial.h"

#include <memory>

/// The parts of a level scene that a palette colours.
enum class PaletteLocation { TERRAIN = 0, SKY = 1, WATER = 2 };

/// The colours of one level's scene: its terrain, its sky and its water, with a plainer water for weak devices.
class ProjectPalette : public kit::SimplePaletteScriptable {
public:
    using Location = PaletteLocation;

    // Authored.
    eng::Color terrainColor{1, 1, 1, 1};
    std::shared_ptr<eng::SkyMaterial> skyMaterial;
    eng::MaterialRef waterMaterial;
    eng::MaterialRef lowEndWaterMaterial;  ///< optional; used below the settings' graphics memory threshold
    eng::MaterialRef m_fallbackMaterial;

    /// The terrain colour for TERRAIN; opaque red, which nothing should show, for the others.
    eng::Color GetColour(Location location) const;
    /// The water for the device, the sky, or the fallback for anything else.
    eng::MaterialRef GetMaterial(Location location) const;
    /// The low-end water when the settings ask for it on a device with less graphics memory, else the usual.
    eng::MaterialRef GetWaterMaterialForDevice() const;
};
