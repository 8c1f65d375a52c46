/*
 * Renders text labels in a 32 x 32 point window, at 2 pixels a point, and reads the pixels back to
 * check measuring, fitting, alignment, colour and opacity. Bitmap labels are checked against
 * numbers written in a small font description. Fonts are held outside the fixture, so they are
 * cleared before and after each test, and a font's files must be registered as assets before a
 * label names them. Pixel rows count upwards from the window's bottom.
 */
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GLTest.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

// A file that can't be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class Labels : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        fonts::clear();
        bitmapFonts::clear();
        // The path the tests ask for is backed by a font installed on the machine, so letter
        // shapes depend on it. That is why the checks below use thresholds and not exact counts.
        asset("fonts/ProximaNova-Black.ttf", slurp("/usr/share/fonts/truetype/lato/Lato-Black.ttf"));
        showScene({32, 32});
    }
    void TearDown() override {
        GLTest::TearDown();
        fonts::clear();
        bitmapFonts::clear();
    }
    // The colours drawn over the whole window after one frame.
    std::vector<Color> drawn() {
        std::vector<Color> colours;
        // This call draws the frame; the calls in the loop pass false to read that same frame
        // instead of drawing one for every pixel.
        pixel(0, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) colours.push_back(pixel(x, y, false));
        // Row by row from the bottom: the pixel at (x, y) is element y * kWidth + x.
        return colours;
    }
    // Takes a plain function pointer, so the lambdas passed in can't capture anything.
    static int count(const std::vector<Color>& colours, bool (*what)(Color)) {
        return int(std::count_if(colours.begin(), colours.end(), what));
    }
};

TEST_F(Labels, ALabelMeasuresItsTextAndDrawsItInItsColourWithItsOwnStrokeColour) {
    Label* label = Label::create("II", "fonts/ProximaNova-Black.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->setPosition({16, 16});
    label->setColor({0, 0, 255, 255});
    label->enableStroke({255, 255, 0, 255}, 1);
    scene->addChild(label);
    Size one = label->contentSize();
    EXPECT_GT(one.width, 4);
    label->setString("IIII");
    // Twice the letters need not measure exactly twice the width, as a margin or stroke at the
    // ends does not grow with them; 1.5 leaves room for that.
    EXPECT_GT(label->contentSize().width, one.width * 1.5f);
    EXPECT_EQ(label->info().text, "IIII");
    auto colours = drawn();
    // The limits pick clearly blue and clearly yellow pixels and leave out blended ones where
    // letter and ring meet.
    EXPECT_GT(count(colours, [](Color c) { return c.b > 200 && c.r < 60; }), 20);               // the letters
    EXPECT_GT(count(colours, [](Color c) { return c.r > 200 && c.g > 200 && c.b < 60; }), 20);  // their ring
}

TEST_F(Labels, ALabelKeepsItsBoxAndShrinksItsTextIntoIt) {
    Label* label = Label::create("Game complete! Tap to restart.", "Arial", 26, {30, 12});
    EXPECT_EQ(label->contentSize(), (Size{30, 12}));
    EXPECT_LT(label->fittedFontSize(), 26);
    label->setAnchor({0, 0});
    scene->addChild(label);
    auto colours = drawn();
    // Nothing lands outside the box: 30 by 12 points are 60 by 24 pixels.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (x < 60 && y < 24) continue;
            // Exactly 0, so even a faint smoothed edge outside the box fails.
            ASSERT_EQ(colours[std::size_t(y) * kWidth + x].r, 0) << x << "," << y;
        }
    // Without this an empty label would pass the loop above.
    EXPECT_GT(count(colours, [](Color c) { return c.r > 128; }), 30);
}

TEST_F(Labels, TheTextLandsWhereItsAlignmentPutsItInTheBox) {
    Label* label = Label::create("I", "fonts/ProximaNova-Black.ttf", 10, {32, 32}, TextAlign::Left);
    label->setAnchor({0, 0});
    // Black on the black window: the ring is drawn but never counted as ink, only the white letter
    // is.
    label->enableStroke(Color::black(), 1);
    scene->addChild(label);
    // Draws a new frame and is true when more than 10 bright pixels lie in the given rectangle and
    // none outside it. The upper limits are exclusive.
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        auto colours = drawn();
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (colours[std::size_t(y) * kWidth + x].r < 128) continue;
                (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside)++;
            }
        return inside > 10 && outside == 0;
    };
    EXPECT_TRUE(inkIn(0, 32, 16, 64));  // left and top: the top-left quarter
    label->setHorizontalAlignment(TextAlign::Right);
    label->setVerticalAlignment(VerticalAlign::Bottom);
    EXPECT_TRUE(inkIn(48, 0, 64, 32));
}

TEST_F(Labels, ALabelFadesWithItsOpacityAndIsDrawnAgainWhenItsColourChanges) {
    Label* label = Label::create("II", "fonts/ProximaNova-Black.ttf", 20);
    label->setPosition({16, 16});
    scene->addChild(label);
    EXPECT_GT(count(drawn(), [](Color c) { return c.r > 240 && c.g > 240; }), 20);
    label->setColor({255, 0, 0, 255});
    // White text left over from the earlier drawing would still carry green.
    EXPECT_EQ(count(drawn(), [](Color c) { return c.g > 100; }), 0);
    label->setOpacity(0);
    EXPECT_EQ(count(drawn(), [](Color c) { return c.r > 0; }), 0);
}

// A font of two glyphs, "1" (4 by 8 pixels of the page) and "2", at 2 pixels a point.
constexpr const char* kDigits =
    "info face=\"Digits\" size=16\r\n"
    "common lineHeight=12 base=10 scaleW=16 scaleH=8 pages=1\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=2\n"
    "char id=49 x=0 y=0 width=4 height=8 xoffset=0 yoffset=2 xadvance=6 page=0\n"
    "char id=50 x=8 y=0 width=4 height=8 xoffset=0 yoffset=2 xadvance=6 page=0\n"
    "kerning first=49 second=50 amount=-2\n";

TEST_F(Labels, ABitmapLabelLaysItsGlyphsOutFromTheFontsNumbers) {
    // The page is 16 x 8 pixels at density 2, so every number in the font description is halved to
    // get points.
    asset("fonts/digits.png", images::encodePng(solid(16, 8, Color::white(), 2)));
    asset("fonts/digits.fnt", kDigits);
    BitmapLabel* label = BitmapLabel::create("12", "fonts/digits.fnt");
    // 6 - 2 + 6 pixels wide, one line of 12 pixels: 5 by 6 points.
    EXPECT_EQ(label->contentSize(), (Size{5, 6}));
    label->setString("1\n2");
    // Each line advances 6 pixels, 3 points; two lines of 12 pixels are 12 points. The kerning
    // does not apply across the break.
    EXPECT_EQ(label->contentSize(), (Size{3, 12}));
    label->setString("11 11");
    label->setWidth(7);
    // "11" takes 6 points and fits in 7, the whole text does not, so it breaks at the space into
    // two lines. The width reported is the one set, not the 6 used.
    EXPECT_EQ(label->contentSize(), (Size{7, 12}));
    label->setAnchor({0, 0});
    label->setString("1");
    scene->addChild(label);
    // The glyph: 2 by 4 points from the line's top less its offset, so points 0 to 2 across and 1 to 5 up.
    EXPECT_EQ(pixel(1, 3).r, 255);
    // In pixels the glyph covers 0 to 3 across and 2 to 9 up: 12 of line less 2 of offset puts its
    // top at 10. This is its top right pixel; the next two checks fall beside it and above it.
    EXPECT_EQ(pixel(3, 9, false).r, 255);
    EXPECT_EQ(pixel(5, 3, false).r, 0);
    EXPECT_EQ(pixel(1, 11, false).r, 0);
}

TEST_F(Labels, ADamagedBitmapFontIsLoggedAndItsLabelIsEmpty) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"no common line", "page id=0 file=\"digits.png\"\n"},
        {"no page", "common lineHeight=12 base=10\n"},
        {"a page far out of range", "common lineHeight=12\npage id=99999999 file=\"a.png\"\n"},
        {"a missing page picture", "common lineHeight=12\npage id=0 file=\"gone.png\"\n"},
    };
    for (const auto& c : cases) {
        // Every case uses the same file name, so a font kept from the case before would hide the
        // new text.
        bitmapFonts::clear();
        asset("bad.fnt", c.text);
        // Cleared so that the message found below belongs to this case.
        testing_support::logged().clear();
        BitmapLabel* label = BitmapLabel::create("12", "bad.fnt");
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->contentSize(), (Size{})) << c.what;
        EXPECT_TRUE(loggedSomething("bad.fnt")) << c.what;
    }
    // Glyphs that point outside their page, or at nothing, are left out.
    auto font = bitmapFonts::parse("common lineHeight=4\npage id=0 file=\"p.png\"\nchar id=65 x=0 y=0 width=-3\n");
    // The font is still returned though no asset p.png exists here: parse works on the text alone,
    // and the bad glyph costs only itself.
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->glyphs.empty());
}

}  // namespace
}  // namespace engine
