#include <string>

#include "GLTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing_support::GLTest;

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

}  // namespace
}  // namespace engine
