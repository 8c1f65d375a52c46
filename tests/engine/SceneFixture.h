#pragma once
// A running scene without a window: tests add nodes to `scene` and advance frames with tick().
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

constexpr float kFrame = 1 / 60.f;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::shared().setWinSize({640, 960}, {640, 960});
        baseline_ = Object::liveObjects();
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        tick(0);
    }
    void TearDown() override {
        scene = nullptr;
        Director::shared().purge();
        // Nothing that a test made may outlive it.
        EXPECT_EQ(Object::liveObjects(), baseline_);
    }
    static void tick(float dt = kFrame, int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::shared().tick(dt);
    }
    static void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kFrame) tick();
    }

    Ref<Scene> scene;

private:
    std::size_t baseline_ = 0;
};

}  // namespace engine::testing
