/*
 * Draws sprites and colour layers in a window of 32 x 32 points on 64 x 64 pixels and compares the
 * pixels read back with colours worked out by hand. Positions are given in points and pixels are
 * read in framebuffer units, two to a point, counted from the bottom left, while an Image's rows
 * count from the top. SetUp loads a small sheet that most tests draw from; the others write PNG
 * files of their own. Draw calls, missing pictures and drawing into an off-screen target are
 * checked too.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "GLTest.h"
#include "SheetWriter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

using testing_support::frameEntry;
using testing_support::GLTest;
using testing_support::pvrCcz;
using testing_support::sheetPlist;
using testing_support::solid;

// The tests copy four bytes starting at r straight into an image, so Color has to keep r, g, b and
// a side by side in that order.
constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// A sheet at 2 pixels a point, laid out as the baker lays it: a red square and a green one, each in a border
// of its own edge pixels and then a clear one, and a frame trimmed from a 16 by 16 point picture to its
// top-right quarter.
class Sprites : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Red fills columns 1 to 18 and green 21 to 38. The frames take only 2 to 17 and 22 to 37,
        // which leaves a ring of their own colour and then a clear one between neighbours.
        Image atlas = solid(40, 20, {0, 0, 0, 0});
        for (int y = 1; y < 19; ++y)
            for (int x = 1; x < 19; ++x)
                std::copy_n(&kRed.r, 4, atlas.at(x, y)), std::copy_n(&kGreen.r, 4, atlas.at(x + 20, y));
        asset("ui.pvr.ccz", pvrCcz(atlas));
        // corner.png reuses the red pixels: 8 x 8 points whose centre lies 4 right of and 4 above
        // the centre of a 16 x 16 picture.
        asset("ui.plist", sheetPlist(frameEntry("red.png", "{{2,2},{16,16}}", "{0,0}", "{8,8}") +
                                         frameEntry("green.png", "{{22,2},{16,16}}", "{0,0}", "{8,8}") +
                                         frameEntry("corner.png", "{{2,2},{16,16}}", "{4,4}", "{16,16}"),
                                     "ui.pvr.ccz"));
        // A fatal failure in SetUp keeps the test body from running, so no test draws from a sheet
        // that did not load.
        ASSERT_TRUE(sheets::add("ui.plist"));
        // A 32 by 32 point window on 64 by 64 pixels.
        showScene({32, 32});
    }
    // A leading # asks for a frame of a loaded sheet; a plain name may also be a picture file. The
    // scene holds the sprite, so the returned pointer is good while it stays there.
    Sprite* add(const std::string& name, Vec2 at) {
        Sprite* sprite = Sprite::create(name);
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(Sprites, ASpriteSitsOnItsCentreInPointsAndIsSharpOnADenserScreen) {
    add("#red.png", {8, 8});
    // 8 points square around (8, 8): pixels 8 to 23 on the 2x framebuffer.
    EXPECT_EQ(pixel(8, 8), kRed);
    EXPECT_EQ(pixel(23, 23, false), kRed);
    EXPECT_EQ(pixel(7, 8, false), kBlack);
    EXPECT_EQ(pixel(24, 24, false), kBlack);
}

TEST_F(Sprites, ATrimmedFrameIsDrawnWhereItSatInTheWholePicture) {
    Sprite* corner = add("#corner.png", {16, 16});
    EXPECT_EQ(corner->contentSize(), (Size{16, 16}));
    // The picture spans points 8 to 24; its visible quarter is 16 to 24 both ways.
    EXPECT_EQ(pixel(40, 40), kRed);
    EXPECT_EQ(pixel(24, 24, false), kBlack);
    // The flip must mirror the trim offset as well as the texture: the visible quarter moves from
    // points 16 to 24 over to 8 to 16, which is pixels 16 to 31.
    corner->setFlipX(true);
    EXPECT_EQ(pixel(20, 40), kRed);
    EXPECT_EQ(pixel(40, 40, false), kBlack);
    corner->setFlipY(true);
    EXPECT_EQ(pixel(20, 20), kRed);
}

TEST_F(Sprites, FlipsMirrorThePicture) {
    Image split = solid(4, 4, kRed);
    // Blue takes the right half, then green overwrites the whole top row, so each axis has its own
    // mark to follow.
    for (int y = 0; y < 4; ++y) std::copy_n(&kBlue.r, 4, split.at(2, y)), std::copy_n(&kBlue.r, 4, split.at(3, y));
    for (int x = 0; x < 4; ++x) std::copy_n(&kGreen.r, 4, split.at(x, 0));  // the top row
    asset("split.png", images::encodePng(split));
    Sprite* sprite = add("split.png", {16, 16});
    // 4 points scaled by 4 cover points 8 to 24, pixels 16 to 47, and each picture pixel becomes 8
    // wide. The left column is then 16 to 23 and the top row 40 to 47, or 16 to 23 once flipped.
    sprite->setScale(4);
    EXPECT_EQ(pixel(20, 32), kRed);
    EXPECT_EQ(pixel(44, 32, false), kBlue);
    EXPECT_EQ(pixel(32, 46, false), kGreen);
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(pixel(20, 32), kBlue);
    EXPECT_EQ(pixel(44, 32, false), kRed);
    EXPECT_EQ(pixel(32, 18, false), kGreen);
}

TEST_F(Sprites, TintAndOpacityColourThePicture) {
    asset("white.png", images::encodePng(solid(4, 4, Color::white())));
    Sprite* sprite = add("white.png", {16, 16});
    sprite->setScale(4);
    sprite->setColor({255, 128, 0, 255});
    EXPECT_EQ(pixel(32, 32), (Color{255, 128, 0, 255}));
    // Half opacity over black halves each channel: 255 becomes about 128 and 128 about 64, with 2
    // allowed for rounding.
    sprite->setOpacity(128);
    Color faded = pixel(32, 32);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(faded.g, 64, 2);
}

TEST_F(Sprites, AScaledFrameTakesNothingFromItsNeighbourInTheSheet) {
    Sprite* sprite = add("#red.png", {16, 16});
    // Enlarging and shrinking both sample between texels. Red has no green in it, so a green value
    // above 0 anywhere must come from the neighbouring frame.
    for (float scale : {3.7f, 0.6f, 1.3f}) {
        sprite->setScale(scale);
        pixel(0, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) ASSERT_EQ(pixel(x, y, false).g, 0) << scale << ": " << x << "," << y;
    }
}

TEST_F(Sprites, APictureAtTheScreensDensityIsCopiedPixelForPixel) {
    // At density 2 the 6 pixels cover exactly 6 of the framebuffer's. Neighbours differ in both
    // directions, so a shift of even part of a pixel would blend them.
    Image checks = solid(6, 6, kRed, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = (y % 2); x < 6; x += 2) std::copy_n(&kBlue.r, 4, checks.at(x, y));
    asset("checks.png", images::encodePng(checks));
    Sprite* sprite = add("checks.png", {0, 0});
    // Anchored at its corner, the picture starts on a pixel edge and lies wholly in the window.
    sprite->setAnchor({0, 0});
    pixel(0, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Row 0 of the framebuffer is the picture's bottom row, 5.
            const std::uint8_t* want = checks.at(x, 5 - y);
            EXPECT_EQ(pixel(x, y, false), (Color{want[0], want[1], want[2], want[3]})) << x << "," << y;
        }
}

TEST_F(Sprites, APictureFarAcrossALargeTargetIsStillCopiedPixelForPixel) {
    // Corners 1980 pixels from the origin of a 2000-pixel target, where positions of medium precision are off by
    // a fraction of a pixel and smooth sampling would blend neighbouring pixels.
    Image checks = solid(6, 6, kRed, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = (y % 2); x < 6; x += 2) std::copy_n(&kBlue.r, 4, checks.at(x, y));
    asset("checks.png", images::encodePng(checks));
    Sprite* sprite = Sprite::create("checks.png");
    sprite->setAnchor({0, 0});
    sprite->setPosition({990, 990});
    Renderer& renderer = Director::shared().renderer();
    // 1000 points at density 2 give the 2000 pixels, and 990 points put the sprite's corner at
    // pixel 1980. The sprite is drawn directly and never joins the scene.
    RenderTarget* target = RenderTarget::create({1000, 1000}, 2);
    target->begin(renderer);
    target->clear(kBlack);
    target->draw(renderer, sprite);
    target->end(renderer);
    // The sprite covers rows 1980 to 1985 from the bottom, so from the top it begins at 2000 -
    // 1986 = 14.
    const Image drawn = target->image();  // top row first, as the picture's
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(0, std::memcmp(drawn.at(1980 + x, 14 + y), checks.at(x, y), 4)) << x << "," << y;
}

TEST_F(Sprites, SpritesOfOneSheetAreOneDrawCallAndAProgramOfTheirOwnIsAnother) {
    // Translucent, so that none hides another.
    for (int i = 0; i < 40; ++i) add(i % 2 ? "#red.png" : "#green.png", {float(i), float(i)})->setOpacity(200);
    pixel(0, 0);
    EXPECT_EQ(stats().drawCalls, 1u);
    EXPECT_EQ(stats().quads, 40u);
    asset("Shaders/Plain.fsh",
          "varying vec4 v_fragmentColor; varying vec2 v_texCoord; uniform sampler2D u_texture;"
          "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }");
    // A program of its own ends the batch, and the plain sprite after it cannot rejoin the first
    // one: 40 sprites, then 1, then 1 make three calls.
    add("#red.png", {4, 4})->setProgram(ShaderProgram::withFragment("Shaders/Plain.fsh"));
    add("#red.png", {4, 4});
    pixel(0, 0);
    EXPECT_EQ(stats().drawCalls, 3u);
}

TEST_F(Sprites, AMissingPictureIsLoggedByNameAndLeavesAnEmptySprite) {
    Sprite* missing = add("nowhere.png", {16, 16});
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(loggedSomething("nowhere.png"));
    EXPECT_EQ(missing->contentSize(), (Size{}));
    asset("loose.png", images::encodePng(solid(4, 4, kRed)));
    // The file exists, but # looks only among sheet frames, so the sprite stays without one.
    Sprite* frameOnly = add("#loose.png", {16, 16});
    EXPECT_EQ(frameOnly->frame(), nullptr);
    EXPECT_FALSE(missing->setFrame("nowhere either.png"));
    // A sprite that began empty can still be given a frame later, and takes its size and name from
    // it.
    EXPECT_TRUE(missing->setFrame("red.png"));
    EXPECT_EQ(missing->contentSize(), (Size{8, 8}));
    EXPECT_EQ(missing->info().picture, "red.png");
    EXPECT_EQ(pixel(32, 32).r, 255);
}

TEST_F(Sprites, AColourLayerFillsItsSizeWithItsColourAndOpacity) {
    // The layer grows from its bottom left corner: 16 points wide is pixels 0 to 31, so pixel 40
    // lies outside.
    ColorLayer* layer = ColorLayer::create({0, 0, 255, 255}, {16, 32});
    scene->addChild(layer);
    EXPECT_EQ(pixel(10, 10), kBlue);
    EXPECT_EQ(pixel(40, 10, false), kBlack);
    layer->setOpacity(0);
    EXPECT_EQ(pixel(10, 10), kBlack);
}

}  // namespace
}  // namespace engine
