/*
 * Builds a sign and a camera, has the render system gather a frame twice, and checks the text's
 * quads in the frame's effect vertices. The first pass covers placement, extent and colour without
 * an outline; the second turns the outline on and checks that its quads come ahead of the fill.
 */
#include "platform/render/TextMesh.h"

#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

class TextMeshes : public test::EngineFixture {};

TEST_F(TextMeshes, LaysGlyphsAlongTheObjectAndOutlinesThemFirst) {
    auto& system = Engine::Get().AddSystem<RenderSystem>();
    Object::Create("camera").Add<Camera>().Owner().SetPosition({0, 0, -10});
    Object& sign = Object::Create("sign");
    sign.SetPosition({2, 3, 0});
    auto& text = sign.Add<TextMesh>();
    text.m_text = "x1.5";
    text.m_size = 2;
    text.m_color = Color{1, 0, 0, 1};

    const RenderFrame& plain = system.Gather();
    // "x1.5" has four glyphs of four vertices each, so vertex 0 starts the first glyph and vertex
    // 12 the last.
    ASSERT_EQ(plain.effectVertices.size(), 16u) << "a quad a glyph";
    Vec3 lo(1e9f), hi(-1e9f);
    for (const EffectVertex& v : plain.effectVertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_EQ(v.color, text.m_color);
    }
    EXPECT_NEAR((lo.x + hi.x) / 2, 2, 0.2f) << "centred on its object";
    EXPECT_NEAR(hi.x - lo.x, text.Extent().x, 0.3f);
    EXPECT_GT(text.Extent().x, 2.f);
    EXPECT_NEAR(lo.z, 0, 1e-5f);
    EXPECT_LT(plain.effectVertices[0].position.x, plain.effectVertices[12].position.x) << "reads left to right";

    // The checks on the plain frame come before this second Gather because it is held by
    // reference, not copied.
    text.m_outlineWidth = 0.1f;
    const RenderFrame& outlined = system.Gather();
    ASSERT_EQ(outlined.effectVertices.size(), 32u);
    // The outline doubles the count: vertices 0 to 15 are outline and 16 to 31 are fill, so the
    // fill is drawn over it.
    EXPECT_EQ(outlined.effectVertices[0].color, text.m_outlineColor);
    EXPECT_EQ(outlined.effectVertices[16].color, text.m_color);
}

}  // namespace
