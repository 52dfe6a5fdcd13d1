/*
 * Builds one 3D scene and one UI screen from engine objects, draws them off screen through OpenGL
 * and checks the pixels read back. Setup creates the GL target, gives its backend to a render
 * system, then fills the world and the canvas once. The test draws that same content under the
 * High and the Low pipeline, and samples only the button and the title. Its sample points are
 * fixed pixels of a 540 by 960 picture, so picture size, layout and checks have to change
 * together.
 */
#include "desktop/gl/OffscreenGl.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

using namespace eng;

// A race-like scene with every kind of thing the drawing knows, under a title and a button: the picture that
// shows the drawing works as a whole.
class Showcase : public test::UiFixture {
protected:
    void SetUp() override {
        test::UiFixture::SetUp();
        m_gl = std::make_unique<desktop::OffscreenGl>(540, 960);
        m_system = &Engine::Get().AddSystem<RenderSystem>(m_gl->CreateBackend());
        // With drawing on every frame turned off, the test asks for its pictures itself through
        // DrawFrame.
        m_system->SetDrawEveryFrame(false);
        BuildScene();
        BuildScreen();
    }
    // The base fixture is torn down while the GL object that supplied the backend still exists;
    // resetting m_gl first would reverse that order.
    void TearDown() override {
        test::UiFixture::TearDown();
        m_gl.reset();
    }

    // Returns the renderer so that a caller can go on from it: to the colour of this one part, or
    // through Owner() to the object's scale and further components.
    MeshRenderer& Place(const MeshRef& mesh, const MaterialRef& material, Vec3 at, Vec3 euler = {}) {
        Object& o = Object::Create("part");
        o.SetPosition(at);
        o.SetEuler(euler);
        auto& r = o.Add<MeshRenderer>();
        r.Set(mesh, material);
        return r;
    }

    void BuildScene() {
        RenderSettings& s = RenderSettings::Current();
        // The fog takes the sky's horizon colour, so distant parts fade towards the sky instead of
        // a colour of their own.
        s.fog = {true, s.sky.horizon, 25, 90};

        Object& cam = Object::Create("camera");
        cam.SetTag("MainCamera");
        cam.SetPosition({11, 6, -6});
        cam.LookAt({0, 1.5f, 5});
        cam.Add<Camera>().m_fieldOfView = 50;
        Object& sun = Object::Create("sun");
        sun.SetEuler({50, 60, 0});  // shadows fall towards the camera's side
        sun.Add<Light>();

        auto track = MakeMaterial(Color::Hex(0xffd166), 0.25f);
        auto wall = MakeMaterial(Color::Hex(0xef476f), 0.3f);
        auto foam = MakeMaterial(Material{.color = Color::Hex(0xf6fbff), .gloss = 0.85f, .rim = 0.35f});
        auto water = MakeMaterial(Material{.color = Color::Hex(0x1f8fc4),
                                           .gloss = 0.9f,
                                           .rim = 0,
                                           .shading = Shading::Water,
                                           .secondaryColor = Color::Hex(0x7fd8f0)});
        Place(MakeMesh(Mesh::Plane({200, 200}, 40)), water, {0, -0.6f, 40});
        Place(MakeMesh(Mesh::RoundedBox({3, 1, 30}, 0.2f)), track, {0, -0.5f, 10});
        Place(MakeMesh(Mesh::RoundedBox({3, 3, 0.8f}, 0.2f)), wall, {0, 1.5f, 9});
        // The grey goes on this renderer, not on the material, because the long track shares that
        // material and has to stay yellow.
        Place(MakeMesh(Mesh::RoundedBox({2.6f, 0.4f, 6}, 0.15f)), track, {-3.5f, -0.2f, 12}).m_color =
            Color::Hex(0xcfd8dc);

        // Foam piled against the wall.
        MeshRef ball = MakeMesh(Mesh::Sphere(0.5f, 12, 8));
        // Each ball turns about 2.4 radians further round than the last, while height repeats
        // every 8 balls and depth every 5. As 8 and 5 share no factor, no two of the 40 balls get
        // the same pair. Ball 13, for example, has 13 % 8 = 5 and 13 % 5 = 3, so it sits at height
        // 1.8 and depth 7.45. The sine keeps the scale between 0.45 and 0.95.
        for (int i = 0; i < 40; ++i) {
            float a = float(i) * 2.39996f;
            Vec3 at(std::cos(a) * 0.9f, 0.2f + float(i % 8) * 0.32f, 8.2f - float(i % 5) * 0.25f);
            Place(ball, foam, at).Owner().SetLocalScale(Vec3(0.7f + 0.25f * std::sin(float(i))));
        }

        // The runner: a capsule body with a head, grounded by its shadow.
        Mesh body = Mesh::Capsule(0.35f, 1.4f, 12, 3);
        // The head is merged into the body's mesh, one unit above its centre, so the runner stays
        // a single object with one renderer.
        body.Append(Mesh::Sphere(0.3f, 12), glm::translate(Mat4(1), Vec3(0, 1.0f, 0)), Color::Hex(0xffe0bd));
        Object& runner =
            Place(MakeMesh(std::move(body)), MakeMaterial(Color::Hex(0x118ab2), 0.4f), {0, 0.7f, 5}).Owner();
        // The body's centre is at height 0.7, so this offset puts the shadow at 0.1, by the feet.
        runner.Add<BlobShadow>().m_offset = {0, -0.6f, 0};

        // The aiming arc from the runner's gun to the foam.
        auto& arc = Object::Create("arc").Add<LineRenderer>();
        arc.m_startWidth = 0.25f;
        arc.m_endWidth = 0.12f;
        arc.m_color = Gradient(Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.2f});
        arc.m_texture = RenderFrame::kSoftLine;
        std::vector<Vec3> points;
        // Both ends are included, which gives 21 points. The curve starts at height 1.2 and depth
        // 5.2, passes 2.0 and 6.6 at t = 0.5, and ends at 2.2 and 8.0, close to the spray.
        for (int i = 0; i <= 20; ++i) {
            float t = float(i) / 20;
            points.push_back({0.4f, 1.2f + 2.2f * t - 1.2f * t * t, 5.2f + 2.8f * t});
        }
        arc.SetPositions(points);

        Object& spray = Object::Create("spray");
        spray.SetPosition({0.3f, 2.1f, 7.8f});
        spray.SetEuler({-40, 0, 0});
        auto& drops = spray.Add<ParticleSystem>();
        drops.m_startColor = Color::Hex(0xffffff);
        drops.m_startSize = {0.08f, 0.18f};
        drops.m_startSpeed = {2, 4};
        drops.m_gravityModifier = 1;
        drops.m_rateOverTime = 120;
        // Runs the spray ahead by 0.4 s, about 48 drops at 120 a second, since the test runs just
        // one frame before its first picture. The settings above have to be in place by then.
        drops.Simulate(0.4f);

        Object& sign = Object::Create("sign");
        sign.SetPosition({0, 3.6f, 9});
        sign.SetEuler({0, -60, 0});
        auto& label = sign.Add<TextMesh>();
        label.m_text = "x1.50";
        label.m_size = 1.2f;
        label.m_outlineWidth = 0.08f;
        label.m_faceCamera = true;
    }

    void BuildScreen() {
        Object& canvas = MakeCanvas("screen");
        Object& title = Object::Create("title", &canvas);
        // The title hangs from the middle of the top edge. The test looks for its letters in rows
        // 140 to 229, so moving it means moving that scan.
        title.Add<RectTransform>().Place({0.5f, 1}, {500, 120}, {0, -120});
        auto& text = title.Add<Text>();
        text.SetText("PELLOMAR");
        text.m_fontSize = 86;
        text.m_outlineWidth = 5;
        Button& play = MakeButton(canvas, "StartRace", {320, 110}, {0, -300});
        auto& face = *play.Owner().Get<Image>();
        face.m_color = Color::Hex(0x06d6a0);
        face.m_cornerRadius = 40;
        Object& label = Object::Create("label", &play.Owner());
        label.Add<RectTransform>().Place({0.5f, 0.5f}, {300, 100});
        label.Add<Text>().SetText("PLAY");
        label.Get<Text>()->m_fontSize = 60;
    }

    struct Rgb {
        int r, g, b;
    };
    // Rows count from the top and pixels take four bytes, of which alpha is dropped. In a picture
    // 540 wide, (140, 780) starts at byte (780 * 540 + 140) * 4 = 1685360. The caller keeps x and
    // y inside the picture.
    static Rgb At(const ImageData& image, int x, int yFromTop) {
        const uint8_t* p = &image.rgba[(size_t(yFromTop) * size_t(image.width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<desktop::OffscreenGl> m_gl;
    RenderSystem* m_system = nullptr;
};

TEST_F(Showcase, DrawsALitSceneUnderTextAndAButton) {
    for (RenderPipeline pipeline : {RenderPipeline::High, RenderPipeline::Low}) {
        RenderSettings::Current().pipeline = pipeline;
        Frame();
        m_gl->DrawFrame();
        std::string name = pipeline == RenderPipeline::High ? "showcase_high.png" : "showcase_low.png";
        // Saved before the colour checks, so a picture that fails them can still be looked at.
        ASSERT_TRUE(m_gl->SavePng(::testing::TempDir() + name));
        ImageData image = m_gl->ReadPixels();
        Rgb button = At(image, 270 - 130, 780);  // inside the button, left of its label
        // The button's face is 0x06d6a0, that is red 6, green 214 and blue 160, so both limits
        // leave room for small differences.
        EXPECT_LT(button.r, 60);
        EXPECT_GT(button.g, 160);
        // The title's white letters over their dark outline.
        int white = 0, dark = 0;
        // Every third row and every column make 30 * 420 = 12600 samples, so each count needs
        // about 4% of them.
        for (int y = 140; y < 230; y += 3)
            for (int x = 60; x < 480; ++x) {
                Rgb p = At(image, x, y);
                white += p.r > 230 && p.g > 230 && p.b > 230;
                dark += p.r + p.g + p.b < 120;
            }
        EXPECT_GT(white, 500);
        EXPECT_GT(dark, 500);
    }
}

}  // namespace
