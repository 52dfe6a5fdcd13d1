/*
 * Supplies the data behind the look of the worlds: the list of worlds with their badges and
 * scenery templates, and one colour palette for each mood of the day. Moods and worlds are
 * independent, so no palette is tied to a particular scenery. AddWorldLook puts the palettes and
 * the render pipeline choice on the managers object, while DressLevel adds to a level's scene the
 * components that deal with its sky and environment. The sea and hills built by the scenery carry
 * ReColour tags for water and terrain, the same parts a palette describes.
 */
#include "content/game/look/Worlds.h"

#include "content/game/look/Portrait.h"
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
    // The rows of kMoods fill these fields by position, so a field added or moved here means
    // changing every row.
    uint32_t top, horizon, bottom;
    uint32_t fog;
    float fogStart, fogEnd;
    uint32_t ambientSky, ambientGround;
    uint32_t waterDeep, waterCrest;
    // Used twice in a palette: as the terrain colour and as the fallback material.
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

// Builds new sky and water materials on each call, so no two palettes share one and changing one
// leaves the others alone.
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
    // Weak devices get gentler, duller waves: the water still moves, but its highlights cost less to read.
    eng::Material gentle = water;
    // `gentle` starts as a copy of the finished water, so colours and rim stay the same and only
    // the waves and gloss differ. A setting meant for both belongs above the copy.
    gentle.waveScale = 0.6f;
    gentle.gloss = 0.5f;
    p->lowEndWaterMaterial = eng::MakeMaterial(gentle);
    p->m_fallbackMaterial = eng::MakeMaterial(Color::Hex(m.hills));
    return p;
}

enum class Emblem { Harbour, Canyon, Glacier, Rooftops };

/// The world's picture for the progress bar: a round badge of its scenery.
eng::Sprite Picture(Emblem emblem) {
    // Shapes are placed in fractions of the picture, so this size changes only the sharpness, not
    // the layout.
    Portrait p(128);
    const Color ink = Color::Hex(0x2a3045), white = Color::Hex(0xffffff);
    // The dark disc shows as a rim of 0.04, about 5 pixels, around the 0.45 background drawn over
    // it. Stopping at 0.49 leaves a pixel of room for the soft edge.
    p.Circle({0.5f, 0.5f}, 0.49f, ink);
    // Within each badge the order of calls is the depth: background first, nearest shapes last.
    switch (emblem) {
        case Emblem::Harbour:
            p.Circle({0.5f, 0.5f}, 0.45f, Color::Hex(0x8fd8ff));
            p.RoundedRect({0.62f, 0.5f}, {0.06f, 0.2f}, 0.02f, white);
            p.RoundedRect({0.62f, 0.42f}, {0.065f, 0.03f}, 0.01f, Color::Hex(0x4f7fe0));
            p.Circle({0.62f, 0.27f}, 0.06f, Color::Hex(0xffd23f));
            // Drawn after the tower to hide its foot: the tower reaches down to 0.70, and the sea
            // starts near 0.67 there. The boat follows so that it floats on top.
            p.Ellipse({0.5f, 0.82f}, {0.44f, 0.16f}, Color::Hex(0x2b9ad6));
            p.Ellipse({0.34f, 0.7f}, {0.16f, 0.05f}, Color::Hex(0xffb547));
            break;
        case Emblem::Canyon:
            p.Circle({0.5f, 0.5f}, 0.45f, Color::Hex(0xffe0b0));
            p.RoundedRect({0.34f, 0.66f}, {0.14f, 0.24f}, 0.04f, Color::Hex(0xe8875a));
            p.RoundedRect({0.66f, 0.72f}, {0.16f, 0.18f}, 0.04f, Color::Hex(0xf2a46f));
            p.Circle({0.68f, 0.3f}, 0.08f, Color::Hex(0xffc93c));
            break;
        case Emblem::Glacier:
            p.Circle({0.5f, 0.5f}, 0.45f, Color::Hex(0xcfefff));
            p.Ellipse({0.42f, 0.7f}, {0.3f, 0.28f}, Color::Hex(0x9cc7dd));
            p.Ellipse({0.42f, 0.56f}, {0.14f, 0.12f}, white);
            p.Ellipse({0.5f, 0.86f}, {0.44f, 0.12f}, Color::Hex(0x2b9ad6));
            p.Ellipse({0.7f, 0.76f}, {0.1f, 0.07f}, white);
            break;
        case Emblem::Rooftops:
            p.Circle({0.5f, 0.5f}, 0.45f, Color::Hex(0x6f7fd8));
            p.Circle({0.7f, 0.28f}, 0.08f, Color::Hex(0xfff0c0));
            p.RoundedRect({0.3f, 0.72f}, {0.1f, 0.26f}, 0.02f, Color::Hex(0xc9a8e8));
            p.RoundedRect({0.52f, 0.78f}, {0.1f, 0.2f}, 0.02f, Color::Hex(0xf2a6a0));
            p.RoundedRect({0.72f, 0.8f}, {0.09f, 0.17f}, 0.02f, Color::Hex(0x8fd6c4));
            // Three lit strips on the left building only. It spans 0.46 to 0.98 in height, so all
            // of them fall inside its wall, and they have to be painted after it.
            for (float y : {0.6f, 0.7f, 0.8f}) p.RoundedRect({0.3f, y}, {0.05f, 0.015f}, 0.01f, Color::Hex(0xffe08a));
            break;
    }
    return eng::Sprite::Of(eng::Textures::Create(p.Image()));
}

}  // namespace

// The template names are the constants that scenery::Register registers its builders under, so the
// two cannot drift apart. Every call paints the badges and creates their textures again, so keep
// the result instead of calling repeatedly.
std::vector<WorldData> GameWorlds() {
    return {
        {"harbour", "Harbour", Picture(Emblem::Harbour), std::string(scenery::HARBOUR)},
        {"canyon", "Canyon", Picture(Emblem::Canyon), std::string(scenery::CANYON)},
        {"glacier", "Glacier", Picture(Emblem::Glacier), std::string(scenery::GLACIER)},
        {"rooftops", "Rooftops", Picture(Emblem::Rooftops), std::string(scenery::ROOFTOPS)},
    };
}

// Keeps the order of kMoods, from morning to dusk, so a palette's index is its row in that table.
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

// Call it once for each level scene: the new object is created under the given root.
void DressLevel(eng::Object& sceneRoot) {
    eng::Object& look = eng::Object::Create("Environment", &sceneRoot);
    // Unlike the water and hills in the scenery, the sky has no mesh of its own here, so no
    // renderers are listed.
    look.Add<ReColour>().m_location = PaletteLocation::SKY;
    look.Add<EnvironmentPicker>();
}

}  // namespace content
