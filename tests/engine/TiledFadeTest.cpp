#include <unistd.h>

#include <fstream>
#include <string>

#include "GLTest.h"
#include "engine/core/Memory.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

class TiledFade : public GLTest {
public:
    using GLTest::kHeight;
    using GLTest::kWidth;

protected:
    void SetUp() override {
        GLTest::SetUp();
        Director::shared().setWinSize({kWidth, kHeight}, {kWidth, kHeight});
    }
    void TearDown() override {
        Director::shared().purge();
        GLTest::TearDown();
    }
    static Scene* filled(Color color) {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(color));
        return scene;
    }
    // The colour on screen at a point, in window pixels from the bottom-left.
    Color at(int x, int y) {
        auto pixels = gl().pixels();
        std::size_t i = (std::size_t(kHeight - 1 - y) * kWidth + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

constexpr Color kOld{200, 0, 0, 255}, kOldLow{0, 200, 0, 255}, kNew{0, 0, 200, 255};

// The old scene: red above, green in its lower half, so that a picture upside down would show.
Scene* oldScene() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(kOld));
    scene->addChild(ColorLayer::create(kOldLow, {TiledFade::kWidth, TiledFade::kHeight / 2}));
    return scene;
}

TEST_F(TiledFade, TheOldSceneGivesWayFromTheStartingCornerToTheOppositeOne) {
    std::size_t settled = 0;
    for (Corner from : {Corner::BottomLeft, Corner::TopRight}) {
        Director& director = Director::shared();
        director.replaceScene(oldScene());
        director.frame(0);
        director.replaceScene(tiledFade(1, filled(kNew), from));
        director.frame(0);
        EXPECT_EQ(at(2, 2), kOldLow);
        EXPECT_EQ(at(kWidth - 3, kHeight - 3), kOld);
        for (int i = 0; i < 30; ++i) director.frame(1 / 60.f);
        Color start = from == Corner::BottomLeft ? at(2, 2) : at(kWidth - 3, kHeight - 3);
        Color end = from == Corner::BottomLeft ? at(kWidth - 3, kHeight - 3) : at(2, 2);
        EXPECT_EQ(start, kNew) << "half way, the starting corner shows the new scene";
        EXPECT_EQ(end, from == Corner::BottomLeft ? kOld : kOldLow) << "and the far corner still the old scene";
        for (int i = 0; i < 32; ++i) director.frame(1 / 60.f);
        EXPECT_FALSE(director.inTransition());
        EXPECT_EQ(at(2, 2), kNew);
        EXPECT_EQ(at(kWidth - 3, kHeight - 3), kNew);
        // The offscreen picture goes with the transition (the renderer's own first-use objects stay).
        director.purge();
        if (from == Corner::TopRight) {
            EXPECT_EQ(Object::liveObjects(), settled);
        }
        settled = Object::liveObjects();
    }
}

long residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// The fade draws the scene it leaves into a picture of its own every frame, while the new one fills the window:
// once it is over, the old scene's pictures leave no memory behind, in the driver either.
TEST_F(TiledFade, TheOldScenesPicturesLeaveNoMemoryOnceItIsOver) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds freed memory back on purpose";
#endif
    memory::tune();  // the picture's pixels are mappings of their own, which go back whole
    Director& director = Director::shared();
    director.replaceScene(filled(kNew));
    for (int i = 0; i < 4; ++i) director.frame(1 / 60.f);
    const long before = residentMegabytes();
    {
        Scene* old = Scene::create();
        Ref<Texture> big = Texture::create(solid(2048, 2048, kOld));  // 16 MB, and as much in the driver
        ASSERT_NE(big.get(), nullptr);
        old->addChild(Sprite::create(big));
        director.replaceScene(old);
        for (int i = 0; i < 4; ++i) director.frame(1 / 60.f);
        EXPECT_GE(residentMegabytes(), before + 24);
    }
    director.replaceScene(tiledFade(0.5f, filled(kNew), Corner::BottomLeft));
    for (int i = 0; i < 40; ++i) director.frame(1 / 60.f);
    ASSERT_FALSE(director.inTransition());
    EXPECT_LE(residentMegabytes(), before + 4);
}

}  // namespace
}  // namespace engine
