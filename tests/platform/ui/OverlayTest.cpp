/*
 * Runs one frame with two canvases and reads back the overlay draw list that the render system was
 * handed, checking draw order, group alpha and pixel position. The canvas with the higher order is
 * created first, so creation order alone would give the wrong result.
 */
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace eng;

class Overlay : public test::UiFixture {};

TEST_F(Overlay, CanvasesDrawInSortingOrderOverTheFrame) {
    Engine::Get().AddSystem<RenderSystem>();
    Object& high = MakeCanvas("high", 3);
    Object& low = MakeCanvas("low", 1);
    MakeBox(high, "top", {10, 10}).Get<Image>()->m_color = Color{1, 0, 0, 1};
    MakeBox(low, "bottom", {10, 10}).Get<Image>()->m_color = Color{0, 0, 1, 1};
    Object& faded = MakeBox(low, "faded", {10, 10});
    faded.Add<CanvasGroup>().m_alpha = 0.5f;
    Frame();
    const DrawList2D* list = RenderSystem::Get()->LastFrame().overlay;
    ASSERT_NE(list, nullptr);
    // Three boxes of four vertices each: indices 0, 4 and 8 start a box.
    ASSERT_EQ(list->vertices.size(), 12u);
    EXPECT_EQ(list->vertices[0].color, (Color{0, 0, 1, 1})) << "the lower canvas first";
    EXPECT_EQ(list->vertices[4].color.a, 0.5f) << "a group's alpha";
    EXPECT_EQ(list->vertices[8].color, (Color{1, 0, 0, 1}));
    // The screen centre (270, 480) less half of the 10 unit box, at scale 1.
    EXPECT_EQ(list->vertices[0].position, Vec2(265, 475));
}

}  // namespace
