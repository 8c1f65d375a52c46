#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Image.h"
#include "kit/Baker.h"
#include "kit/Draw.h"
#include "kit/Image.h"
#include "kit/LightSet.h"

using namespace bake;

TEST(Image, RenderedPixelsHaveStraightAlpha) {
    Picture picture{"half", 4, 4, 1};
    picture.draw = [](cairo_t* c) { box(c, 0, 0, 4, 4, 0, "#ff800080"); };
    Image image = render(picture);
    const uint8_t* p = image.at(1, 1);
    EXPECT_EQ(p[0], 255);
    EXPECT_NEAR(p[1], 128, 1);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 128);
}

TEST(Image, CanvasIsTheSizeInPointsTimesTheDensity) {
    Picture picture{"cat", 200, 215, 1.5};
    Image image = render(picture);
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 323);  // 322.5 rounds up
    Picture empty{"nothing", 0, 10, 2};
    EXPECT_THROW(render(empty), std::runtime_error);
}

TEST(Image, PngRoundTripsAndCarriesTheDensity) {
    Picture picture{"dot", 10, 8, 2};
    picture.draw = [](cairo_t* c) { oval(c, 5, 4, 3, 3, "#35b8b0c0", palette::ink); };
    Image image = render(picture);
    const std::string png = encodePng(image);
    // pHYs: 2 pixels a point is 5669 pixels a metre on both axes, in metres.
    const auto at = png.find("pHYs");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(png.substr(at + 4, 9), std::string("\x00\x00\x16\x25\x00\x00\x16\x25\x01", 9));
    Image back = decodePng(png);
    EXPECT_EQ(back.width, 20);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_NEAR(back.density, 2, 1e-3);
    EXPECT_EQ(encodePng(render(picture)), png);  // the same bytes every time
}

TEST(Image, ALoosePictureBakedTrimmedKeepsItsInkAClearPixelAndItsCanvas) {
    Picture picture{"room/lamp.png", 40, 30, 1.5};
    picture.draw = [](cairo_t* c) { box(c, 24, 6, 8, 10, 0, "#ff8000"); };
    const Image whole = render(picture);
    const PixelRect ink = whole.opaqueBounds();
    ASSERT_GT(ink.x, 1);
    engine::Image cut = engine::images::decode(encodeLoose(whole, Trim::Yes));
    EXPECT_EQ(cut.width, ink.width + 2);
    EXPECT_EQ(cut.height, ink.height + 2);
    EXPECT_EQ(cut.canvasX, ink.x - 1);
    EXPECT_EQ(cut.canvasY, ink.y - 1);
    EXPECT_EQ(cut.canvasWidth, whole.width);
    EXPECT_EQ(cut.canvasHeight, whole.height);
    EXPECT_NEAR(cut.density, 1.5, 1e-3);
    // The same pixels where they were, and the clear border round them.
    engine::Image full = engine::images::decode(encodePng(whole));
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x)
            ASSERT_EQ(std::memcmp(cut.at(x, y), full.at(x + cut.canvasX, y + cut.canvasY), 4), 0) << x << "," << y;
    EXPECT_EQ(cut.at(0, 0)[3], 0);
    // Untrimmed, ink to the canvas's edge, or no ink at all.
    EXPECT_EQ(engine::images::decode(encodeLoose(whole, Trim::No)).canvasWidth, 0);
    Picture filled{"room/wall.png", 4, 4, 1, [](cairo_t* c) { box(c, 0, 0, 4, 4, 0, "#808080"); }};
    EXPECT_EQ(encodeLoose(render(filled), Trim::Yes), encodePng(render(filled)));
    engine::Image none = engine::images::decode(encodeLoose(render(Picture{"room/none.png", 6, 5, 1}), Trim::Yes));
    EXPECT_EQ(none.width, 1);
    EXPECT_EQ(none.canvasWidth, 6);
}

TEST(Image, TheLightFormIsDrawnAtWhatTheWindowNeedsRoundedUp) {
    // {need, dense, light}: a quarter step up, never under 1, and none where the window needs it all or nobody
    // measured it.
    const double cases[][3] = {{1, 1.5, 1}, {0.6, 2, 1},  {1.1, 2, 1.25}, {1.25, 2, 1.25}, {1.6, 2, 1.75},  {2, 2.2, 2},
                               {1.9, 2, 0}, {2.25, 2, 0}, {1.5, 1.5, 0},  {0, 2, 0},       {1.001, 2, 1.25}};
    for (auto [need, dense, light] : cases) EXPECT_DOUBLE_EQ(lightDensity(need, dense), light) << need << " " << dense;
    // Whole pixels: 194 points at 1.25 would round to 243 pixels and grow by 0.4 of a point, so 1.5 it is; a
    // sheet keeps every frame's size, and one that no density under its own keeps has no light form.
    EXPECT_DOUBLE_EQ(lightDensity(1.2, 2, {{"paw", 160, 194, 2}}), 1.5);
    EXPECT_DOUBLE_EQ(lightDensity(1, 2, {{"a", 120, 60, 2}, {"b", 30.5, 30, 2}}), 0);
    EXPECT_EQ(lightPicturePath("shop/bed.png"), "graph/hd/1x/shop/bed.png");
}

TEST(Image, TheLightSetKnowsWhatEachPictureIsDrawnAt) {
    // A grown kitten is drawn at 2.2 times the layouts' scale, its sheets' own density: they keep one form.
    for (const char* sheet : {"cat_animation1", "cat_animation11", "HappyToHungry-0001-default"})
        EXPECT_EQ(lightDensity(lightNeed(sheet), 2.2), 0) << sheet;
    // A folder's entry covers the pictures in it; a name nobody measured has no light form.
    EXPECT_GT(lightNeed("shop/FURNITURE/beds/bed graphics0001.png"), 0);
    EXPECT_EQ(lightNeed("shop/FURNITURE"), 0);
    EXPECT_EQ(lightNeed("never drawn.png"), 0);
}

TEST(Image, BrokenPathTextFailsTheBakeInsteadOfDrawingNothing) {
    Picture picture{"typo", 10, 10, 1};
    picture.draw = [](cairo_t* c) { path(c, "M 0 0 L 5", "#000000"); };
    EXPECT_THROW(render(picture), std::runtime_error);
    picture.draw = [](cairo_t* c) { path(c, "M 0 0 Q 5 5", "#000000"); };
    EXPECT_THROW(render(picture), std::runtime_error);
}

TEST(Image, ColoursReadFromHexTextAndShade) {
    Color ink = Color::hex(palette::ink);
    EXPECT_NEAR(ink.r, 0x66 / 255.0, 1e-9);
    EXPECT_NEAR(Color::hex("#ffffff40").a, 0x40 / 255.0, 1e-9);
    EXPECT_EQ(Color::hex("#12345").r, 1);  // a typo shows as magenta
    EXPECT_NEAR(Color::hex("#804020").shade(0.5).r, (0x80 / 255.0 + 1) / 2, 1e-9);
    EXPECT_NEAR(Color::hex("#804020").shade(-0.5).g, 0x40 / 255.0 / 2, 1e-9);
}

TEST(Image, SoftShadowSpreadsBeyondTheShapeAndFades) {
    Picture picture{"shadow", 40, 40, 1};
    picture.draw = [](cairo_t* c) {
        shadow(c, 6, 0, 0, Color{0, 0, 0, 1}, [c] { box(c, 10, 10, 20, 20, 0, "#000000"); });
    };
    Image image = render(picture);
    EXPECT_GT(image.at(20, 20)[3], 240);
    EXPECT_GT(image.at(8, 20)[3], 0);  // outside the square
    EXPECT_LT(image.at(8, 20)[3], 128);
    EXPECT_EQ(image.at(0, 0)[3], 0);
}
