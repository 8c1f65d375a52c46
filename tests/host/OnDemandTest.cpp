// The desktop window draws on demand: a still screen shows no new picture, anything that moves shows every frame.
#include "desktop/OnDemand.h"

#include "engine/GLTest.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

using testing_support::GLTest;
using testing_support::solid;

class OnDemand : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        asset("red.png", engine::images::encodePng(solid(8, 8, {255, 0, 0, 255})));
        showScene();
        kitten = engine::Sprite::create("red.png");
        scene->addChild(kitten);
    }
    void TearDown() override {
        kitten = nullptr;
        GLTest::TearDown();
    }
    // Runs `frames` frames of the window; returns how many showed a picture.
    int run(int frames, bool window = false) {
        int shown = 0;
        for (int i = 0; i < frames; ++i)
            shown += pacer.frame(kStep, window, [](bool mayKeep) { return engine::Director::shared().draw(mayKeep); });
        return shown;
    }
    static constexpr float kStep = 1 / 60.f;
    host::OnDemand pacer;
    engine::Ref<engine::Sprite> kitten;
};

TEST_F(OnDemand, AStillScreenShowsItsPictureOnceAndThenOnlyTheSafetyRedraw) {
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(run(150), 0);
    // Three seconds on, a picture whatever happens; then quiet again.
    EXPECT_EQ(run(40), 1);
    EXPECT_EQ(run(60), 0);
}

TEST_F(OnDemand, ARunningActionShowsEveryFrame) {
    run(2);
    kitten->run(engine::moveBy(2, {40, 0}));
    // Its first step is where the node already stands; every one after moves it.
    run(1);
    EXPECT_EQ(run(119), 119);
    run(2);
    EXPECT_EQ(run(60), 0);
}

TEST_F(OnDemand, AKittenMovingUnderAnOpaqueCoverShowsNothingNewAndOneOverItShowsEveryFrame) {
    auto* cover = engine::ColorLayer::create({40, 90, 80, 255}, {kWidth, kHeight});
    scene->addChild(cover, 1);
    run(2);
    kitten->run(engine::moveBy(2, {40, 0}));
    // It still moves, but nobody can see it: the window keeps its picture.
    EXPECT_EQ(run(120), 0);
    EXPECT_GT(kitten->position().x, 30);
    scene->reorderChild(kitten, 2);
    kitten->run(engine::moveBy(2, {-40, 0}));
    run(1);
    EXPECT_EQ(run(60), 60);
}

TEST_F(OnDemand, TheWindowItselfAsksForAPicture) {
    run(2);
    EXPECT_EQ(run(3, true), 3);
    pacer.invalidate();
    EXPECT_EQ(run(3), 1);
}

TEST_F(OnDemand, AChangeMadeWhileNothingIsDrawnShowsOnTheNextFrame) {
    run(2);
    kitten->setPosition({10, 10});
    EXPECT_EQ(run(1), 1);
    // The game advances on the frames that show nothing: a timer still runs.
    int fired = 0;
    kitten->run(engine::sequence({engine::delay(0.5f), engine::call([&] { ++fired; })}));
    EXPECT_EQ(run(40), 0);
    EXPECT_EQ(fired, 1);
}

}  // namespace
