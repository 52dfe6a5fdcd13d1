#include "content/game/look/Worlds.h"

#include "content/game/look/Scenery.h"
#include "game/level/WorldManager.h"
#include "game/world/EnvironmentPicker.h"
#include "game/world/PipelineSelector.h"
#include "game/world/ProjectPaletteManager.h"
#include "game/world/ReColour.h"
#include "platform/scene/Object.h"

namespace content {

using eng::Color;

namespace {

/// One mood of the day. The hills take the sky's tone, as distant things do in haze.
struct Mood {
    uint32_t top, horizon, bottom;
    uint32_t fog;
    float fogStart, fogEnd;
    uint32_t ambientSky, ambientGround;
    uint32_t waterDeep, waterCrest;
    uint32_t hills;
};

// Bright enough at every hour that the cream track and the red of danger read at a glance.
constexpr Mood kMoods[] = {
    {0x6ec6ff, 0xe3f6ff, 0xa9dcf2, 0xdff3ff, 45, 210, 0xcfe6f7, 0x8f9aa6, 0x2b9ad6, 0x9fe8ff, 0x9cc7dd},  // morning
    {0x3f9cf0, 0xc8ecff, 0x8ccbe8, 0xc8ecff, 50, 230, 0xd2e8fa, 0x8c8478, 0x1a8fc9, 0x7fe3f0, 0x86bfd6},  // noon
    {0x55a6e8, 0xffe7bf, 0xf2c89b, 0xffe7c8, 45, 210, 0xf5e2c8, 0x9a8470, 0x2a86c0, 0xa8e6e0, 0xc9b79c},  // afternoon
    {0x6f7fd8, 0xffc2a0, 0xff9e8a, 0xffcdb2, 40, 190, 0xf5cfc4, 0x8a7080, 0x3a6fb8, 0xffc2b0, 0xc89cae},  // sunset
    {0x3b3f8f, 0xff9f7a, 0x8a5a8c, 0xd9928a, 35, 170, 0xc4b0d8, 0x6a5070, 0x28407a, 0xff9f8a, 0x8a7aa6},  // dusk
};

std::shared_ptr<ProjectPalette> Palette(const Mood& m) {
    auto p = std::make_shared<ProjectPalette>();
    p->terrainColor = Color::Hex(m.hills);
    auto sky = std::make_shared<eng::SkyMaterial>();
    sky->sky = {Color::Hex(m.top), Color::Hex(m.horizon), Color::Hex(m.bottom)};
    sky->fog = {true, Color::Hex(m.fog), m.fogStart, m.fogEnd};
    sky->ambientSky = Color::Hex(m.ambientSky);
    sky->ambientGround = Color::Hex(m.ambientGround);
    p->skyMaterial = sky;
    eng::Material water;
    water.shading = eng::Shading::Water;
    water.color = Color::Hex(m.waterDeep);
    water.secondaryColor = Color::Hex(m.waterCrest);
    water.gloss = 0.8f;
    water.rim = 0.3f;
    water.waveScale = 1;
    p->waterMaterial = eng::MakeMaterial(water);
    // Weak devices get still water: the waves move every vertex of a finely divided plane.
    eng::Material still;
    still.color = Color::Lerp(Color::Hex(m.waterDeep), Color::Hex(m.waterCrest), 0.3f);
    still.gloss = 0.6f;
    p->lowEndWaterMaterial = eng::MakeMaterial(still);
    p->m_fallbackMaterial = eng::MakeMaterial(Color::Hex(m.hills));
    return p;
}

}  // namespace

std::vector<WorldData> GameWorlds() {
    return {
        {"harbour", "Harbour", {}, std::string(scenery::HARBOUR)},
        {"canyon", "Canyon", {}, std::string(scenery::CANYON)},
        {"glacier", "Glacier", {}, std::string(scenery::GLACIER)},
        {"rooftops", "Rooftops", {}, std::string(scenery::ROOFTOPS)},
    };
}

std::vector<std::shared_ptr<ProjectPalette>> GamePalettes() {
    std::vector<std::shared_ptr<ProjectPalette>> list;
    for (const Mood& m : kMoods) list.push_back(Palette(m));
    return list;
}

void AddWorldLook(eng::Object& managers) {
    managers.Add<ProjectPaletteManager>().m_projectPalettes = GamePalettes();
    auto& pipeline = managers.Add<PipelineSelector>();
    pipeline.m_lowEndPipeline = eng::RenderPipeline::Low;
    pipeline.m_highEndPipeline = eng::RenderPipeline::High;
}

void DressLevel(eng::Object& sceneRoot) {
    eng::Object& look = eng::Object::Create("Environment", &sceneRoot);
    look.Add<ReColour>().m_location = PaletteLocation::SKY;
    look.Add<EnvironmentPicker>();
}

}  // namespace content
