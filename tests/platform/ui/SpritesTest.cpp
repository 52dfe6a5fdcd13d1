/*
 * Samples the pixels of generated sprites at chosen points to check shape, corner size, blur and
 * gradient direction. Texture coordinates have their origin at the top left, so v = 0 is the top
 * row.
 */
#include "platform/ui/Sprites.h"
#include "platform/ui/TexturePixels.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace eng;

class ProceduralSprites : public test::UiFixture {};

TEST_F(ProceduralSprites, ShapesAreOpaqueInsideAndClearOutside) {
    struct Case {
        const char* what;
        Sprite sprite;
        Vec2 inside, outside;
    };
    // The ring is the reverse of the circle at its centre: the hole there must be clear, while a
    // point 0.08 below the top edge lies inside the band.
    for (const auto& [what, sprite, inside, outside] :
         {Case{"circle", Sprites::Circle(), {0.5f, 0.5f}, {0.02f, 0.02f}},
          Case{"ring", Sprites::Ring(0.3f), {0.5f, 0.08f}, {0.5f, 0.5f}},
          Case{"panel corner", Sprites::RoundedRect(20), {0.5f, 0.5f}, {0.01f, 0.01f}}}) {
        EXPECT_EQ(test::Alpha(sprite.texture, inside), 255) << what;
        EXPECT_EQ(test::Alpha(sprite.texture, outside), 0) << what;
    }
    // Equal texture ids show that a repeated call reuses the first texture.
    EXPECT_EQ(Sprites::Circle().texture, Sprites::Circle().texture) << "made once";
}

TEST_F(ProceduralSprites, PanelCornersKeepTheirRadiusInUnits) {
    for (float radius : {10.0f, 40.0f}) {
        Sprite s = Sprites::RoundedRect(radius);
        // The sliced border in units, which holds the whole corner.
        EXPECT_NEAR(s.border.x / s.pixelsPerUnit, radius, radius * 0.05f) << radius;
    }
    Sprite soft = Sprites::RoundedRect(20, 10);
    // Sampled half way along the top edge, away from the rounded corners, so only the blur affects
    // the alpha.
    int edge = test::Alpha(soft.texture, {0.5f, 0.0f});
    // Half way through the blur: 5 units in from the top edge.
    int mid = test::Alpha(soft.texture, {0.5f, 5 * soft.pixelsPerUnit / Textures::Size(soft.texture).y});
    EXPECT_LT(edge, 10);
    EXPECT_GT(mid, 20);
    EXPECT_LT(mid, 235) << "the blur fades in from the edge";
}

TEST_F(ProceduralSprites, GradientRunsBottomToTop) {
    Sprite g = Sprites::Gradient(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    const ImageData& im = *Textures::Image(g.texture);
    // The gradient takes the bottom colour first, whereas image rows are stored from the top, so
    // row 0 holds the second colour. Pixel expects four bytes a pixel; index 2 is blue and 0 is
    // red.
    EXPECT_EQ(test::Pixel(g.texture, 0, 0)[2], 255) << "top row blue";
    EXPECT_EQ(test::Pixel(g.texture, 0, im.height - 1)[0], 255) << "bottom row red";
}

}  // namespace
