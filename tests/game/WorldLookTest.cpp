/*
 * Checks what a level index and a device decide about the look of the game: palette, water
 * material, render pipeline, world, stage and scenery. Tests first set the shared state the
 * components read, such as the overridden level, the device info and the settings document, then
 * run a frame or send an event and compare the outcome. The palettes carry their own index in
 * their colours, so a colour read back tells which palette was used.
 */
#include "RaceFixture.h"

#include "content/game/look/Scenery.h"
#include "content/game/look/Worlds.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldManager.h"
#include "game/world/EnvironmentPicker.h"
#include "game/world/PipelineSelector.h"
#include "game/world/ProjectPaletteManager.h"
#include "game/world/ReColour.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/RenderSettings.h"
#include "settings/document/GameSettingsRecord.h"

namespace {

using eng::Color;
using eng::Object;

class WorldLook : public test::RaceFixture {
protected:
    // The race fixture goes first because scenery is registered into the engine it has started.
    void SetUp() override {
        RaceFixture::SetUp();
        content::scenery::Register();
    }
    /// A palette manager with palettes that tell themselves apart by their terrain's red.
    ProjectPaletteManager& Palettes(int count) {
        auto& manager = Object::Create("Palettes").Add<ProjectPaletteManager>();
        for (int i = 0; i < count; ++i) {
            auto p = std::make_shared<ProjectPalette>();
            // Palette i has terrain red and sky green of i / 10, so palette 2 shows up as 0.2 in
            // either channel.
            p->terrainColor = {float(i) / 10, 0, 0, 1};
            p->skyMaterial = std::make_shared<eng::SkyMaterial>();
            p->skyMaterial->sky.top = {0, float(i) / 10, 0, 1};
            p->waterMaterial = eng::MakeMaterial(Color::Hex(0x0000ff));
            p->lowEndWaterMaterial = eng::MakeMaterial(Color::Hex(0x00ff00));
            manager.m_projectPalettes.push_back(p);
        }
        return manager;
    }
    // Replaces the whole device record, so the other fields return to their defaults; an empty
    // value means the memory is unknown.
    void Device(std::optional<int> graphicsMemoryMB) {
        eng::DeviceInfo info;
        info.graphicsMemoryMB = graphicsMemoryMB;
        eng::DeviceInfo::Set(info);
    }
    // An empty value removes the quality settings altogether, which is a different case from a
    // threshold of zero. The game sees the change because its provider returns this same document.
    void Threshold(std::optional<int> minMem) {
        if (!minMem) {
            m_settings->qualityControlSettings = nullptr;
            return;
        }
        m_settings->qualityControlSettings = std::make_shared<settings::QualityControlSettings>();
        m_settings->qualityControlSettings->minMemForLowEndPipeline = *minMem;
    }
};

TEST_F(WorldLook, PalettesRepeatByLevelIndex) {
    ProjectPaletteManager& manager = Palettes(5);
    EXPECT_EQ(ProjectPaletteManager::Instance(), &manager);
    // Five palettes repeat by remainder: 7 % 5 = 2 and 25 % 5 = 0.
    for (auto [level, palette] : {std::pair{0, 0}, {4, 4}, {7, 2}, {25, 0}}) {
        EXPECT_EQ(manager.GetPalette(level), manager.m_projectPalettes[size_t(palette)]) << level;
        EXPECT_EQ(manager.GetPaletteForLevel(level), manager.m_projectPalettes[size_t(palette)]) << level;
    }
    EXPECT_FLOAT_EQ(manager.GetColourForlocation(7, PaletteLocation::TERRAIN).r, 0.2f);
    // The sky is painted through a material, so asking for its colour gives plain red and not a
    // palette's colour.
    EXPECT_EQ(manager.GetColourForlocation(7, PaletteLocation::SKY), (Color{1, 0, 0, 1}));
    EXPECT_EQ(manager.GetMaterialForlocation(7, PaletteLocation::SKY), manager.m_projectPalettes[2]->skyMaterial);
    // A manager without palettes answers null, so the remainder is never what decides here.
    EXPECT_EQ(Palettes(0).GetPalette(3), nullptr);
}

TEST_F(WorldLook, WeakDevicesGetTheLowEndWaterAndPipelineStrictlyBelowTheThreshold) {
    struct Case {
        std::optional<int> threshold, memory;
        bool lowEnd;
    };
    // Memory equal to the threshold is not low-end, unknown memory is, and with no threshold even
    // a device with 0 MB keeps the usual water.
    for (auto [threshold, memory, lowEnd] : {Case{1024, 512, true},
                                             {1024, 1024, false},
                                             {1024, 2048, false},
                                             {1024, std::nullopt, true},
                                             {std::nullopt, 0, false}}) {
        Threshold(threshold);
        Device(memory);
        ProjectPalette palette;
        palette.waterMaterial = eng::MakeMaterial();
        palette.lowEndWaterMaterial = eng::MakeMaterial();
        EXPECT_EQ(palette.GetMaterial(PaletteLocation::WATER),
                  lowEnd ? palette.lowEndWaterMaterial : palette.waterMaterial);

        // Starting from Low in each case means that High can only have come from the selector.
        eng::RenderSettings::Current().pipeline = eng::RenderPipeline::Low;
        auto& selector = Object::Create("Pipeline").Add<PipelineSelector>();
        selector.m_lowEndPipeline = eng::RenderPipeline::Low;
        selector.m_highEndPipeline = eng::RenderPipeline::High;
        // The selector chooses during this frame, after its two pipelines have been filled in
        // above.
        Frame();
        // Without a threshold nothing is chosen: the cautious default stays.
        const bool high = threshold && !lowEnd;
        EXPECT_EQ(eng::RenderSettings::Current().pipeline, high ? eng::RenderPipeline::High : eng::RenderPipeline::Low)
            << threshold.value_or(-1) << " " << memory.value_or(-1);
        // Removed before the next case so that two selectors never compete for the one global
        // pipeline.
        Object::Destroy(selector.Owner());
        Frame();
    }
    // Without a low-end water every device gets the usual one.
    Threshold(1024);
    // 0 MB is below 1024, so only the missing low-end material can explain the usual water.
    Device(0);
    ProjectPalette plain;
    plain.waterMaterial = eng::MakeMaterial();
    EXPECT_EQ(plain.GetWaterMaterialForDevice(), plain.waterMaterial);
}

TEST_F(WorldLook, ReColourPaintsWaterSkyAndTerrainAndRepaintsForTheNextLevel) {
    Palettes(5);
    Threshold(1024);
    // 4096 MB is above the threshold, so the sea is expected to get the usual water material.
    Device(4096);
    // Set before the frame that paints, because the level picks the palette: 7 % 5 = 2, hence the
    // 0.2 values below.
    kit::GameProgressManager::Instance()->OverrideLevel(7);
    Object& scene = Object::Create("Scene");
    auto shared = eng::MakeMaterial(Color::Hex(0xffffff));
    auto& seaRenderer = Object::Create("Sea", &scene).Add<eng::MeshRenderer>();
    auto& hillRenderer = Object::Create("Hill", &scene).Add<eng::MeshRenderer>();
    auto& rockRenderer = Object::Create("Rock", &scene).Add<eng::MeshRenderer>();
    auto& neighbour = Object::Create("Neighbour", &scene).Add<eng::MeshRenderer>();
    // Three renderers start on one material to show who is painted through it and who gets a
    // material of their own. No ReColour lists the neighbour, so it changes only when the shared
    // material does.
    hillRenderer.m_material = shared;
    rockRenderer.m_material = shared;
    neighbour.m_material = shared;
    auto& camera = Object::Create("Camera", &scene).Add<eng::Camera>();

    auto& water = Object::Create("Water", &scene).Add<ReColour>();
    water.m_location = PaletteLocation::WATER;
    water.m_meshRenderers = {seaRenderer};
    // This one has no renderers: the sky goes into the global render settings.
    Object::Create("Sky", &scene).Add<ReColour>().m_location = PaletteLocation::SKY;
    // The location is left at its default, and the checks below expect the terrain colour from it,
    // on the camera's background too.
    auto& terrain = Object::Create("Terrain", &scene).Add<ReColour>();
    terrain.m_terrains = {hillRenderer};
    terrain.m_meshRenderers = {rockRenderer};
    terrain.m_camera = {camera};
    Frame();

    const auto palette = ProjectPaletteManager::Instance()->GetPalette(7);
    EXPECT_EQ(seaRenderer.m_material, palette->waterMaterial);
    EXPECT_FLOAT_EQ(eng::RenderSettings::Current().sky.top.g, 0.2f);
    EXPECT_FLOAT_EQ(shared->color.r, 0.2f);  // a terrain's material is shared on purpose
    EXPECT_FLOAT_EQ(rockRenderer.m_material->color.r, 0.2f);
    EXPECT_NE(rockRenderer.m_material, shared);  // a mesh renderer is painted alone
    EXPECT_FLOAT_EQ(camera.m_backgroundColor.r, 0.2f);

    kit::GameProgressManager::Instance()->OverrideLevel(8);
    // No frame runs between the event and the checks, so the repaint has to happen inside the
    // call. Level 8 picks palette 3, hence 0.3.
    LevelManager::SendLevelGeneratedEvent();
    EXPECT_FLOAT_EQ(eng::RenderSettings::Current().sky.top.g, 0.3f);
    EXPECT_FLOAT_EQ(rockRenderer.m_material->color.r, 0.3f);
    // The neighbour still holds the shared material, so it follows the terrain.
    EXPECT_FLOAT_EQ(neighbour.m_material->color.r, 0.3f);

    // Gone renderers are skipped; a gone ReColour no longer listens.
    Object::Destroy(rockRenderer.Owner());
    Object::Destroy(terrain.Owner());
    Frame();
    kit::GameProgressManager::Instance()->OverrideLevel(9);
    ReColour::SendRecolour();
    // Level 9 picks palette 4. The shared material stays at level 8's 0.3 because its ReColour is
    // gone, while the sky moves on to 0.4 because its own still listens.
    EXPECT_FLOAT_EQ(shared->color.r, 0.3f);
    EXPECT_FLOAT_EQ(eng::RenderSettings::Current().sky.top.g, 0.4f);
}

TEST_F(WorldLook, LevelIndicesMapToTheirWorldAndStageAndTheOrderRepeats) {
    auto& worlds = Object::Create("Worlds").Add<WorldManager>();
    worlds.m_worldDatas = content::GameWorlds();
    // The manager reads the packaged order in its first frame, so an order set before this would
    // be replaced.
    Frame();
    worlds.SetWorldOrder({{"harbour", 5}, {"canyon", 10}, {"rooftops", 5}});
    EXPECT_EQ(worlds.GetTotalNumberOfWorldLevels(), 20);
    struct Case {
        int index;
        const char* world;
        int stage, stages;
        const char* after;
    };
    // The order covers 20 levels: harbour 0 to 4, canyon 5 to 14, rooftops 15 to 19. Index 27
    // wraps to 7, which is stage 7 - 5 = 2 of canyon, and the world after rooftops is harbour
    // again.
    for (auto [index, world, stage, stages, after] : {Case{0, "harbour", 0, 5, "canyon"},
                                                      {4, "harbour", 4, 5, "canyon"},
                                                      {5, "canyon", 0, 10, "rooftops"},
                                                      {14, "canyon", 9, 10, "rooftops"},
                                                      {15, "rooftops", 0, 5, "harbour"},
                                                      {17, "rooftops", 2, 5, "harbour"},
                                                      {22, "harbour", 2, 5, "canyon"},
                                                      {27, "canyon", 2, 10, "rooftops"}}) {
        const WorldData* data = worlds.GetWorldDataFromLevelIndex(index);
        ASSERT_NE(data, nullptr) << index;
        EXPECT_EQ(data->worldClientID, world) << index;
        EXPECT_EQ(worlds.GetStageNumberForLevelIndex(index), stage) << index;
        EXPECT_EQ(worlds.GetNumStagesForLevelByIndex(index), stages) << index;
        ASSERT_NE(worlds.GetWorldAfterIndex(index), nullptr) << index;
        EXPECT_EQ(worlds.GetWorldAfterIndex(index)->worldClientID, after) << index;
    }
    // Index 17 is stage 2 of 5; passing true counts the current level as well, giving 3 / 5.
    EXPECT_FLOAT_EQ(worlds.GetProgressOfWorldByIndex(17, true), 3.0f / 5);
    EXPECT_FLOAT_EQ(worlds.GetProgressOfWorldByIndex(17, false), 2.0f / 5);
    // World numbers start at 0 and do not grow when the order repeats, so canyon is still 1.
    EXPECT_EQ(worlds.GetWorldNumberForLevel(27), 1);

    // No world data exists for "lost", so the data lookup gives null, yet the stage comes from the
    // order alone: 7 - 5 = 2.
    worlds.SetWorldOrder({{"harbour", 5}, {"lost", 5}});
    EXPECT_EQ(worlds.GetWorldDataFromLevelIndex(7), nullptr);
    EXPECT_EQ(worlds.GetStageNumberForLevelIndex(7), 2);
    // With an empty order there is no total to wrap by; the answers are null and -1.
    worlds.SetWorldOrder({});
    EXPECT_EQ(worlds.GetWorldDataFromLevelIndex(0), nullptr);
    EXPECT_EQ(worlds.GetStageNumberForLevelIndex(0), -1);
}

TEST_F(WorldLook, EachLevelGetsItsWorldsSceneryAndAnUnknownWorldNone) {
    auto& worlds = Object::Create("Worlds").Add<WorldManager>();
    worlds.m_worldDatas = content::GameWorlds();
    Frame();  // past the first frame's read of the packaged order
    worlds.SetWorldOrder({{"harbour", 5}, {"canyon", 5}, {"lost", 5}, {"rooftops", 5}});
    struct Case {
        int level;
        const char* scenery;
    };
    // With 20 levels in the order, 12 falls in the unknown world and 24 wraps to 4, back in
    // harbour.
    for (auto [level, scenery] :
         {Case{0, "Harbour"}, {9, "Canyon"}, {12, nullptr}, {19, "Rooftops"}, {24, "Harbour"}}) {
        // DressLevel receives only the root, so the level has to be set before it is called.
        kit::GameProgressManager::Instance()->OverrideLevel(level);
        Object& root = Object::Create("SceneRoot");
        content::DressLevel(root);
        Frame();
        Object* environment = root.Find("Environment");
        // The environment object is expected for an unknown world too; it is merely left without
        // children.
        ASSERT_NE(environment, nullptr);
        EXPECT_EQ(environment->ChildCount(), scenery ? 1u : 0u) << level;
        // A failed EXPECT does not stop the test, so the count is checked again before the child
        // is used.
        if (scenery && environment->ChildCount() == 1) {
            const Object* placed = environment->Child(0);
            EXPECT_NE(placed->Name().find(scenery), std::string::npos) << level << " " << placed->Name();
            EXPECT_EQ(placed->LocalPosition(), eng::Vec3(0));
        }
        Object::Destroy(root);
        Frame();
    }
}

}  // namespace
