/*
 * Checks what RenderSystem::Gather puts into a frame: which renderers survive culling and hiding,
 * how they are grouped into batches, which mesh and shadow each gets, and when frames are drawn.
 * The fixture adds the system and a tagged camera at the origin looking along +z, and Place adds
 * one renderer at a time. Most tests change the scene, call Gather directly without running a
 * frame, and count instances in the lists it returns.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

class Rendering : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        m_system = &Engine::Get().AddSystem<RenderSystem>();
        Object& cam = Object::Create("camera");
        cam.SetTag("MainCamera");
        m_camera = &cam.Add<Camera>();
        m_camera->m_farClip = 100;
    }
    // Renderers given the same MeshRef and MaterialRef can share a batch, so tests pass the
    // fixture's members instead of making new ones.
    MeshRenderer& Place(Vec3 at, MeshRef mesh, MaterialRef material) {
        Object& o = Object::Create("thing");
        o.SetPosition(at);
        auto& r = o.Add<MeshRenderer>();
        r.Set(std::move(mesh), std::move(material));
        return r;
    }
    // Adds up over batches, so a count of what is drawn does not depend on how it was grouped.
    static size_t Instances(const std::vector<DrawBatch>& batches) {
        size_t n = 0;
        for (const DrawBatch& b : batches) n += b.instances.size();
        return n;
    }

    RenderSystem* m_system = nullptr;
    Camera* m_camera = nullptr;
    MeshRef m_ball = MakeMesh(Mesh::Sphere(0.5f, 8, 7));
    MeshRef m_box = MakeMesh(Mesh::Box({1, 1, 1}));
    MaterialRef m_foam = MakeMaterial(Color::Hex(0xffffff), 0.8f);
    MaterialRef m_rock = MakeMaterial(Color::Hex(0x806040));
};

TEST_F(Rendering, CullsWhatTheCameraCannotSee) {
    struct Case {
        Vec3 at;
        bool seen;
    };
    // The camera stands at the origin looking along +z with a 60 degree view and a 100 m far plane.
    for (auto [at, seen] :
         {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{0, 0, 99.8f}, true}, Case{{0, 0, 120}, false},
          Case{{0, 6.2f, 10}, true}, Case{{0, 7, 10}, false}, Case{{30, 0, 10}, false}, Case{{0, 0, 0.1f}, true}}) {
        // At 10 m the view's top edge is at y = 5.77. A ball of radius 0.5 at 6.2 is 0.37 m
        // outside that plane and still reaches in, while at 7 it is 1.06 m outside. The ball at
        // 99.8 likewise straddles the far plane.
        MeshRenderer& r = Place(at, m_ball, m_foam);
        const RenderFrame& f = m_system->Gather();
        EXPECT_EQ(Instances(f.opaque), seen ? 1u : 0u) << at.x << "," << at.y << "," << at.z;
        // Removed at once, as no frame runs between the cases and a ball left over would be
        // counted in the next.
        Object::DestroyImmediate(r.Owner());
    }
}

TEST_F(Rendering, BatchesByMeshAndMaterial) {
    for (int i = 0; i < 5; ++i) Place({float(i) - 2, 0, 10}, m_ball, m_foam);
    for (int i = 0; i < 3; ++i) Place({float(i) - 1, 2, 10}, m_box, m_rock);
    Place({0, -2, 10}, m_ball, m_rock);
    MeshRenderer& tinted = Place({1, -2, 10}, m_ball, m_foam);
    tinted.m_color = Color{1, 0, 0, 1};

    const RenderFrame& f = m_system->Gather();
    // Three pairs of mesh and material: foam balls (5 and the tinted one), rock boxes (3) and a
    // rock ball (1). The checks read batches by index, so they fix the order of the batches too.
    ASSERT_EQ(f.opaque.size(), 3u);
    EXPECT_EQ(f.opaque[0].instances.size(), 6u) << "a tint rides along in the instance, not in a new batch";
    EXPECT_EQ(f.opaque[1].instances.size(), 3u);
    EXPECT_EQ(f.opaque[2].instances.size(), 1u);
    EXPECT_EQ(f.opaque[0].instances.back().color, (Color{1, 0, 0, 1}));

    // Asking for the instance gives this renderer a material of its own, which takes it out of the
    // foam batch and makes a fourth.
    tinted.MaterialInstance().color = Color{0, 1, 0, 1};
    EXPECT_EQ(m_foam->color, Color::Hex(0xffffff)) << "the shared material is untouched";
    EXPECT_EQ(m_system->Gather().opaque.size(), 4u);
}

TEST_F(Rendering, HiddenAndIncompleteRenderersAreSkipped) {
    MeshRenderer& hidden = Place({0, 0, 10}, m_ball, m_foam);
    Place({0, 0, 10}, nullptr, m_foam);
    Place({0, 0, 10}, m_ball, nullptr);
    Object& parent = Object::Create("parent");
    Place({0, 0, 10}, m_ball, m_foam).Owner().SetParent(&parent);
    hidden.SetEnabled(false);
    parent.SetActive(false);
    EXPECT_EQ(Instances(m_system->Gather().opaque), 0u);
    parent.SetActive(true);
    // Only the parent's child comes back: the first ball is still disabled, and the other two lack
    // a mesh or a material.
    EXPECT_EQ(Instances(m_system->Gather().opaque), 1u);
}

// A wall of balls 6 m ahead, each holding a ball of 0.45 m: what stands wholly behind it is left out, what
// peeks past its edge or stands in front is drawn, and a see-through wall hides nothing.
TEST_F(Rendering, LeavesOutWhatSolidThingsInFrontHide) {
    Input::HostScreen({540, 960}, 160, {0, 0, 540, 960});
    std::vector<MeshRenderer*> wall;
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y) {
            MeshRenderer& ball = Place({float(x) * 0.5f, float(y) * 0.5f, 6}, m_ball, m_foam);
            // Neighbours are 0.5 m apart, so the farthest gap between four of them is 0.35 m from
            // their centres. Radii of 0.45 m cover it and leave no hole to see through.
            ball.m_occluderRadius = 0.45f;
            wall.push_back(&ball);
        }
    struct Case {
        const char* what;
        Vec3 at;
        bool drawn;
    };
    for (auto [what, at, drawn] :
         {Case{"behind the middle", {0, 0, 12}, false}, Case{"far behind", {0.5f, 0.5f, 40}, false},
          Case{"past the edge", {0, 4.6f, 12}, true}, Case{"in front", {0, 0, 4}, true},
          Case{"inside the wall", {0, 0, 6.2f}, true}}) {
        MeshRenderer& box = Place(at, m_box, m_rock);
        const RenderFrame& f = m_system->Gather();
        // The 81 balls must all be drawn, so they may not hide one another. As for the box past
        // the edge, the wall ends at 2.45 m up at a distance of 6 m and covers about 4.9 m at 12
        // m, while the box's top is at 5.1.
        EXPECT_EQ(Instances(f.opaque), wall.size() + (drawn ? 1 : 0)) << what;
        EXPECT_EQ(m_system->LastHidden(), drawn ? 0 : 1) << what;
        Object::DestroyImmediate(box.Owner());
    }

    Place({0, 0, 12}, m_box, m_rock);
    MaterialRef glass = MakeMaterial(Material{.color = {1, 1, 1, 0.5f}, .blend = Blend::Transparent});
    // The balls keep their occluder radius, so it is the see-through material alone that stops
    // them hiding the box. They also leave the opaque list, where only the box remains.
    for (MeshRenderer* ball : wall) ball->m_material = glass;
    EXPECT_EQ(Instances(m_system->Gather().opaque), 1u) << "a see-through wall hides nothing";
}

// A renderer draws the simplest of its meshes that its size on screen allows: at 960 pixels high and 60
// degrees, a metre is some 83 pixels at 10 m.
TEST_F(Rendering, DrawsSimplerMeshesWhenSmallOnScreen) {
    Input::HostScreen({540, 960}, 160, {0, 0, 540, 960});
    MeshRef middle = MakeMesh(Mesh::Sphere(0.5f, 6, 4)), least = MakeMesh(Mesh::Sphere(0.5f, 4, 2));
    struct Case {
        float distance;
        const MeshRef* drawn;
    };
    for (auto [distance, drawn] : {Case{5, &m_ball}, Case{10, &middle}, Case{30, &least}, Case{90, &least}}) {
        MeshRenderer& r = Place({0, 0, distance}, m_ball, m_foam);
        // Each entry is a mesh and the size in pixels below which it may be used. The 1 m ball
        // covers some 166 pixels at 5 m (full mesh), 83 at 10 m (under 100, middle), 28 at 30 m
        // and 9 at 90 m (under 40, least).
        r.m_lods = {{middle, 100}, {least, 40}};
        const RenderFrame& f = m_system->Gather();
        ASSERT_EQ(f.opaque.size(), 1u) << distance;
        EXPECT_EQ(f.opaque[0].mesh, *drawn) << distance;
        Object::DestroyImmediate(r.Owner());
    }
}

TEST_F(Rendering, TransparentThingsComeFarToNear) {
    MaterialRef glass = MakeMaterial(Material{.color = {1, 1, 1, 0.5f}, .blend = Blend::Transparent});
    // Placed at 10, 30 and 20 so that neither the order of creation nor its reverse passes for a
    // sorted one.
    for (float z : {10.f, 30.f, 20.f}) Place({0, 0, z}, m_ball, glass);
    const RenderFrame& f = m_system->Gather();
    EXPECT_TRUE(f.opaque.empty());
    // Three batches although mesh and material are the same: merging them would lose the order by
    // distance that blending needs.
    ASSERT_EQ(f.transparent.size(), 3u);
    EXPECT_GT(f.transparent[0].distance, f.transparent[1].distance);
    EXPECT_GT(f.transparent[1].distance, f.transparent[2].distance);
}

TEST_F(Rendering, ShadowsFollowThePipeline) {
    Object& sun = Object::Create("sun");
    sun.SetEuler({50, 30, 0});
    sun.Add<Light>();
    Object& runner = Object::Create("runner");
    runner.SetPosition({0, 1, 8});
    runner.Add<BlobShadow>();
    Place({0, 0, 8}, m_box, m_rock);
    MeshRenderer& behind = Place({0, 3, -4}, m_box, m_rock);  // out of view, its shadow may fall into it
    Place({0, 0, 300}, m_box, m_rock).m_castShadows = true;   // far beyond the shadowed zone
    behind.m_castShadows = true;

    RenderSettings::Current().pipeline = RenderPipeline::High;
    const RenderFrame& high = m_system->Gather();
    EXPECT_TRUE(high.sun.present);
    // These are the box at z = 8 and the one behind the camera; the box at 300 m is left out.
    EXPECT_EQ(Instances(high.shadowCasters), 2u);
    EXPECT_TRUE(high.blobs.empty());

    RenderSettings::Current().pipeline = RenderPipeline::Low;
    const RenderFrame& low = m_system->Gather();
    EXPECT_TRUE(low.shadowCasters.empty());
    ASSERT_EQ(low.blobs.size(), 1u);
    // The blob is reported at the runner's own position, 1 m up, and not at a point on the ground.
    EXPECT_EQ(low.blobs[0].position, Vec3(0, 1, 8));

    // The switch also turns off the blobs, which the Low pipeline uses in place of shadow casters.
    RenderSettings::Current().shadows = false;
    EXPECT_TRUE(m_system->Gather().blobs.empty());
}

TEST_F(Rendering, DrawsEachFrameUnlessAskedNotTo) {
    // The cast is unchecked, so it holds only while the fixture's RenderSystem runs on a
    // NullBackend.
    auto& backend = static_cast<NullBackend&>(m_system->Backend());
    Frames(3);
    EXPECT_EQ(backend.Frames(), 3);
    m_system->SetDrawEveryFrame(false);
    Frames(3);
    m_system->DrawNow();
    // Three automatic draws, none in the next three frames, and one from DrawNow.
    EXPECT_EQ(backend.Frames(), 4);
}

TEST_F(Rendering, PipelineFollowsGraphicsMemory) {
    EXPECT_EQ(RenderSettings::PipelineFor(0, 1024), RenderPipeline::Low) << "a software rasteriser reports none";
    EXPECT_EQ(RenderSettings::PipelineFor(1023, 1024), RenderPipeline::Low);
    // The limit itself counts as enough, so 1024 gets High where 1023 does not.
    EXPECT_EQ(RenderSettings::PipelineFor(1024, 1024), RenderPipeline::High);
}

}  // namespace
