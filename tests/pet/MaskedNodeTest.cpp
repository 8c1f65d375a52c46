// The portrait's cut: where the mask is opaque the picture goes, where it is clear the picture stays as drawn.
#include <gtest/gtest.h>

#include "engine/GLTest.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "pet/MaskedNode.h"

namespace {

using engine::Color;

class MaskedNodeTest : public testing_support::GLTest {
protected:
    engine::Sprite* sprite(const engine::Image& picture) {
        engine::Texture* texture = engine::Texture::create(engine::Image(picture));
        engine::Sprite* s = engine::Sprite::create(texture, {{0, 0}, texture->pixelSize()});
        s->setPosition({4, 4});
        return s;
    }
    static Color at(const engine::Image& image, int x, int y) {
        const std::uint8_t* p = image.at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(MaskedNodeTest, TheOpaqueHalfOfTheMaskCutsThePictureAway) {
    showScene();
    engine::Image half = testing_support::solid(8, 8, {0, 0, 0, 0});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) std::fill_n(half.at(x, y), 4, std::uint8_t(255));
    MaskedNode* cut =
        MaskedNode::createMaskForObject(sprite(testing_support::solid(8, 8, {200, 40, 10, 255})), sprite(half));
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(cut->getMasked(), nullptr);
    EXPECT_EQ(cut->getMasked()->size(), (engine::Size{8, 8}));
    cut->mask();
    engine::Image result = cut->getMasked()->image();
    ASSERT_EQ(result.width, 8);
    // Left: cut away entirely, colour and alpha. Right: the picture as it was.
    EXPECT_EQ(at(result, 1, 3), (Color{0, 0, 0, 0}));
    EXPECT_EQ(at(result, 6, 3), (Color{200, 40, 10, 255}));

    // Cleared to a colour first: the colour stays where the mask is clear and is cut where it is opaque.
    cut->setObject(engine::Node::create());
    cut->maskWithClear(0, 0, 1, 1);
    result = cut->getMasked()->image();
    EXPECT_EQ(at(result, 1, 3), (Color{0, 0, 0, 0}));
    EXPECT_EQ(at(result, 6, 3), (Color{0, 0, 255, 255}));
}

TEST_F(MaskedNodeTest, NothingToCutIsReportedAndDrawsNothing) {
    showScene();
    MaskedNode* cut = MaskedNode::createMaskForObject(nullptr, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(loggedSomething("Invalid sprite for object"));
    EXPECT_TRUE(loggedSomething("Invalid sprite for mask"));
    EXPECT_EQ(cut->getMasked(), nullptr);
    cut->mask();
}

}  // namespace
