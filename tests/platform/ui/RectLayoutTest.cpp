/*
 * Checks where RectTransforms, canvas scaling, layout groups and size fitters put things, measured
 * in screen pixels with the origin at the bottom left. The tests share one pattern: set the
 * screen, build objects under a canvas, change fields, call UiSystem's Refresh, then compare
 * ScreenRect with numbers worked out by hand. Rectangles read before a Refresh would not reflect
 * the fields just written. Canvas scale, size and safe area are the exception and are read
 * directly, without a Refresh.
 */
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace {

using namespace eng;

class RectLayout : public test::UiFixture {};

Rect Screen(Object& o) { return o.Get<RectTransform>()->ScreenRect(); }

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(RectLayout, ScalerFitsTheReferenceAtNineBySixteenAndTwentyOne) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // 9:16 matches the reference in proportion; at 9:21 matching the width keeps the scale, matching the
    // height shrinks it, and halfway blends the two logarithmically.
    for (auto [screen, match, scale] :
         {Case{{540, 960}, 0.5f, 1}, Case{{1080, 1920}, 0.5f, 2}, Case{{540, 1260}, 0, 1},
          Case{{540, 1260}, 1, 1260.0f / 960.0f}, Case{{540, 1260}, 0.5f, std::sqrt(1260.0f / 960.0f)}}) {
        SetScreen(screen);
        Object& o = MakeCanvas("c");
        Canvas& c = *o.Get<Canvas>();
        // With a 540 × 960 reference, a 540 × 1260 screen has a width ratio of 1 and a height
        // ratio of 1.3125. Match 0 takes the first, match 1 the second, and 0.5 their geometric
        // mean, about 1.146.
        c.m_matchWidthOrHeight = match;
        EXPECT_NEAR(c.Scale(), scale, 1e-4f) << screen.y << " match " << match;
        EXPECT_NEAR(c.Size().x, screen.x / scale, 1e-2f);
        // Destroyed at once so that the next case starts without this canvas.
        Object::DestroyImmediate(o);
    }
}

TEST_F(RectLayout, AnchorsAndPivotsPlaceCornersAndStretches) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, size, position;
        Rect at916, at921;  // screen pixels at 540x960 and 1080x2520, match width
    };
    // Positions run from the anchor to the pivot, and size is added to the span between the
    // anchors. The corner box has its pivot at (530, 950), so its lower left is (430, 900). The
    // bottom bar spans the full 540 and adds -40, giving a width of 500 that starts at 20. On the
    // taller screen the scale is 2, so offsets and sizes double while the anchors follow the real
    // screen edges.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}, {440, 1210, 200, 100}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {430, 900, 100, 50}, {860, 2400, 200, 100}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {-40, 80}, {0, 0}, {20, 0, 500, 80}, {40, 0, 1000, 160}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}, {0, 0, 1080, 2520}},
        {"pivot low left",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {0, 0},
         {270, 480, 100, 50},
         {540, 1260, 200, 100}},
    };
    for (const Case& c : cases) {
        for (int tall = 0; tall < 2; ++tall) {
            SetScreen(tall ? Vec2(1080, 2520) : Vec2(540, 960));
            Object& canvas = MakeCanvas("canvas");
            canvas.Get<Canvas>()->m_matchWidthOrHeight = 0;
            Object& box = MakeBox(canvas, "box", c.size, c.position);
            auto& rt = *box.Get<RectTransform>();
            // MakeBox has anchored the box at the parent's centre; these three writes replace
            // anchors and pivot but keep the size and position it was given.
            rt.m_anchorMin = c.anchorMin;
            rt.m_anchorMax = c.anchorMax;
            rt.m_pivot = c.pivot;
            UiSystem::Get().Refresh();
            ExpectRect(Screen(box), tall ? c.at921 : c.at916, c.what);
            Object::DestroyImmediate(canvas);
        }
    }
}

TEST_F(RectLayout, OffsetsKeepTheOtherCorner) {
    Object& canvas = MakeCanvas("canvas");
    Object& box = MakeBox(canvas, "box", {0, 0});
    auto& rt = *box.Get<RectTransform>();
    rt.Stretch();
    // Each offset moves one corner and must leave the opposite one alone: the bottom rises by 40,
    // the top drops by 60, and 960 - 100 = 860 remains.
    rt.SetOffsetMin({0, 40});
    rt.SetOffsetMax({0, -60});
    UiSystem::Get().Refresh();
    ExpectRect(Screen(box), {0, 40, 540, 860}, "safe-area style offsets");
}

TEST_F(RectLayout, SafeAreaInCanvasUnits) {
    SetScreen({1080, 2520}, {0, 60, 1080, 2360});
    Object& canvas = MakeCanvas("canvas");
    canvas.Get<Canvas>()->m_matchWidthOrHeight = 0;
    Rect safe = canvas.Get<Canvas>()->SafeArea();
    ExpectRect(safe, {0, 30, 540, 1180}, "half the pixels at scale 2");
}

TEST_F(RectLayout, GroupsPlaceChildrenInOrder) {
    Object& canvas = MakeCanvas("canvas");
    Object& column = MakeBox(canvas, "column", {200, 400});
    auto& v = column.Add<VerticalLayoutGroup>();
    v.m_spacing = 10;
    v.m_padding.top = 20;
    v.m_childAlignment = TextAlign::UpperCenter;
    Object& a = MakeBox(column, "a", {100, 50});
    Object& b = MakeBox(column, "b", {50, 30});
    Object& grid = MakeBox(canvas, "grid", {220, 220}, {0, -300});
    auto& g = grid.Add<GridLayoutGroup>();
    g.m_cellSize = {100, 100};
    g.m_spacing = {20, 20};
    Object* cells[3];
    // The 1 × 1 size is deliberately unlike the cell size, so the expected 100 × 100 can only come
    // from the grid.
    for (auto& cell : cells) cell = &MakeBox(grid, "cell", {1, 1});
    UiSystem::Get().Refresh();
    // Column top at 480 + 200 = 680, less 20 of padding.
    ExpectRect(Screen(a), {220, 610, 100, 50}, "first row");
    // The first row ends at y = 610; less 10 of spacing and 30 of height, that gives 570. Centred
    // on x = 270, a width of 50 starts at 245.
    ExpectRect(Screen(b), {245, 570, 50, 30}, "second row, centred");
    // The grid's box has its left edge at 160 and its top at 180 + 110 = 290. Two cells and one
    // gap fill its 220 units exactly, so the third cell wraps to y = 290 - 100 - 20 - 100 = 70.
    ExpectRect(Screen(*cells[0]), {160, 190, 100, 100}, "grid top left");
    ExpectRect(Screen(*cells[1]), {280, 190, 100, 100}, "grid top right");
    ExpectRect(Screen(*cells[2]), {160, 70, 100, 100}, "grid second row");
}

TEST_F(RectLayout, FittersGrowWithTheirContent) {
    Object& canvas = MakeCanvas("canvas");
    Object& label = Object::Create("label", &canvas);
    label.Add<RectTransform>().Place({0.5f, 0.5f}, {200, 10});
    Text& text = label.Add<Text>();
    text.m_text = "a few words that wrap onto lines";
    auto& fitter = label.Add<ContentSizeFitter>();
    UiSystem::Get().Refresh();
    Rect wrapped = Screen(label);
    // Until m_fitWidth is set, the fitter changes the height alone, and the fixed width is what
    // makes the text wrap.
    EXPECT_EQ(wrapped.width, 200);
    EXPECT_GT(wrapped.height, text.m_fontSize * 2) << "grown down to hold every line";

    fitter.m_fitWidth = true;
    UiSystem::Get().Refresh();
    Rect wide = Screen(label);
    EXPECT_GT(wide.width, 200);
    EXPECT_LT(wide.height, text.m_fontSize * 2) << "one line";

    // A column that fits its children.
    Object& column = MakeBox(canvas, "column", {100, 10});
    column.Add<VerticalLayoutGroup>().m_spacing = 5;
    column.Add<ContentSizeFitter>();
    MakeBox(column, "a", {50, 40});
    MakeBox(column, "b", {50, 60});
    UiSystem::Get().Refresh();
    // 40 + 60 for the children plus one gap of 5; spacing counts between children, not after the
    // last.
    EXPECT_EQ(Screen(column).height, 105);
}

}  // namespace
