#pragma once
// A running scene of a phone's window with the sheet "main" loaded, a finger, a clock of whole frames, and the
// notices and sounds the toolkit gives, as a player would meet them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/SaveFolder.h"

class UiTest : public ::testing::Test, protected support::SaveFolder {
public:
    static constexpr float kFrame = 1 / 60.f;

protected:
    void SetUp() override { setUpWindow({640, 960}); }
    void setUpWindow(engine::Size window) {
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        engine::files::setAssetRoot(root);
        engine::files::setSearchPaths({"graph/hd"});
        if (!engine::files::exists(engine::files::fullPath("main.plist")))
            GTEST_SKIP() << "the sheet main is not baked";
        static engine::OffscreenGL gl;
        if (!gl.ready()) {
            ASSERT_TRUE(gl.init(64, 64)) << "no GL ES 2.0 context";
        }
        gl.bind();
        engine::store::reload();
        engine::audio::setOutput(engine::audio::Output::Silent);
        engine::audio::setListener([this](engine::audio::Kind kind, const std::string& file, bool) {
            if (kind == engine::audio::Kind::Effect) effects.push_back(file);
        });
        engine::Director::shared().setWinSize(window, window);
        InitGlobal(window);
        // The sound manager lives as long as the game; it is made before anything is counted, and the settings
        // that it reads are made afresh by each test.
        MySoundManager::shared();
        Settings::discardInstance();
        engine::Object::drainReleasePool();
        engine::textures::purgeUnused();
        baseline_ = engine::Object::liveObjects();
        addSpriteSheets("main", 0, false);
        for (const char* name : {"kNotificationCenterPopupDidDissapear", "kNotificationGameResetRequested",
                                 "kNotificationAchievementDialogDismissed"}) {
            engine::notifications::observe(this, name, [this, name](engine::Object* object) {
                notices.push_back({name, object});
            });
        }
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        tick(0);
    }
    void TearDown() override {
        engine::notifications::forgetAll(this);
        engine::audio::setListener(nullptr);
        engine::touches::reset();
        scene = nullptr;
        engine::Director::shared().purge();
        Settings::discardInstance();
        engine::sheets::clear();
        engine::textures::purgeUnused();
        // Nothing that a test made may outlive it.
        if (baseline_ && countsObjects) {
            EXPECT_EQ(engine::Object::liveObjects(), baseline_);
        }
        engine::files::setSearchPaths({});
        engine::files::setAssetRoot("");
    }

    static void tick(float dt = kFrame, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::shared().tick(dt);
    }
    static void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kFrame) tick();
    }
    static void tap(engine::Vec2 at) {
        engine::touches::began(1, at);
        engine::touches::ended(1, at);
    }
    // The middle of a node on screen, in window points.
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size size = node->contentSize();
        return node->toWorldSpace({size.width / 2, size.height / 2});
    }
    std::size_t noticesNamed(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& notice : notices) n += notice.name == name;
        return n;
    }

    struct Notice {
        std::string name;
        engine::Object* object;
    };
    std::vector<Notice> notices;
    std::vector<std::string> effects;
    engine::Ref<engine::Scene> scene;
    // Tests that draw leave the renderer's own pictures to the texture cache, which lets them go later.
    bool countsObjects = true;

private:
    std::size_t baseline_ = 0;
};
