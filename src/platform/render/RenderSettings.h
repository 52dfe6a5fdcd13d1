#pragma once

#include "platform/math/Math.h"

namespace eng {

/// The sky behind everything: a vertical gradient from below the horizon to straight up.
struct SkyGradient {
    Color top = Color::Hex(0x4f9fe8);
    Color horizon = Color::Hex(0xbfe3f7);
    Color bottom = Color::Hex(0x8fc4e0);
};

struct FogSettings {
    bool enabled = false;
    Color color = Color::Hex(0xbfe3f7);
    float start = 30;  ///< metres from the camera where fog begins
    float end = 150;   ///< metres where it hides everything
};

/// Two ways to draw the same scene: Low has no shadow map (soft contact blobs instead) and no multisampling,
/// for weak devices and the software rasteriser; High adds both.
enum class RenderPipeline { Low, High };

/// The look of the whole scene, set by the level's palette. Process-wide; reset when the engine shuts down.
struct RenderSettings {
    SkyGradient sky;
    Color ambientSky = Color::Hex(0xc4dcf0);     ///< light from above on surfaces facing up
    Color ambientGround = Color::Hex(0x8a7f70);  ///< bounce light on surfaces facing down
    float ambientIntensity = 0.55f;
    FogSettings fog;
    bool shadows = true;
    float shadowDistance = 40;    ///< metres around the camera's view that the shadow map covers (High)
    float shadowStrength = 0.5f;  ///< 0 no darkening to 1 black
    /// Low until the game has learnt that the device can afford High: a wrong guess upwards costs frames.
    RenderPipeline pipeline = RenderPipeline::Low;
    /// High only: smooth edges by 4x multisampling; many times slower on a software rasteriser.
    bool multisample = true;

    static RenderSettings& Current();
    /// Low when the device reports less graphics memory than the threshold (a software rasteriser reports 0).
    static RenderPipeline PipelineFor(int graphicsMemoryMB, int minMemForLowEndPipeline) {
        return graphicsMemoryMB < minMemForLowEndPipeline ? RenderPipeline::Low : RenderPipeline::High;
    }
};

}  // namespace eng
