// Times the drawing of race-like frames offscreen at the phone's 540 x 960, so a change to the drawing can be
// measured on the software rasteriser that CI and the desktop without a GPU use. It asserts nothing.

#include "desktop/gl/OffscreenGl.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tools {
namespace {

using namespace eng;

// The race at its busiest: `globules` foam spheres of `segments` around piled along the track, the jet with
// its droplets, the runner and the rival with their shadows, water and a few level blocks.
void BuildRace(int globules, int segments) {
    Object& cam = Object::Create("camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({12, 5, -2});
    cam.LookAt({0, 1.5f, 8});
    cam.Add<Camera>().m_fieldOfView = 50;
    Object::Create("sun").Add<Light>().Owner().SetEuler({50, 60, 0});

    auto track = MakeMaterial(Color::Hex(0xffd166), 0.25f);
    auto water = MakeMaterial(Material{.color = Color::Hex(0x1f8fc4), .gloss = 0.9f, .shading = Shading::Water});
    auto place = [](MeshRef mesh, MaterialRef material, Vec3 at) -> Object& {
        Object& o = Object::Create("part");
        o.SetPosition(at);
        o.Add<MeshRenderer>().Set(std::move(mesh), std::move(material));
        return o;
    };
    place(MakeMesh(Mesh::Plane({200, 200}, 40)), water, {0, -0.6f, 40});
    for (int i = 0; i < 6; ++i) place(MakeMesh(Mesh::RoundedBox({3, 1, 8}, 0.2f)), track, {0, -0.5f, float(i) * 9});
    for (int i = 0; i < 4; ++i)
        place(MakeMesh(Mesh::RoundedBox({3, 3, 0.8f}, 0.2f)), MakeMaterial(Color::Hex(0xef476f)),
              {0, 1.5f, 6 + float(i) * 12});

    MeshRef ball = MakeMesh(Mesh::Sphere(0.5f, segments, segments / 2));
    auto foam = MakeMaterial(Material{.color = Color::Hex(0xf6fbff), .gloss = 0.85f, .rim = 0.35f});
    for (int i = 0; i < globules; ++i) {
        float a = float(i) * 2.39996f;
        place(ball, foam, {std::cos(a) * 1.1f, 0.2f + float(i % 12) * 0.3f, 2 + float(i) * 0.08f})
            .SetLocalScale(Vec3(0.7f + 0.2f * std::sin(float(i))));
    }
    MeshRef body = MakeMesh(Mesh::Capsule(0.35f, 1.4f, 12, 3));
    for (float x : {0.f, -2.f}) place(body, MakeMaterial(Color::Hex(0x118ab2)), {x, 0.7f, 5}).Add<BlobShadow>();

    auto& jet = Object::Create("jet").Add<LineRenderer>();
    std::vector<Vec3> points;
    for (int i = 0; i <= 40; ++i) {
        float t = float(i) / 40;
        points.push_back({0.3f, 1.2f + 3 * t - 2 * t * t, 5.2f + 6 * t});
    }
    jet.SetPositions(points);
    Object& spray = Object::Create("spray");
    spray.SetPosition({0.3f, 2, 9});
    auto& drops = spray.Add<ParticleSystem>();
    drops.m_rateOverTime = 300;
    drops.m_gravityModifier = 1;
    drops.Simulate(1);
}

void RaceFrame(benchmark::State& state) {
    auto globules = int(state.range(0)), segments = int(state.range(1));
    bool high = state.range(2) != 0, multisample = state.range(3) != 0;
    desktop::OffscreenGl gl(540, 960);
    Input::HostScreen({540, 960}, 160, {0, 0, 540, 960});
    Engine::Start();
    auto& system = Engine::Get().AddSystem<RenderSystem>(gl.CreateBackend());
    system.SetDrawEveryFrame(false);
    BuildRace(globules, segments);
    RenderSettings::Current().pipeline = high ? RenderPipeline::High : RenderPipeline::Low;
    RenderSettings::Current().multisample = multisample;
    int triangles = 0;
    for (auto _ : state) {
        gl.DrawFrame();
        gl.Finish();
        triangles = static_cast<desktop::GlBackend&>(system.Backend()).LastStats().triangles;
    }
    state.counters["triangles"] = triangles;
    Engine::Shutdown();
}
BENCHMARK(RaceFrame)
    ->ArgNames({"globules", "segments", "high", "msaa"})
    ->Args({0, 8, 0, 0})  // the level alone
    ->Args({400, 8, 0, 0})
    ->Args({400, 12, 0, 0})
    ->Args({400, 16, 0, 0})
    ->Args({400, 12, 1, 0})
    ->Args({400, 12, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace tools

BENCHMARK_MAIN();
