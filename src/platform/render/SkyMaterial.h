#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace eng {

/// A sky as a material: besides the gradient behind everything it sets the fog and the ambient light, which
/// must match it or distant things stand out against it. Applied to the scene as a whole, not to a mesh.
struct SkyMaterial : Material {
    SkyGradient sky;
    FogSettings fog;
    Color ambientSky = Color::Hex(0xc4dcf0);
    Color ambientGround = Color::Hex(0x8a7f70);
    float ambientIntensity = 0.55f;

    /// Makes this the scene's sky; shadows and the pipeline stay as they are.
    void ApplyTo(RenderSettings& settings) const {
        settings.sky = sky;
        settings.fog = fog;
        settings.ambientSky = ambientSky;
        settings.ambientGround = ambientGround;
        settings.ambientIntensity = ambientIntensity;
    }
};

}  // namespace eng
