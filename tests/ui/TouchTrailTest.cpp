// The finger trail along a swipe, its draining, and sprite copies.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/SpriteDuplicateInterface.h"
#include "ui/TouchTrail.h"

using namespace engine;

namespace {

class Trail : public UiTest {
protected:
    // The trail goes into the scene so that ticks reach it. The scene keeps it alive, and a test
    // that outlasts its removal must hold a Ref of its own.
    TouchTrail* trail(int limit = 50) {
        auto* t = TouchTrail::create("black_pad.png", 8, limit);
        scene->addChild(t);
        return t;
    }
};

TEST_F(Trail, TheFirstPointOnlyRecordsAndNothingIsDrawnBeforeThree) {
    auto* t = trail();
    t->push({100, 100});
    EXPECT_EQ(t->getPath().size(), 1u);
    t->push({105, 100});
    // Head and tail give one vertex and a point between them two, so two points make two vertices,
    // too few for a triangle, and three points make four.
    EXPECT_EQ(t->stripVertexCount(), 2u);
    t->push({110, 100});
    ASSERT_EQ(t->stripVertexCount(), 4u);
    // Head at the finger, the tail the oldest point, the middle pair on either side of the path.
    EXPECT_EQ(t->getVertices()[0], (Vec2{110, 100}));
    EXPECT_EQ(t->getVertices()[3], (Vec2{100, 100}));
    // The width tapers toward the tail: the middle of three points keeps 8 - 8/3 = 5.33 on either
    // side, so its pair stands 10.67 apart.
    EXPECT_NEAR(std::abs(t->getVertices()[1].y - t->getVertices()[2].y), 2 * (8 - 8 / 3.f), 1e-4);
    EXPECT_EQ(t->getTexCoords()[1], (Vec2{0.25f, 1}));
}

TEST_F(Trail, AFarPushFillsInPointsLessThanTenApart) {
    auto* t = trail();
    t->push({0, 0});
    t->push({25, 0});
    // A gap of 25 is cut into three steps of 8.33, giving 25, 16.67, 8.33 and 0 with the newest in
    // front.
    ASSERT_EQ(t->getPath().size(), 4u);
    EXPECT_EQ(t->getPath()[0], (Vec2{25, 0}));
    EXPECT_NEAR(t->getPath()[1].x, 50 / 3.f, 1e-4);
    EXPECT_NEAR(t->getPath()[2].x, 25 / 3.f, 1e-4);
}

TEST_F(Trail, ThePathKeepsOnlyItsLimitNewestFirst) {
    auto* t = trail(5);
    // Steps of 5 are short enough that nothing is filled in, so six pushes make six points and the
    // limit of five drops the oldest, at 0.
    for (int i = 0; i < 6; ++i) t->push({float(i * 5), 0});
    ASSERT_EQ(t->getPath().size(), 5u);
    EXPECT_EQ(t->getPath().back(), (Vec2{5, 0}));
}

TEST_F(Trail, ADrainingTrailLeavesOnceAtMostTwoPointsRemain) {
    // Held by a Ref, because the trail takes itself out of the scene below and is read afterwards.
    Ref<TouchTrail> t = trail();
    for (int i = 0; i < 20; ++i) t->push({float(i * 5), 0});
    t->setDrainInterval(0.1f);
    seconds(0.1f);
    // The first interval takes six of the twenty points.
    EXPECT_EQ(t->getPath().size(), 14u);
    // From here on the trail may leave by itself. An interval that was already set is kept.
    t->autoCleanup();
    EXPECT_FLOAT_EQ(t->getDrainInterval(), 0.1f);
    seconds(0.1f);
    EXPECT_EQ(t->parent(), scene.get());
    seconds(0.1f);  // 14 - 6 - 6 leaves two: gone
    EXPECT_EQ(t->parent(), nullptr);
    // The last two points are cleared as it leaves, not left in the path.
    EXPECT_TRUE(t->getPath().empty());

    Ref<TouchTrail> quick = trail();
    quick->setDrainInterval(0.5f);
    quick->autoCleanup();
    EXPECT_FLOAT_EQ(quick->getDrainInterval(), 0.5f);
    Ref<TouchTrail> still = trail();
    still->autoCleanup();
    // With no interval set beforehand, autoCleanup falls back to one frame, so the trail still
    // drains.
    EXPECT_FLOAT_EQ(still->getDrainInterval(), 1 / 60.f);
}

TEST_F(Trail, TheDirectionCoversEveryQuadrant) {
    const float pi = 3.14159265f;
    // The zero vector gives 0 instead of failing, and straight left gives -pi, where atan2 with a
    // positive zero would give +pi.
    const std::pair<Vec2, float> cases[] = {
        {{0, 0}, 0}, {{0, 2}, pi / 2}, {{0, -2}, -pi / 2}, {{-3, 0}, -pi}, {{1, 1}, pi / 4}, {{-1, 1}, 3 * pi / 4},
    };
    for (auto [v, angle] : cases) EXPECT_NEAR(trailDirection(v), angle, 1e-5) << v.x << "," << v.y;
}

TEST_F(Trail, ACopiedSpriteKeepsItsPlacingAndOnlyItsSpriteChildren) {
    auto* source = Sprite::create("#notification_window.png");
    source->setTag(12);
    source->setZ(3);
    source->setScale(0.5f, 2);
    source->setAnchor({0, 1});
    source->setPosition({10, 20});
    auto* part = Sprite::create("#small_okbutton.png");
    part->setPosition({5, 6});
    source->addChild(part, 4, 77);
    // A child that is no sprite; the copies must leave it out, hence one child below and not two.
    source->addChild(Label::create("OK", "fonts/proximanovabold.ttf", 20));

    // Both ways of copying must meet the same expectations; they differ in the frame, which is
    // checked after the loop.
    for (Sprite* copy : {SpriteDuplicateInterface::duplicateSpriteBySpriteFrameOf(source),
                         SpriteDuplicateInterface::duplicateSpriteByTextureOf(source)}) {
        EXPECT_EQ(copy->tag(), 12);
        EXPECT_EQ(copy->z(), 3);
        EXPECT_EQ(copy->scaleX(), 0.5f);
        EXPECT_EQ(copy->scaleY(), 2);
        EXPECT_EQ(copy->anchor(), (Vec2{0, 1}));
        EXPECT_EQ(copy->position(), (Vec2{10, 20}));
        EXPECT_EQ(copy->contentSize(), source->contentSize());
        ASSERT_EQ(copy->children().size(), 1u);
        EXPECT_EQ(copy->children()[0]->tag(), 77);
        EXPECT_EQ(copy->children()[0]->z(), 4);
        EXPECT_EQ(copy->children()[0]->position(), (Vec2{5, 6}));
    }
    // The copy shares the very same frame object, as the pointers are equal.
    EXPECT_EQ(SpriteDuplicateInterface::duplicateSpriteBySpriteFrameOf(source)->frame(), source->frame());

    // By texture, a sheet's frame is copied as its whole sheet; a tiled frame's texture holds only scattered
    // tiles, so its copy shows the frame.
    EXPECT_EQ(SpriteDuplicateInterface::duplicateSpriteByTextureOf(source)->frame()->pixelRect().size,
              source->texture()->pixelSize());
    SpriteFrame* tiled = SpriteFrame::create(source->texture(), {{0, 0}, {8, 8}});
    tiled->setTiles({{{{0, 0}, {8, 8}}, {1, 1}}});
    // The frame itself is expected back, not a new one that spans the texture.
    EXPECT_EQ(SpriteDuplicateInterface::duplicateSpriteByTextureOf(Sprite::create(tiled))->frame(), tiled);
}

}  // namespace
