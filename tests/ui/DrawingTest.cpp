// What the trail and the clipping menu put on screen.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "ui/MenuExtension.h"
#include "ui/TouchTrail.h"

using namespace engine;

namespace {

class Drawing : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        countsObjects = false;
    }
    // The window as drawn, on a white ground.
    Image drawn() {
        Renderer renderer;
        Ref<RenderTarget> target = RenderTarget::create(winSize, 1);
        target->begin(renderer);
        target->clear(Color::white());
        target->draw(renderer, scene);
        target->end(renderer);
        return target->image();
    }
    // Whether the pixel at a window point (y up) is far from the white ground.
    static bool inked(const Image& image, Vec2 p) {
        const std::uint8_t* px = image.at(int(p.x), image.height - 1 - int(p.y));
        return px[0] < 128 && px[1] < 128 && px[2] < 128;
    }
};

TEST_F(Drawing, ATrailIsWidestBehindTheFingerAndPointedAtBothEnds) {
    auto* trail = TouchTrail::create("black_pad.png", 12, 60);
    scene->addChild(trail);
    for (float x = 100; x <= 500; x += 20) trail->push({x, 480});
    Image image = drawn();
    EXPECT_TRUE(inked(image, {460, 480}));
    EXPECT_TRUE(inked(image, {460, 488}));  // most of the stroke just behind the head
    EXPECT_FALSE(inked(image, {460, 500}));
    EXPECT_FALSE(inked(image, {120, 488}));  // thin at the tail
    EXPECT_FALSE(inked(image, {300, 600}));
}

TEST_F(Drawing, AClippingMenuShowsOnlyTheMiddleOfTheWindow) {
    std::vector<MenuItem*> items;
    for (float x : {10.f, 300.f}) {
        auto* look = Sprite::create("black_pad.png");
        auto* item = SpriteItem::create(look, nullptr);
        item->setAnchor({0, 0});
        item->setPosition({x, 100});
        items.push_back(item);
    }
    auto* menu = ClippingMenu::createWithArray(items);
    menu->setPosition({0, 0});
    scene->addChild(menu);
    Image image = drawn();
    EXPECT_FALSE(inked(image, {30, 160}));
    EXPECT_TRUE(inked(image, {330, 160}));
}

}  // namespace
