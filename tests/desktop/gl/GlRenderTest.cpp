/*
 * Draws small scenes through the real GL backend into an offscreen target and checks single pixels
 * of the result. The fixture builds a camera, a sun, a ground and a ball; a test changes the
 * scene, calls Draw, and turns world points into pixels with ScreenOf and At. Most checks compare
 * brightness by a margin rather than exact colours, which leaves room for differences in shading.
 * The GL context has to outlive the engine, because the render system owns a backend that uses it.
 * A second fixture covers a window wider than the game's picture.
 */
#include "desktop/gl/OffscreenGl.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"

#include <filesystem>

namespace {

using namespace eng;

struct Rgb {
    int r, g, b;
    // A plain sum from 0 to 765, enough to compare two points of one picture.
    int Brightness() const { return r + g + b; }
};

class GlRendering : public test::EngineFixture {
protected:
    // The screen told to Input and the offscreen target must have the same size, or the points
    // from ScreenOf would not match pixels.
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        test::EngineFixture::SetUp();
        Input::HostScreen({kWidth, kHeight}, 160, {0, 0, kWidth, kHeight});
        m_gl = std::make_unique<desktop::OffscreenGl>(kWidth, kHeight);
        m_system = &Engine::Get().AddSystem<RenderSystem>(m_gl->CreateBackend());
        // Pictures are drawn when a test asks through Draw, not by each engine frame.
        m_system->SetDrawEveryFrame(false);

        Object& cam = Object::Create("camera");
        cam.SetTag("MainCamera");
        cam.SetPosition({0, 1.5f, -6});
        cam.SetEuler({8, 0, 0});
        cam.Add<Camera>();
        Object& sun = Object::Create("sun");
        sun.SetEuler({45, 60, 0});  // from the upper left and behind the camera
        sun.Add<Light>();
        Place(Mesh::Plane({40, 40}), Color::Hex(0x9ccc65), {0, 0, 4});
        // Radius 1 at height 1: the ball just touches the ground at y = 0.
        m_ball = &Place(Mesh::Sphere(1, 24), Color::Hex(0xff7043), {0, 1, 0});
    }
    void TearDown() override {
        test::EngineFixture::TearDown();  // the backend goes with the engine, before its context
        m_gl.reset();
    }
    MeshRenderer& Place(Mesh mesh, Color color, Vec3 at) {
        Object& o = Object::Create("thing");
        o.SetPosition(at);
        auto& r = o.Add<MeshRenderer>();
        r.Set(MakeMesh(std::move(mesh)), MakeMaterial(color, 0.5f));
        return r;
    }
    ImageData Draw() {
        m_gl->DrawFrame();
        return m_gl->ReadPixels();
    }
    // Picture rows start at the top, so the height is turned over: at 480 rows, screen y 60 is row
    // 419. A point off the picture fails the test and gives black, so nothing is read past the
    // buffer.
    static Rgb At(const ImageData& image, Vec3 screen) {  // screen point, origin bottom left
        int x = int(screen.x), y = image.height - 1 - int(screen.y);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            ADD_FAILURE() << "point " << screen.x << "," << screen.y << " is off the picture";
            return {0, 0, 0};
        }
        const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    Vec3 ScreenOf(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

    std::unique_ptr<desktop::OffscreenGl> m_gl;
    // Not owned: the engine holds the system, and the pointer is good until the base TearDown.
    RenderSystem* m_system = nullptr;
    MeshRenderer* m_ball = nullptr;
};

TEST_F(GlRendering, DrawsSkyAndALitObject) {
    RenderSettings::Current().pipeline = RenderPipeline::High;
    ImageData image = Draw();
    std::string png = ::testing::TempDir() + "lit_scene.png";
    EXPECT_TRUE(m_gl->SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // The sky deepens from the pale horizon towards its top colour.
    Rgb sky = At(image, {kWidth / 2.f, kHeight - 2.f, 0});
    // A distant point at the camera's own height lies on the horizon, well past the end of the
    // ground plane.
    Rgb horizon = At(image, ScreenOf({-100, 1.5f, 400}));
    EXPECT_GT(sky.b, sky.r + 60);
    EXPECT_GT(horizon.Brightness(), sky.Brightness() + 60);

    // The ball faces the sun on its left: that side is brighter than its right.
    Rgb lit = At(image, ScreenOf({-0.6f, 1.4f, -0.5f})), dark = At(image, ScreenOf({0.7f, 0.8f, -0.5f}));
    EXPECT_GT(lit.r, 150) << "the ball is drawn in its colour";
    EXPECT_GT(lit.Brightness(), dark.Brightness() + 60);

    // Its shadow falls on the ground behind and to the right of it.
    Rgb ground = At(image, ScreenOf({-0.8f, 0, -3})), shadow = At(image, ScreenOf({1.2f, 0, 1.2f}));
    // Both points lie on the same ground, so the difference comes from the light and not from the
    // material.
    EXPECT_GT(ground.Brightness(), shadow.Brightness() + 40);
}

TEST_F(GlRendering, LowPipelineGroundsThingsWithBlobs) {
    RenderSettings::Current().pipeline = RenderPipeline::Low;
    Vec3 under = ScreenOf({0, 0, -0.8f});  // the ground just in front of the ball
    // Taken before the blob is added, so the same pixel can be compared with and without it.
    Rgb before = At(Draw(), under);

    m_ball->Owner().Add<BlobShadow>().m_radius = 1.5f;
    Rgb after = At(Draw(), under);
    m_gl->SavePng(::testing::TempDir() + "blob_shadow.png");
    EXPECT_GT(before.Brightness(), after.Brightness() + 40) << "the ground under the ball darkens";
}

TEST_F(GlRendering, DrawsTheOverlayInsideItsClip) {
    struct Overlay : OverlaySource {
        TextureId texture = 0;
        void FillOverlay(DrawList2D& list) override {
            Color white{1, 1, 1, 1};
            // The quad spans x and y from 20 to 120. Its y grows upwards, as in At: counted from
            // the top, the sample at y 60 would miss it.
            UiVertex quad[4] = {{{20, 20}, {0, 0}, white},
                                {{120, 20}, {1, 0}, white},
                                {{120, 120}, {1, 1}, white},
                                {{20, 120}, {0, 1}, white}};
            list.AddQuad(texture, {0, 0, 70, 480}, quad);  // clipped at x = 70
        }
    } overlay;
    ImageData red{2, 2, std::vector<uint8_t>(16, 0)};
    // Sets the first and fourth byte of each pixel, which makes the texture opaque red.
    for (int i = 0; i < 4; ++i) red.rgba[size_t(i) * 4] = red.rgba[size_t(i) * 4 + 3] = 255;
    overlay.texture = Textures::Create(red);
    m_system->AddOverlay(&overlay);
    ImageData image = Draw();
    // Both points lie within the quad, but only x = 50 is inside the clip that ends at 70.
    Rgb inside = At(image, {50, 60, 0}), clipped = At(image, {100, 60, 0});
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    // Pure red sums to 255, so any other sum means the quad was not drawn here.
    EXPECT_NE(clipped.Brightness(), 255);
    // The system holds a pointer to a local object, which must be taken out before the function
    // ends. The checks above do not return early, so this line is reached.
    m_system->RemoveOverlay(&overlay);
}

TEST_F(GlRendering, FogsFarThingsAndDrawsEffectsOverTheScene) {
    RenderSettings& settings = RenderSettings::Current();
    // Magenta fog from 10 to 40. The wall is some 86 units from the camera, so its blue must
    // vanish entirely in the fog colour.
    settings.fog = {true, Color{1, 0, 1, 1}, 10, 40};
    Place(Mesh::Box({30, 30, 1}), Color::Hex(0x2040ff), {0, 10, 80});  // a wall far behind, wholly fogged
    Object& puff = Object::Create("puff");
    puff.SetPosition({-0.6f, 2.6f, -3});  // in front of the sky
    auto& spark = puff.Add<ParticleSystem>();
    // Emission is stopped, so that the single particle emitted below is the one in the picture.
    // With no start speed it stays where it was placed.
    spark.Stop(false, true);
    spark.m_startSpeed = {0, 0};
    spark.m_startSize = {0.6f, 0.6f};
    spark.m_startColor = Color{1, 1, 0, 1};
    spark.Emit(1);
    ImageData image = Draw();
    m_gl->SavePng(::testing::TempDir() + "fog_and_effects.png");

    // Just in front of the wall's near face, which stands at 79.5.
    Rgb far = At(image, ScreenOf({6, 8, 79.4f}));
    EXPECT_GT(far.r, 240);
    EXPECT_LT(far.g, 15);
    EXPECT_GT(far.b, 240);
    Rgb near = At(image, ScreenOf({-0.6f, 1.4f, -0.5f}));
    EXPECT_GT(near.r, 150) << "the ball stands nearer than the fog starts";
    EXPECT_LT(near.b, 150);
    // The particle is 0.6 wide, so 0.28 from its middle is just inside the edge at 0.3. Yellow has
    // no blue, so blue at the rim is the background showing through.
    Rgb centre = At(image, ScreenOf(puff.Position())), rim = At(image, ScreenOf(puff.Position() + Vec3(0.28f, 0, 0)));
    EXPECT_GT(centre.r, 230);
    EXPECT_GT(centre.g, 230);
    EXPECT_LT(centre.b, 60) << "the particle is drawn, solid in its middle";
    EXPECT_GT(rim.b, centre.b + 60) << "and soft at its edge";
}

// A batch of more triangles than the CPU rasteriser is handed at once goes over in parts: every instance is
// drawn once, where it stands.
TEST_F(GlRendering, DrawsEveryInstanceOfABatchLargerThanTheRasteriserTakesAtOnce) {
    MeshRef bead = MakeMesh(Mesh::Sphere(0.06f, 32, 32));  // some 2 000 triangles, so 192 make many parts
    MaterialRef magenta = MakeMaterial(Color::Hex(0xff20ff));
    // Twelve rows of sixteen make 192 beads. The spacing of 0.15 by 0.2 is more than a bead's
    // width of 0.12, so none covers another, and at z = -2 they stand in front of the ball.
    std::vector<Vec3> places;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 16; ++column)
            places.push_back({-1.125f + float(column) * 0.15f, 0.3f + float(row) * 0.2f, -2});
    for (Vec3 at : places) {
        Object& o = Object::Create("bead");
        o.SetPosition(at);
        o.Add<MeshRenderer>().Set(bead, magenta);
    }
    ImageData image = Draw();
    m_gl->SavePng(::testing::TempDir() + "many_instances.png");
    int missing = 0;
    for (Vec3 at : places) {
        Rgb c = At(image, ScreenOf(at));
        // Magenta has red and blue far above green; a point where either comes within 60 of green
        // shows no bead. Counting gives one message in place of up to 192.
        missing += c.r < c.g + 60 || c.b < c.g + 60;
    }
    EXPECT_EQ(missing, 0) << "of " << places.size() << " beads";
}

// Leaving out what solid things in front hide changes no pixel: a heap of balls, most of them covered, drawn
// with and without their inner balls.
TEST_F(GlRendering, LeavingOutHiddenThingsChangesNoPixel) {
    RenderSettings::Current().pipeline = RenderPipeline::Low;
    // The fixture's ball would stand in the heap and cover part of it.
    m_ball->SetEnabled(false);
    MeshRef ball = MakeMesh(Mesh::Sphere(0.5f, 24, 12));
    MaterialRef foam = MakeMaterial(Color::Hex(0xfff7ec), 0.9f);
    std::vector<MeshRenderer*> heap;
    // Six columns, five rows and ten layers. Ball 299 is column 5, row 4, layer 9, at about (1.15,
    // 2.2, 6.4). The steps of 0.45 across are less than the radius of 0.5, so neighbours overlap
    // and leave few gaps.
    for (int i = 0; i < 300; ++i) {
        Object& o = Object::Create("puff");
        o.SetPosition({float(i % 6) * 0.45f - 1.1f, 0.4f + float((i / 6) % 5) * 0.45f, 1 + float(i / 30) * 0.6f});
        auto& r = o.Add<MeshRenderer>();
        r.Set(ball, foam);
        heap.push_back(&r);
    }
    // Behind it, a row whose ends peek out past its sides.
    for (int i = 0; i < 24; ++i) {
        Object& o = Object::Create("behind");
        // The row runs from -3 to 2.75, while the heap's centres run from -1.1 to 1.15.
        o.SetPosition({float(i) * 0.25f - 3, 1.3f, 9});
        auto& r = o.Add<MeshRenderer>();
        r.Set(ball, foam);
        heap.push_back(&r);
    }
    // The reference picture, drawn before these balls are given an occluder radius. The radius set
    // next is 0.48 and not 0.5: flat faces dip to about 0.49, and an occluder larger than what is
    // drawn would hide things that can be seen past its edge.
    ImageData all = Draw();
    // Faces of 24 x 12 segments stand within 2 % of the radius.
    for (MeshRenderer* r : heap) r->m_occluderRadius = 0.48f;
    ImageData fewer = Draw();
    // Without this check the test would also pass if nothing had been left out.
    EXPECT_GT(m_system->LastHidden(), 100);
    // The loop below indexes both buffers by the size of the first.
    ASSERT_EQ(all.rgba.size(), fewer.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < all.rgba.size(); ++i) differing += all.rgba[i] != fewer.rgba[i];
    EXPECT_EQ(differing, 0u);
}

TEST_F(GlRendering, ClearsToTheCameraColourWhenAsked) {
    Camera& cam = *Camera::Main();
    cam.m_clear = Camera::Clear::Color;
    cam.m_backgroundColor = Color{0, 0, 1, 1};
    // Near the top of the picture, where the sky would otherwise be drawn.
    Rgb corner = At(Draw(), {2, kHeight - 2.f, 0});
    EXPECT_EQ(corner.b, 255);
    EXPECT_EQ(corner.r, 0);
}

// Uses no fixture, since the fixture would make a context and the constructor could then succeed.
TEST(GlBackendStart, SaysSoInOneLineWithoutOpenGlEs3) {
    try {
        desktop::GlBackend backend;  // no context is current on this thread
        FAIL() << "made a backend without a context";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("OpenGL ES 3 is not available"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos);
    }
}

}  // namespace

namespace {

// The window keeps the game's proportions: the picture fills the middle, the bars stay black, and a shot
// holds only the game's rectangle.
class GlLetterbox : public test::EngineFixture {
protected:
    void TearDown() override {
        // The same order as in the fixture above: the engine lets go of the backend while the
        // context still exists.
        test::EngineFixture::TearDown();
        m_gl.reset();
    }
    // Made with the fixture object, so the 300 by 200 window exists before SetUp runs.
    std::unique_ptr<desktop::OffscreenGl> m_gl = std::make_unique<desktop::OffscreenGl>(300, 200);
};

TEST_F(GlLetterbox, DrawsTheGameInItsRectangle) {
    Input::HostScreen({100, 200}, 160, {0, 0, 100, 200});
    auto backend = m_gl->CreateBackend();
    // The game's 100 by 200 picture starts at x = 100, which leaves a bar of 100 pixels on either
    // side.
    backend->SetTarget(m_gl->Framebuffer(), {300, 200}, {100, 0, 100, 200});
    // Kept because ownership moves to the render system on the next line; it can be used as long
    // as the engine keeps that system.
    desktop::GlBackend* raw = backend.get();
    Engine::Get().AddSystem<RenderSystem>(std::move(backend)).SetDrawEveryFrame(false);
    auto& camera = Object::Create("camera").Add<Camera>();
    camera.m_clear = Camera::Clear::Color;
    camera.m_backgroundColor = Color{0, 1, 0, 1};
    // Both pipelines must keep to the rectangle.
    for (RenderPipeline pipeline : {RenderPipeline::High, RenderPipeline::Low}) {
        RenderSettings::Current().pipeline = pipeline;
        m_gl->DrawFrame();
        // The first picture is the whole window with its bars, the second the backend's own shot
        // of the game's rectangle.
        ImageData whole = m_gl->ReadPixels(), shot;
        ASSERT_TRUE(raw->ReadPixels(shot));
        EXPECT_EQ(shot.width, 100);
        EXPECT_EQ(shot.height, 200);
        EXPECT_EQ(shot.rgba[1], 255);
        // Green byte of row 100 in rows of 300 pixels: x = 150 is byte (30000 + 150) * 4 + 1 =
        // 120601. The three samples fall in the left bar, the game and the right bar.
        auto green = [&](int x) { return whole.rgba[(size_t(100) * 300 + size_t(x)) * 4 + 1]; };
        EXPECT_EQ(green(50), 0);
        EXPECT_EQ(green(150), 255);
        EXPECT_EQ(green(250), 0);
    }
}

}  // namespace
