/*
 * Drags a finger over a scroll view in a running scene and reads back its offset, then checks
 * where a parallax node puts its children and that a view cuts off what lies outside its window.
 * The drag tests share the view that SetUp puts in the scene; the last test reads drawn pixels
 * instead.
 */
#include <gtest/gtest.h>

#include "GLTest.h"
#include "WidgetFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Parallax.h"
#include "engine/widgets/ScrollView.h"

namespace engine::testing {
namespace {

class Scrolling : public WidgetTest {
protected:
    // A 200 x 100 window at (100, 100) onto a strip of swatches 600 wide, as the colour chooser has.
    void SetUp() override {
        WidgetTest::SetUp();
        view = ScrollView::create({200, 100});
        view->setPosition({100, 100});
        view->setDirection(ScrollDirection::Horizontal);
        view->setContainerSize({600, 100});
        scene->addChild(view);
        tick();
    }
    ScrollView* view = nullptr;  // the scene holds it
};

TEST_F(Scrolling, AHorizontalViewFollowsTheFingerSidewaysOnly) {
    // The finger goes 100 left and 40 up, so a view that followed both axes would show a y offset
    // too.
    drag({250, 150}, {150, 190});
    EXPECT_LT(view->offset().x, -50);
    EXPECT_EQ(view->offset().y, 0);
}

TEST_F(Scrolling, PulledPastAnEndItSpringsBack) {
    drag({150, 150}, {290, 150});  // pulls the strip's left end into the window
    EXPECT_GT(view->offset().x, 0);
    seconds(1);
    EXPECT_EQ(view->offset().x, 0);

    // The strip can rest from 200 - 600 = -400 up to 0. setOffset may leave that range; the end of
    // a drag brings the view back to -400.
    view->setOffset({-900, 0});
    seconds(1);
    EXPECT_EQ(view->offset().x, -900) << "code may place it anywhere";
    drag({150, 150}, {160, 150});
    seconds(1);
    EXPECT_EQ(view->offset().x, -400) << "until the finger lets go";
}

TEST_F(Scrolling, TouchesOutsideTheWindowAreNotTaken) {
    // The window ends at x = 100 + 200 = 300, so this whole drag stays to the right of it.
    drag({400, 150}, {320, 150});
    EXPECT_EQ(view->offset(), (Vec2{}));
}

class ParallaxClouds : public SceneTest {};

TEST_F(ParallaxClouds, ChildrenMoveByTheirShareOfTheNodesMovement) {
    Ref<Parallax> clouds = Parallax::create();
    Ref<Node> far = Node::create(), near = Node::create();
    clouds->add(far, 1, {0.5f, 1}, {10, 20});
    clouds->add(near, 2, {1, 1}, {0, 5});
    scene->addChild(clouds);
    clouds->setPosition({100, 40});
    tick();
    // A child's world position is the parent's plus its own, so far must stand at (-40, 20) inside
    // clouds.
    EXPECT_EQ(clouds->toWorldSpace(far->position()), (Vec2{60, 60}));  // 100 x 0.5 + 10, 40 + 20
    EXPECT_EQ(clouds->toWorldSpace(near->position()), (Vec2{100, 45}));
}

class ScrollPictures : public testing_support::GLTest {};

TEST_F(ScrollPictures, WhatScrolledOutOfTheWindowIsNotDrawn) {
    asset("swatch.png", images::encodePng(testing_support::solid(30, 10, {255, 0, 0, 255})));
    showScene({32, 32});  // 2 pixels a point
    ScrollView* view = ScrollView::create({10, 10});
    view->setPosition({10, 10});
    Sprite* swatch = Sprite::create("swatch.png");
    swatch->setAnchor({0, 0});
    view->container()->addChild(swatch);  // 30 points wide in a 10-point window
    scene->addChild(view);
    EXPECT_EQ(pixel(30, 30), (Color{255, 0, 0, 255}));
    // Pixel 50 is point 25: on the swatch, which spans 10 to 40, but past the window's end at 20.
    EXPECT_EQ(pixel(50, 30, false), (Color{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::testing
