/*
 * Covers text from markup to glyph pixels: parsing rich text into styled runs, laying out lines in
 * a rectangle, emitting quads, and drawing glyphs into shared atlas pages. The layout tests pass
 * their rectangle straight to Layout or Populate, so no Refresh is needed and changed fields take
 * effect on the next call. The font tests call Fonts directly, where a glyph is kept per size and
 * outline and reaches its texture's new version through UploadAtlas.
 */
#include "platform/ui/Text.h"
#include "platform/ui/TexturePixels.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/RichText.h"

namespace {

using namespace eng;

TEST(RichText, ParsesTagsIntoRuns) {
    // A run ends wherever the style changes, and nested tags add up: "c" is red and still bold
    // from the outer tag. Closing both returns "d" to plain weight.
    auto runs = ParseRichText("a<b>b<color=#ff0000>c</color></b><size=20>d</size>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    ASSERT_TRUE(runs[2].color);
    EXPECT_EQ(*runs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(runs[3].size, 20.0f);
}

TEST(RichText, MalformedTagsStayAsWritten) {
    struct Case {
        const char* in;
        const char* plain;
    };
    // A tag counts only if it is complete, known and has a valid value; otherwise its characters
    // stay in the text. A rejected opening tag leaves its closing tag without a partner, so that
    // stays too. Closing tags must match the innermost open one: in "<b><size=9>x</b></size>" the
    // </b> arrives while size is open and is kept as text, then </size> closes normally. A valid
    // tag left open simply runs to the end.
    for (auto [in, plain] : {Case{"<b>open to the end", "open to the end"}, Case{"cut <b", "cut <b"}, Case{"<", "<"},
                             Case{"a</b>b", "a</b>b"}, Case{"<color=#12>x</color>", "<color=#12>x</color>"},
                             Case{"<color=#zzzzzz>x", "<color=#zzzzzz>x"}, Case{"<size=-3>x", "<size=-3>x"},
                             Case{"<size=>x", "<size=>x"}, Case{"<i>x</i>", "<i>x</i>"}, Case{"<<b>x</b>", "<x"},
                             Case{"<b><size=9>x</b></size>", "x</b>"}, Case{"1 < 2 > 0", "1 < 2 > 0"}}) {
        EXPECT_EQ(StripRichText(in), plain) << in;
    }
    // A run with an alpha channel.
    auto runs = ParseRichText("<color=#00ff0080>x");
    ASSERT_EQ(runs.size(), 1u);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(runs[0].color->a, 128.0f / 255.0f, 1e-6f);
}

class TextLayoutTest : public test::UiFixture {};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyOverlongWords) {
    Object& canvas = MakeCanvas("canvas");
    Object& o = Object::Create("label", &canvas);
    o.Add<RectTransform>().Place({0.5f, 0.5f}, {200, 400});
    Text& text = o.Add<Text>();
    text.m_fontSize = 30;
    Rect rect{-100, -200, 200, 400};

    text.m_text = "one two three four five six";
    const TextLayoutResult& wrapped = text.Layout(rect);
    // Wrapping has to keep every line within the 200 units, and the result must still fit the
    // height of 400.
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_LE(wrapped.size.x, 200.0f);
    EXPECT_TRUE(wrapped.fits);

    text.m_wrap = false;
    const TextLayoutResult& single = text.Layout(rect);
    EXPECT_EQ(single.lines, 1);
    EXPECT_GT(single.size.x, 200.0f);
    // Without wrapping the line runs past the box, and too much width alone is enough to make fits
    // false.
    EXPECT_FALSE(single.fits);

    text.m_wrap = true;
    text.m_text = "abcdefghijklmnopqrstuvwxyzabcdefghijkl";
    const TextLayoutResult& broken = text.Layout(rect);
    EXPECT_GT(broken.lines, 1) << "a word wider than the box breaks inside";
    EXPECT_LE(broken.size.x, 200.0f);

    text.m_text = "a\n\nb";
    EXPECT_EQ(text.Layout(rect).lines, 3) << "line feeds, an empty line among them";
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestThatFits) {
    Object& canvas = MakeCanvas("canvas");
    Object& o = Object::Create("label", &canvas);
    Text& text = o.Add<Text>();
    text.m_autoSize = true;
    text.m_minSize = 10;
    text.m_maxSize = 80;
    text.m_text = "Upgrade your foam tank";
    Rect rect{-150, -40, 300, 80};
    EXPECT_TRUE(text.Layout(rect).fits);
    // ShownSize reports the size picked by the latest Layout, so it is saved before automatic
    // sizing is turned off.
    float chosen = text.ShownSize();
    EXPECT_GT(chosen, 10.0f);
    EXPECT_LT(chosen, 80.0f);
    // One size up no longer fits.
    text.m_autoSize = false;
    // With m_autoSize off, m_fontSize decides. If one unit more still fitted, the search would
    // have stopped too early.
    text.m_fontSize = chosen + 1;
    EXPECT_FALSE(text.Layout(rect).fits);

    text.m_autoSize = true;
    text.m_text = "x";
    text.Layout({-150, -100, 300, 200});
    EXPECT_EQ(text.ShownSize(), 80.0f) << "short text takes the largest size";
    text.m_text = std::string(400, 'w');
    text.Layout(rect);
    // The minimum is a floor: 400 letters overflow the box even at 10, and the size still goes no
    // lower.
    EXPECT_EQ(text.ShownSize(), 10.0f) << "text that never fits takes the smallest";
}

TEST_F(TextLayoutTest, AlignmentAndOutlineQuads) {
    Object& canvas = MakeCanvas("canvas");
    Object& o = Object::Create("label", &canvas);
    Text& text = o.Add<Text>();
    text.m_text = "Hi";
    Rect rect{-200, -50, 400, 100};
    struct Case {
        TextAlign align;
        float minX, maxX;
    };
    for (auto [align, minX, maxX] : {Case{TextAlign::MiddleLeft, -200, -150}, Case{TextAlign::MiddleRight, 150, 200},
                                     Case{TextAlign::MiddleCenter, -40, 40}}) {
        text.m_alignment = align;
        UiMesh mesh;
        text.Populate(mesh, {rect, 1});
        // One quad for each letter of "Hi".
        ASSERT_EQ(mesh.Quads().size(), 2u);
        float lo = 1e9f, hi = -1e9f;
        for (auto& q : mesh.Quads())
            for (auto& v : q.corners) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        // The rectangle runs from -200 to 200. The 4 units of slack allow for glyph quads that
        // reach slightly past the aligned text.
        EXPECT_GE(lo, minX - 4) << int(align);
        EXPECT_LE(hi, maxX + 4) << int(align);
    }
    text.m_outlineWidth = 3;
    UiMesh mesh;
    text.Populate(mesh, {rect, 1});
    ASSERT_EQ(mesh.Quads().size(), 4u) << "an outline behind each letter";
    // Both outline quads come before both fills so that fills are drawn on top. Quads 0 and 2
    // therefore belong to the same letter, and an outline of 3 on either side makes the first
    // about 6 wider.
    float outlineWidth = mesh.Quads()[0].corners[1].position.x - mesh.Quads()[0].corners[0].position.x;
    float fillWidth = mesh.Quads()[2].corners[1].position.x - mesh.Quads()[2].corners[0].position.x;
    EXPECT_NEAR(outlineWidth - fillWidth, 6, 1.5f);
    EXPECT_EQ(mesh.Quads()[0].corners[0].color, text.m_outlineColor);
}

TEST_F(TextLayoutTest, IconsShapeByName) {
    Fonts::Id icons = Fonts::Find("Icons");
    ASSERT_GE(icons, 0);
    // The font turns the whole word into a single glyph, so eight letters must shape to one.
    EXPECT_EQ(Fonts::Shape(icons, "settings").size(), 1u) << "the name is one ligature";
    ExpectErrors(1);
    EXPECT_EQ(Fonts::Find("NoSuchFont"), -1);
    EXPECT_EQ(Fonts::Find("NoSuchFont"), -1) << "reported once";
    // Both lookups fail with -1, yet only the first adds an error.
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace

namespace {

using namespace eng;

class FontAtlas : public test::UiFixture {};

TEST_F(FontAtlas, OpensPagesAsSizesGrowAndUploadsChanges) {
    Fonts::Id font = Fonts::Find("Dosis");
    ASSERT_GE(font, 0);
    uint32_t w = Fonts::Shape(font, "W").at(0).glyph;
    Fonts::AtlasGlyph first = Fonts::Glyph(font, w, 40, false, 0);
    EXPECT_GT(first.size.x, 10);
    // Equal texture coordinates mean the second request found the same place in the atlas.
    EXPECT_EQ(Fonts::Glyph(font, w, 40, false, 0).uv, first.uv) << "kept, not drawn again";
    Fonts::AtlasGlyph outlined = Fonts::Glyph(font, w, 40, false, 3);
    EXPECT_NEAR(outlined.size.x - first.size.x, 6, 1.5f);
    const ImageData& page = *Textures::Image(first.texture);
    EXPECT_TRUE(page.alphaOnly);
    EXPECT_EQ(page.rgba.size(), size_t(page.width) * size_t(page.height)) << "a page keeps one byte a pixel";
    // Each new size needs its own drawing, so asking for ever larger ones fills the first page.
    // The loop ends as soon as a second page opens; the bound of 260 keeps a failure from looping
    // forever.
    for (int size = 200; size < 260 && Fonts::AtlasPages() < 2; ++size) Fonts::Glyph(font, w, size, false, 0);
    EXPECT_EQ(Fonts::AtlasPages(), 2);
    // The version is read before the upload, since the new glyphs are still waiting. The first
    // upload must raise it, and a second with nothing drawn in between must leave it alone.
    uint32_t before = Textures::Version(first.texture);
    Fonts::UploadAtlas();
    uint32_t after = Textures::Version(first.texture);
    EXPECT_GT(after, before);
    Fonts::UploadAtlas();
    EXPECT_EQ(Textures::Version(first.texture), after) << "only changed pages";
    // The glyph's pixels landed where its texture coordinates say.
    EXPECT_GT(
        test::Alpha(first.texture, {first.uv.x + first.uv.width * 0.05f, first.uv.y + first.uv.height * 0.05f}) +
            test::Alpha(first.texture, {first.uv.x + first.uv.width * 0.5f, first.uv.y + first.uv.height * 0.95f}),
        0);
}

}  // namespace
