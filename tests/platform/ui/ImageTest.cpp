/*
 * Has an Image write its quads into a UiMesh and checks the resulting geometry without rendering
 * anything. Each test sets fields on a new Image and calls Fill, which populates an empty mesh
 * from the fields as they stand at that moment. The results are judged by opacity-weighted area,
 * by horizontal extent, or by the position and texture coordinate of single corners. The default
 * rectangle is 100 units square around the origin, so an area of 10000 means full cover.
 */
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace eng;

class ImageMesh : public test::UiFixture {};

// The covered area of a mesh, weighted by opacity so a fading edge counts by how much it shows.
float Area(const UiMesh& mesh) {
    auto tri = [](const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        Vec2 p = a.position, q = b.position, r = c.position;
        // The absolute value makes the winding order irrelevant to the sum.
        float area = 0.5f * std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
        // Alpha runs linearly across a triangle, so area times the mean corner alpha is the exact
        // total: corners at 1, 1 and 0 count for two thirds.
        return area * (a.color.a + b.color.a + c.color.a) / 3;
    };
    float area = 0;
    for (auto& q : mesh.Quads())
        area += tri(q.corners[0], q.corners[1], q.corners[2]) + tri(q.corners[0], q.corners[2], q.corners[3]);
    return area;
}

UiMesh Fill(Image& image, Rect rect = {-50, -50, 100, 100}) {
    UiMesh mesh;
    image.Populate(mesh, {rect, 1});
    return mesh;
}

TEST_F(ImageMesh, FilledAreasFollowTheAmount) {
    Object& o = Object::Create("image");
    Image& image = o.Add<Image>();
    image.m_type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        float area;
    };
    // The radial areas follow from a half side of 50. An amount of 0.125 is 45 degrees, a triangle
    // of 50 × 50 / 2 = 1250; 0.6 is 216 degrees, half the square plus 1250 × tan 36° = 5908.2. NaN
    // must draw nothing, just as 0 does.
    for (auto [method, origin, amount, area] :
         {Case{Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.3f, 3000},
          Case{Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.5f, 5000},
          Case{Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.125f, 1250},
          Case{Image::FillMethod::Radial360, Image::FillOrigin::Bottom, 0.6f, 5908.2f},
          Case{Image::FillMethod::Radial360, Image::FillOrigin::Left, 1, 10000},
          Case{Image::FillMethod::Radial360, Image::FillOrigin::Right, 0, 0},
          Case{Image::FillMethod::Radial360, Image::FillOrigin::Right, NAN, 0}}) {
        image.m_fillMethod = method;
        image.m_fillOrigin = origin;
        image.m_fillAmount = amount;
        // By angle, not by area: past the first corner the swept share of a square grows unevenly.
        EXPECT_NEAR(Area(Fill(image)), area, 1) << int(method) << " " << amount;
    }
}

TEST_F(ImageMesh, RadialFillTurnsTheRightWay) {
    Object& o = Object::Create("image");
    Image& image = o.Add<Image>();
    image.m_type = Image::Type::Filled;
    image.m_fillMethod = Image::FillMethod::Radial360;
    image.m_fillOrigin = Image::FillOrigin::Top;
    image.m_fillAmount = 0.25f;
    auto extent = [&] {
        float lo = 1e9f, hi = -1e9f;
        UiMesh mesh = Fill(image);
        for (auto& q : mesh.Quads())
            for (auto& v : q.corners) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        return std::pair(lo, hi);
    };
    image.m_fillClockwise = true;
    EXPECT_GE(extent().first, -0.01f) << "clockwise from the top fills the right";
    image.m_fillClockwise = false;
    EXPECT_LE(extent().second, 0.01f);
}

TEST_F(ImageMesh, HorizontalFillShowsTheMatchingTexturePart) {
    Object& o = Object::Create("image");
    Image& image = o.Add<Image>();
    image.m_type = Image::Type::Filled;
    image.m_fillOrigin = Image::FillOrigin::Right;
    image.m_fillAmount = 0.25f;
    UiMesh mesh = Fill(image);
    ASSERT_EQ(mesh.Quads().size(), 1u);
    // The quarter kept at the right starts at -50 + 0.75 × 100 = 25. Its u must start at 0.75 as
    // well, or the whole texture would be squeezed into the strip.
    EXPECT_NEAR(mesh.Quads()[0].corners[0].position.x, 25, 1e-4f);
    EXPECT_NEAR(mesh.Quads()[0].corners[0].uv.x, 0.75f, 1e-4f);
}

TEST_F(ImageMesh, RoundedCornersCutTheCornersOnly) {
    Object& o = Object::Create("image");
    Image& image = o.Add<Image>();
    image.m_cornerRadius = 20;
    UiMesh mesh = Fill(image);
    // A square less four corners of r² (1 − π/4).
    float expected = 10000 - 4 * 400 * (1 - 3.14159265f / 4);
    // The expected area is about 9656.6; the tolerance leaves room for arcs built from straight
    // edges and for the soft fringe.
    EXPECT_NEAR(Area(mesh), expected, 20);
    for (auto& q : mesh.Quads())
        for (auto& v : q.corners) {
            // Folding the four quadrants into one lets a single arc centre at (30, 30), the half
            // side less the radius, serve every corner.
            Vec2 a = glm::abs(v.position);
            // Past the start of a corner's arc, a vertex lies on the arc (within the fringe).
            if (a.x > 30 && a.y > 30) EXPECT_LE(glm::length(a - Vec2(30)), 20.6f);
            EXPECT_LE(std::max(a.x, a.y), 50.6f);
        }
    image.m_cornerRadius = 500;
    EXPECT_NEAR(Area(Fill(image)), 3.14159265f * 2500, 30) << "clamped to a circle";
}

TEST_F(ImageMesh, PreserveAspectAndSlices) {
    Object& o = Object::Create("image");
    Image& image = o.Add<Image>();
    image.m_sprite.size = {200, 100};
    image.m_preserveAspect = true;
    // A 2:1 sprite in a 100 unit square shrinks to 100 × 50.
    EXPECT_NEAR(Area(Fill(image)), 5000, 1);
    image.m_preserveAspect = false;
    image.m_type = Image::Type::Sliced;
    image.m_sprite.border = {20, 20, 20, 20};
    UiMesh sliced = Fill(image, {0, 0, 300, 60});
    EXPECT_EQ(sliced.Quads().size(), 9u);
    EXPECT_NEAR(Area(sliced), 300 * 60, 1);
    // The bottom-left slice keeps its border size and shows the sprite's bottom-left corner.
    auto& corner = sliced.Quads()[0].corners;
    EXPECT_NEAR(corner[2].position.x, 20, 1e-4f);
    // Corner 0 is the bottom left and v grows downwards, so the sprite's lower edge has v = 1.
    // Corner 2 is diagonally opposite, 20 of the sprite's 200 pixels across, hence u = 0.1.
    EXPECT_NEAR(corner[0].uv.y, 1, 1e-4f);
    EXPECT_NEAR(corner[2].uv.x, 0.1f, 1e-4f);
}

}  // namespace
