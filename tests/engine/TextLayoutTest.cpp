/*
 * Follows text from bytes to pixels: UTF-8 decoding, font lookup, layoutText, then renderText on
 * the resulting layout. A layout gives its overall size in points but its line widths and line
 * height in pixels, so checks at density 2 double the box before comparing. Rendered images are
 * judged by the bounds of their ink and a few sampled pixels, with tolerances, and not by exact
 * glyph shapes. Loaded fonts are shared between tests, so the fixture clears them before and after
 * each one.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GLTest.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing_support::TempDir;

// Reads the whole file in binary mode, so no byte is altered. A file that cannot be opened gives
// an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A shipped face from the system's own fonts, under the name the game gives it.
class Text : public testing_support::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        fonts::clear();
        asset("fonts/proximanovabold.ttf", slurp("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"));
    }
    void TearDown() override {
        fonts::clear();
        GLTest::TearDown();
    }
    // A zero box dimension sets no limit: the default box leaves the text unwrapped, while {120,
    // 0} wraps at 120 with any height.
    TextStyle style(float size, Size box = {}, TextAlign align = TextAlign::Center) {
        TextStyle s;
        s.font = "fonts/proximanovabold.ttf";
        s.size = size;
        s.box = box;
        s.align = align;
        return s;
    }
    // The columns and rows that hold ink: x0, y0 (from the top), x1, y1.
    static Rect ink(const Image& image) {
        // The bounds start inside out, so the first inked pixel sets all four. Alpha of 64 or less
        // is passed over as faint edge smoothing. Ink in columns 3 to 5 gives x 3 and width 3, so
        // maxX is 6, one past the last column. An image without ink gives a negative size.
        int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.at(x, y)[3] > 64)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        return {{float(x0), float(y0)}, {float(x1 - x0 + 1), float(y1 - y0 + 1)}};
    }
    // Puts one space back at each line break, so the result equals the source only if wrapping
    // dropped just the spaces it broke at.
    static std::u32string joined(const TextLayout& layout) {
        std::u32string all;
        for (const auto& line : layout.lines) all += (all.empty() ? U"" : U" ") + line;
        return all;
    }
};

TEST(Utf8, ValidTextDecodesAndBrokenBytesBecomeOneReplacementEach) {
    EXPECT_EQ(utf8::decode("Zumira é €😺"), U"Zumira é €😺");
    // The literal is split because a hex escape takes every hex digit after it, and the b would be
    // read as part of it.
    EXPECT_EQ(utf8::decode("a\xff"
                           "b"),
              U"a\uFFFDb");
    EXPECT_EQ(utf8::decode("\xc3"), U"\uFFFD");                      // cut short
    EXPECT_EQ(utf8::decode("\xc0\xaf"), U"\uFFFD\uFFFD");            // overlong '/'
    EXPECT_EQ(utf8::decode("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

TEST(Utf8, TextCutToALengthEndsAtACharactersEnd) {
    EXPECT_EQ(utf8::truncated("Mochi", 13), "Mochi");
    EXPECT_EQ(utf8::truncated("Mochi", 3), "Moc");
    EXPECT_EQ(utf8::truncated("ab\xC3\xA9", 3), "ab");        // é cut after its first byte
    EXPECT_EQ(utf8::truncated("a\xF0\x9F\x98\xBA", 4), "a");  // a cat cut after three of its four
    // The cat fills bytes 1 to 4, so a cut at 5 falls right after it and drops only the
    // exclamation mark.
    EXPECT_EQ(utf8::truncated("a\xF0\x9F\x98\xBA!", 5), "a\xF0\x9F\x98\xBA");
    // A valid character has at most three continuation bytes, so the cut backs up no further than
    // that: from 4 to 1, leaving a single byte.
    EXPECT_EQ(utf8::truncated("\x80\x80\x80\x80\x80", 4), "\x80");  // stray continuations: cut anyway
}

TEST_F(Text, WithoutABoxEachLineOfTheTextIsOneLineAsWideAsItIs) {
    TextLayout one = layoutText(style(20), "Level 12", 1);
    TextLayout two = layoutText(style(20), "Level 12\nLevel 12", 1);
    ASSERT_EQ(one.lines.size(), 1u);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_FLOAT_EQ(one.fittedSize, 20);
    EXPECT_GT(one.size.width, 40);
    // The overall width is that of the widest line, so a second equal line adds height only.
    EXPECT_EQ(two.size.width, one.size.width);
    EXPECT_NEAR(two.size.height, 2 * one.size.height, 1);
    // Twice the density: the same points, twice the pixels.
    TextLayout sharp = layoutText(style(20), "Level 12", 2);
    EXPECT_NEAR(sharp.size.width, one.size.width, 1.5f);
    EXPECT_NEAR(sharp.widths[0], 2 * one.widths[0], 3);
}

TEST_F(Text, TextWrapsAtSpacesWithinTheBoxWidth) {
    TextLayout layout = layoutText(style(16, {120, 0}), "Mochi is not hungry. Food is not served.", 1);
    EXPECT_GT(layout.lines.size(), 1u);
    for (float width : layout.widths) EXPECT_LE(width, 120.5f);
    EXPECT_EQ(joined(layout), U"Mochi is not hungry. Food is not served.");
    // With a box the layout takes the box's width, even where the widest line is shorter.
    EXPECT_EQ(layout.size.width, 120);
    EXPECT_FLOAT_EQ(layout.fittedSize, 16);
}

TEST_F(Text, TextThatDoesNotFitItsBoxShrinksInsteadOfBeingCut) {
    struct Case {
        const char* text;
        Size box;
    } cases[] = {
        {"Game complete! Tap to restart.", {200, 60}},  // too many lines for the height
        {"Congratulations", {60, 0}},                   // one word wider than the box
        {"Supercalifragilisticexpialidocious", {50, 30}},
    };
    for (const auto& c : cases) {
        TextLayout layout = layoutText(style(26, c.box), c.text, 2);
        EXPECT_LT(layout.fittedSize, 26) << c.text;
        // Widths are in pixels at density 2: a box 60 points wide allows 120, plus half a pixel
        // for rounding.
        for (float width : layout.widths) EXPECT_LE(width, c.box.width * 2 + 0.5f) << c.text;
        if (c.box.height > 0) {
            EXPECT_LE(layout.lineHeight * float(layout.lines.size()), c.box.height * 2 + 0.5f) << c.text;
        }
        // No letter may be lost, and a long word may not be split either, since joined() would put
        // a space at the break.
        EXPECT_EQ(joined(layout), utf8::decode(c.text)) << c.text;
    }
}

TEST_F(Text, LinesSitWhereTheirAlignmentPutsThem) {
    Size box{200, 100};
    struct Case {
        TextAlign align;
        VerticalAlign vertical;
        bool left, top;
    } cases[] = {{TextAlign::Left, VerticalAlign::Top, true, true},
                 {TextAlign::Right, VerticalAlign::Bottom, false, false}};
    for (const auto& c : cases) {
        TextStyle s = style(20, box, c.align);
        s.verticalAlign = c.vertical;
        TextLayout layout = layoutText(s, "Hi", 1);
        Image image = renderText(s, layout, 1).image;
        ASSERT_EQ(image.width, 200);
        Rect r = ink(image);
        // Each equality checks both ways: left-aligned ink must start within 20 pixels of the left
        // edge, and right-aligned ink must not.
        EXPECT_EQ(r.minX() < 20, c.left);
        EXPECT_EQ(r.maxX() > 180, !c.left);
        EXPECT_EQ(r.minY() < 20, c.top);
        EXPECT_EQ(r.maxY() > 80, !c.top);
    }
    TextStyle centred = style(20, box, TextAlign::Center);
    centred.verticalAlign = VerticalAlign::Center;
    Rect r = ink(renderText(centred, layoutText(centred, "Hi", 1), 1).image);
    EXPECT_NEAR(r.midX(), 100, 3);
    // The vertical tolerance is wider because "Hi" has no descenders, so its ink does not sit at
    // the middle of its line.
    EXPECT_NEAR(r.midY(), 50, 6);
}

TEST_F(Text, AStrokeRingsTheLettersInItsColourAndAShadowFallsWhereItsOffsetSays) {
    TextStyle s = style(30);
    s.fill = {255, 255, 255, 255};
    s.stroke = true;
    s.strokeColor = {255, 0, 0, 255};
    s.strokeWidth = 2;
    TextLayout layout = layoutText(s, "I", 1);
    RenderedText plain = renderText(style(30), layoutText(style(30), "I", 1), 1);
    RenderedText stroked = renderText(s, layout, 1);
    // The margin is the padding added around the text to make room for the stroke. Adding it turns
    // a position in the plain image into the same place in the stroked one: column 4 becomes
    // column 6.
    EXPECT_FLOAT_EQ(stroked.margin, 2);
    Rect inner = ink(plain.image), outer = ink(stroked.image);
    EXPECT_GT(outer.size.width, inner.size.width + 2);
    // Left of the letter's own ink: the stroke, red.
    const std::uint8_t* edge = stroked.image.at(int(inner.minX() + stroked.margin) - 1, int(inner.midY() + 2));
    EXPECT_GT(edge[0], 200);
    EXPECT_LT(edge[1], 60);
    // The middle of the letter: the fill, white.
    const std::uint8_t* middle = stroked.image.at(int(inner.midX() + stroked.margin), int(inner.midY() + 2));
    // Green is the channel that tells fill from stroke here, as white and red are both full in
    // red.
    EXPECT_GT(middle[1], 200);

    TextStyle shadowed = style(30);
    shadowed.shadow = true;
    // The offset's y points up while image rows count downwards, so -6 moves the shadow's ink to
    // rows 6 higher in number.
    shadowed.shadowOffset = {6, -6};  // right and down
    shadowed.shadowOpacity = 1;
    RenderedText cast = renderText(shadowed, layoutText(shadowed, "I", 1), 1);
    Rect withShadow = ink(cast.image);
    EXPECT_NEAR(withShadow.maxX() - cast.margin, inner.maxX() + 6, 1.5f);
    EXPECT_NEAR(withShadow.maxY() - cast.margin, inner.maxY() + 6, 1.5f);
}

TEST_F(Text, SystemFontNamesAndMissingFacesFallBackToAShippedFace) {
    std::string shipped = files::fullPath("fonts/proximanovabold.ttf");
    EXPECT_EQ(fonts::resolve("Arial"), shipped);
    EXPECT_EQ(fonts::resolve("Marker Felt"), shipped);
    EXPECT_EQ(fonts::resolve("fonts/missing.ttf"), shipped);
    EXPECT_NE(fonts::face("Arial"), nullptr);
    // Once a face of that name is among the assets, it is chosen over the fallback.
    asset("fonts/Helvetica.ttf", slurp("/usr/share/fonts/truetype/lato/Lato-Regular.ttf"));
    EXPECT_EQ(fonts::resolve("Helvetica"), files::fullPath("fonts/Helvetica.ttf"));
    asset("fonts/broken.ttf", "not a font");
    // A file that exists but cannot be read as a font gives null and a log line, where a missing
    // file falls back to the shipped face.
    EXPECT_EQ(fonts::face("fonts/broken.ttf"), nullptr);
    EXPECT_TRUE(loggedSomething("broken.ttf"));
    // With no face at all the text still measures to its box and draws nothing.
    fonts::clear();
    // The temporary directory is deleted at the end of this statement, so the asset root then has
    // no fonts to offer. The clear before it drops the faces already loaded, which could otherwise
    // still serve.
    files::setAssetRoot(TempDir().path());
    TextLayout none = layoutText(style(20, {50, 20}), "Hi", 1);
    EXPECT_EQ(none.size, (Size{50, 20}));
    EXPECT_TRUE(renderText(style(20, {50, 20}), none, 1).image.empty());
}

}  // namespace
}  // namespace engine
