#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "GLTest.h"
#include "SheetWriter.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

class Textures : public GLTest {};

TEST_F(Textures, APictureIsLoadedOnceAndMeasuredInPoints) {
    asset("cat.png", images::encodePng(solid(40, 20, {255, 0, 0, 255}, 2)));
    Texture* first = textures::load("cat.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, textures::load(assets / "cat.png"));
    EXPECT_EQ(first->pixelSize(), (Size{40, 20}));
    EXPECT_EQ(first->size(), (Size{20, 10}));
    EXPECT_NE(first->glName(), 0u);
    EXPECT_EQ(first->bytes(), 40u * 20 * 4);
}

TEST_F(Textures, AMissingOrDamagedPictureIsLoggedByNameAndGivesNull) {
    asset("broken.png", "\x89PNG\r\n\x1a\n but then nothing");
    EXPECT_EQ(textures::load("missing.png"), nullptr);
    EXPECT_TRUE(loggedSomething("missing.png"));
    EXPECT_EQ(textures::load("broken.png"), nullptr);
    EXPECT_TRUE(loggedSomething("broken.png"));
}

TEST_F(Textures, PurgingFreesOnlyWhatNobodyHolds) {
    asset("a.png", images::encodePng(solid(8, 8, {0, 0, 0, 255})));
    asset("b.png", images::encodePng(solid(8, 8, {0, 0, 0, 255})));
    Ref<Texture> held = textures::load("a.png");
    textures::load("b.png");
    std::size_t before = textures::bytes();
    Object::drainReleasePool();
    textures::purgeUnused();
    EXPECT_EQ(textures::bytes(), before - 8 * 8 * 4);
    EXPECT_EQ(textures::load("a.png"), held.get());
}

TEST_F(Textures, APictureMadeInMemoryIsRefusedWhenItsSizeIsWrong) {
    Image wrong = solid(4, 4, {1, 1, 1, 255});
    wrong.width = 5;
    EXPECT_EQ(Texture::create(wrong), nullptr);
    EXPECT_NE(Texture::create(solid(4, 4, {1, 1, 1, 255})), nullptr);
}

}  // namespace
}  // namespace engine
