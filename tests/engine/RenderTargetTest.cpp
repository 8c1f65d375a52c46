#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

#include "GLTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

class RenderTargets : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        showScene({32, 32});
        asset("red.png", images::encodePng(solid(8, 8, kRed)));
        asset("blue.png", images::encodePng(solid(8, 8, kBlue)));
    }
    Renderer& renderer() { return Director::shared().renderer(); }
    // A red square in the bottom-left corner of a 16 point layer, and a blue one at its top-right.
    Node* picture() {
        Node* layer = ColorLayer::create({0, 0, 0, 0}, {16, 16});
        Sprite* red = Sprite::create("red.png");
        red->setAnchor({0, 0});
        layer->addChild(red);
        Sprite* blue = Sprite::create("blue.png");
        blue->setAnchor({1, 1});
        blue->setPosition({16, 16});
        layer->addChild(blue);
        return layer;
    }
};

TEST_F(RenderTargets, ATreeDrawnIntoATargetReadsBackUprightAtTheWindowsDensity) {
    RenderTarget* target = RenderTarget::create({16, 16});
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->texture()->pixelSize(), (Size{32, 32}));
    EXPECT_EQ(target->texture()->size(), (Size{16, 16}));
    target->begin(renderer());
    target->clear(kClear);
    target->draw(renderer(), picture());
    target->end(renderer());
    Image image = target->image();
    ASSERT_EQ(image.width, 32);
    // Top row first: blue at the top right, red at the bottom left, nothing elsewhere.
    EXPECT_EQ(Color(image.at(31, 0)[0], image.at(31, 0)[1], image.at(31, 0)[2], image.at(31, 0)[3]), kBlue);
    EXPECT_EQ(image.at(0, 31)[0], 255);
    EXPECT_EQ(image.at(0, 0)[3], 0);
    EXPECT_FLOAT_EQ(image.density, 2);
}

TEST_F(RenderTargets, ASpriteOfTheTargetShowsItUprightOnlyWhenFlipped) {
    Ref<RenderTarget> target = RenderTarget::create({16, 16});  // frames release what nothing holds
    target->draw(renderer(), picture());
    Sprite* photo = Sprite::create(target->texture());
    photo->setAnchor({0, 0});
    scene->addChild(photo);
    // Unflipped, the picture is upside down: blue at the bottom right.
    EXPECT_EQ(pixel(30, 1), kBlue);
    photo->setFlipY(true);
    EXPECT_EQ(pixel(30, 30), kBlue);
    EXPECT_EQ(pixel(1, 1, false), kRed);
    // The target's own sprite is upright as it is.
    photo->removeFromParent();
    Sprite* own = target->sprite();
    own->setAnchor({0, 0});
    scene->addChild(own);
    EXPECT_EQ(pixel(30, 30), kBlue);
    EXPECT_EQ(target->sprite(), own);
}

TEST_F(RenderTargets, DrawingAtAnOriginShiftsTheTreeAndNestedTargetsKeepTheirOwnPlace) {
    RenderTarget* outer = RenderTarget::create({16, 16});
    RenderTarget* inner = RenderTarget::create({8, 8});
    Sprite* red = Sprite::create("red.png");
    red->setPosition({12, 12});  // spans 8 to 16
    outer->begin(renderer());
    outer->clear(kClear);
    inner->draw(renderer(), red, {8, 8});  // the sprite fills the inner target
    outer->draw(renderer(), red);
    outer->end(renderer());
    Image small = inner->image(), big = outer->image();
    EXPECT_EQ(small.at(0, 0)[0], 255);
    EXPECT_EQ(small.at(15, 15)[0], 255);
    EXPECT_EQ(big.at(31, 0)[0], 255);
    EXPECT_EQ(big.at(0, 31)[3], 0);
    // The window is back as it was.
    EXPECT_EQ(renderer().target().world.size, (Size{32, 32}));
}

TEST_F(RenderTargets, ATargetThatShowsAnotherBeingFilledSeesWhatThatOneWasGivenSoFar) {
    Ref<RenderTarget> outer = RenderTarget::create({16, 16}), inner = RenderTarget::create({16, 16});
    Sprite* copy = Sprite::create(outer->texture());
    copy->setAnchor({0, 0});
    outer->begin(renderer());
    outer->clear(kBlue);
    inner->draw(renderer(), copy);
    outer->clear(kRed);
    outer->end(renderer());
    EXPECT_EQ(inner->image().at(8, 8)[2], 255);
    EXPECT_EQ(outer->image().at(8, 8)[0], 255);
}

TEST_F(RenderTargets, MasksCutThroughTheAlphaChannelAlone) {
    // The recipe of a round icon: the picture, then a mask that writes only alpha and keeps where it is clear.
    RenderTarget* target = RenderTarget::create({16, 16});
    Sprite* fill = Sprite::create("red.png");
    fill->setScale(2);
    fill->setAnchor({0, 0});
    Sprite* mask = Sprite::create("blue.png");  // opaque: cuts the bottom-left quarter away
    mask->setAnchor({0, 0});
    mask->setBlend({BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha});
    target->begin(renderer());
    target->clear(kClear);
    target->draw(renderer(), fill);
    renderer().setColorMask(false, false, false, true);
    target->draw(renderer(), mask);
    renderer().setColorMask(true, true, true, true);
    target->end(renderer());
    Image image = target->image();
    EXPECT_EQ(image.at(2, 30)[3], 0);    // cut
    EXPECT_EQ(image.at(30, 2)[3], 255);  // kept
    EXPECT_EQ(image.at(30, 2)[0], 255);
}

TEST_F(RenderTargets, ATargetSavesAsPngOrJpegByItsNameAndSaysWhenItCannot) {
    RenderTarget* target = RenderTarget::create({16, 16});
    target->draw(renderer(), picture());
    testing_support::TempDir out;
    ASSERT_TRUE(target->save(out / "zumira_screenshot.jpg"));
    ASSERT_TRUE(target->save(out / "photo.png"));
    Image jpeg = images::decode(*files::read(out / "zumira_screenshot.jpg"));
    Image png = images::decode(*files::read(out / "photo.png"));
    ASSERT_EQ(jpeg.width, 32);
    EXPECT_EQ(jpeg.at(0, 0)[3], 255);  // no alpha: what is clear is black
    EXPECT_LT(jpeg.at(0, 0)[0], 16);
    EXPECT_GT(jpeg.at(31, 0)[2], 230);
    EXPECT_EQ(png.at(31, 0)[2], 255);
    EXPECT_FLOAT_EQ(png.density, 2);
    EXPECT_FALSE(target->save(out / "photo.gif"));
    EXPECT_FALSE(target->save(out / "no/such/dir/photo.png"));
    EXPECT_EQ(RenderTarget::create({0, 10}), nullptr);
    EXPECT_EQ(RenderTarget::create({100000, 10}), nullptr);
}

}  // namespace
}  // namespace engine
