/*
 * Checks the vertices that lines and particle systems hand to the renderer, and how particles are
 * emitted, age and stop. The fixture adds a RenderSystem and a camera at z = -10, and the tests
 * call Gather to build a frame and read its effectVertices, four to a quad. Particle tests advance
 * time with RunFor or Simulate and compare counts with the sum of bursts and rate.
 */
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace {

using namespace eng;

class Effects : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        m_system = &Engine::Get().AddSystem<RenderSystem>();
        Object& cam = Object::Create("camera");
        cam.SetPosition({0, 0, -10});
        cam.Add<Camera>();
    }
    // A system that waits to be played, as content makes it.
    ParticleSystem& Authored(std::string name) {
        // The Construction must still be alive when m_playOnAwake is cleared: callbacks wait until
        // it ends, so the system wakes with the flag already off.
        Construction c;
        auto& p = Object::Create(std::move(name)).Add<ParticleSystem>();
        p.m_playOnAwake = false;
        return p;
    }
    RenderSystem* m_system = nullptr;
};

TEST_F(Effects, LineIsARibbonFacingTheCamera) {
    Object& o = Object::Create("arc");
    auto& line = o.Add<LineRenderer>();
    line.m_startWidth = 0.2f;
    line.m_endWidth = 0.1f;
    line.m_color = Gradient(Color{1, 0, 0, 1}, Color{0, 0, 1, 0});
    std::vector<Vec3> points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    line.SetPositions(points);

    const RenderFrame& f = m_system->Gather();
    ASSERT_EQ(f.effectVertices.size(), 8u) << "one quad a segment";
    // In each quad, vertices 0 and 3 are the two sides of the segment's start, and 1 and 2 those
    // of its end. Index 5 is therefore vertex 1 of the second quad, at the end of the line.
    const EffectVertex *first = &f.effectVertices[0], *last = &f.effectVertices[5];
    EXPECT_NEAR(glm::distance(first[0].position, first[3].position), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(last[0].position, last[1].position), 0.1f, 1e-5f);
    EXPECT_EQ(first[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(last[0].color, (Color{0, 0, 1, 0}));
    for (const EffectVertex& v : f.effectVertices) EXPECT_NEAR(v.position.z, 0, 0.01f) << "turned to the view";

    line.m_widthCurve = Curve::Linear(0, 0.3f, 1, 0.3f);
    // Vertex 4 opens the second quad, so this measures the width at the middle point, where the
    // plain widths would give less than 0.3.
    const EffectVertex* curved = &m_system->Gather().effectVertices[4];
    EXPECT_NEAR(glm::distance(curved[0].position, curved[3].position), 0.3f, 1e-5f) << "a curve sets the width";
    line.m_widthCurve.reset();

    // Stretched, u runs 0 to 1 over the whole line; tiled, it counts repeats, so dots keep their spacing.
    const float length = 2 * std::sqrt(2.0f);
    EXPECT_NEAR(m_system->Gather().effectVertices[5].uv.x, 1, 1e-5f);
    line.m_tileLength = 0.5f;
    // The line is 2.83 m long, which makes 5.66 repeats of 0.5 m at its end and half that, 2.83,
    // at the middle point checked next.
    EXPECT_NEAR(m_system->Gather().effectVertices[5].uv.x, length / 0.5f, 1e-4f);
    EXPECT_NEAR(m_system->Gather().effectVertices[1].uv.x, length / 2 / 0.5f, 1e-4f);
    line.m_tileLength = 0;

    line.m_useWorldSpace = false;
    o.SetPosition({0, 5, 0});
    // The points now count from the object, so the first moves from y = 0 to 5. The tolerance
    // leaves room for half the ribbon's width.
    EXPECT_NEAR(m_system->Gather().effectVertices[0].position.y, 5, 0.2f);

    line.m_material = MakeMaterial(Color{0.5f, 1, 1, 1});
    // The gradient's start colour (1, 0, 0, 1) is multiplied by the material's (0.5, 1, 1, 1).
    EXPECT_EQ(m_system->Gather().effectVertices[0].color, (Color{0.5f, 0, 0, 1})) << "a material tints";

    line.SetPositionCount(1);
    EXPECT_TRUE(m_system->Gather().effectVertices.empty()) << "a single point is no line";
}

TEST_F(Effects, ParticlesComeInBurstsAndAtTheirRate) {
    auto& p = Authored("confetti");
    p.m_looping = false;
    p.m_duration = 1;
    p.m_rateOverTime = 30;
    p.m_startLifetime = {5, 5};
    // Each burst is a time in seconds and a count: 10 at the start and 20 at half a second.
    p.m_bursts = {{0, 10}, {0.5f, 20}};
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 10u) << "a burst at the start goes out at once";
    RunFor(0.25);
    // That is 17.5, so the tolerance of 1.5 accepts 16 to 19 particles.
    EXPECT_NEAR(double(p.ParticleCount()), 10 + 30 * 0.25, 1.5);
    RunFor(0.5);
    EXPECT_NEAR(double(p.ParticleCount()), 10 + 20 + 30 * 0.75, 1.5);
    // Now 1.75 s in, past the duration of 1 s: the rate has added its 30 and no more will come.
    RunFor(1);
    EXPECT_FALSE(p.IsEmitting()) << "a cycle that does not loop ends";
    EXPECT_NEAR(double(p.ParticleCount()), 10 + 20 + 30, 1.5);
    EXPECT_EQ(m_system->Gather().effectVertices.size(), 4 * p.ParticleCount());
    // The last particles start at about 1 s and live for 5 s, and the clock now stands at 6.75 s.
    RunFor(5);
    EXPECT_EQ(p.ParticleCount(), 0u) << "each dies at the end of its life";
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(Effects, ParticlesFlyAlongTheConeAndFall) {
    auto& p = Authored("jet");
    p.Owner().SetEuler({0, 90, 0});  // +z turned to +x
    p.m_coneAngle = 10;
    p.m_startSpeed = {5, 5};
    p.m_gravityModifier = 1;
    p.m_startLifetime = {2, 2};
    // Emit and Simulate work without Play, so the 50 particles all have the same age.
    p.Emit(50);
    p.Simulate(0.5f);
    const RenderFrame& f = m_system->Gather();
    ASSERT_EQ(f.effectVertices.size(), 200u);
    Vec3 centre(0);
    for (const EffectVertex& v : f.effectVertices) centre += v.position / 200.f;
    // 5 m/s for 0.5 s is 2.5 m. The cone's 10 degrees shorten this only slightly, and the sideways
    // parts nearly cancel in the mean.
    EXPECT_NEAR(centre.x, 2.5f, 0.15f);
    EXPECT_NEAR(centre.y, -0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_NEAR(centre.z, 0, 0.3f);
}

TEST_F(Effects, StoppingReachesChildrenAndClearsOnRequest) {
    Object& parent = Object::Create("effect");
    auto& outer = parent.Add<ParticleSystem>();
    Object& child = Object::Create("sparks", &parent);
    auto& inner = child.Add<ParticleSystem>();
    inner.m_maxParticles = 3;
    EXPECT_TRUE(outer.IsEmitting());
    RunFor(1);
    EXPECT_EQ(inner.ParticleCount(), 3u) << "capped";
    outer.Stop();
    EXPECT_FALSE(inner.IsEmitting());
    // A plain Stop ends emission, in the child too, but lets living particles play out. The next
    // call also clears them.
    EXPECT_GT(outer.ParticleCount(), 0u);
    outer.Stop(true, true);
    EXPECT_EQ(outer.ParticleCount() + inner.ParticleCount(), 0u);
    // False leaves the children out, so only the outer system starts again.
    outer.Play(false);
    EXPECT_TRUE(outer.IsEmitting());
    EXPECT_FALSE(inner.IsEmitting());
}

}  // namespace
