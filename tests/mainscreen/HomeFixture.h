#pragma once
// The home screen around a kitten, on a director without a window, with saves of its own and a clock that
// moves only when told to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "mainscreen/MainScreen.h"
#include "pet/PetState.h"
#include "pet/ZumiCat.h"
#include "support/SaveFolder.h"

class HomeTest : public ::testing::Test, protected support::SaveFolder {
public:
    static constexpr double kStart = 1780315200;  // 2026-06-01, a Monday

    void SetUp() override {
        if (const char* root = std::getenv("ZUMIRA_ASSETS")) engine::files::setAssetRoot(root);
        engine::store::reload();
        engine::clock::simulate(kStart);
        engine::Director::shared().setWinSize({640, 1136}, {640, 1136});
        InitGlobal(engine::Size{640, 1136});
        cat = ZumiCat::create("ZumiCat");
        cat->deserialize();
    }
    void TearDown() override {
        engine::files::setWriteFault(nullptr);  // a test's fault may point at its own locals
        engine::Director::shared().purge();
        engine::files::setAssetRoot("");
        if (cat) cat->removeFromParent();
        cat = nullptr;
        GameManager::discardInstance();
        Settings::discardInstance();
        isCatAnimating = false;
    }

    // The kitten as its first start leaves it, named and coloured, with its stats counted from now. Without the
    // count's start its first check would catch up on the years since 1970, and the sickness that such an
    // absence may bring by chance would hang on what the tests before had drawn from the random numbers.
    void adopt() {
        cat->removeStateWithTag(kPetStateInit);
        cat->setLastStatsComputeTimeInInitState();
    }

    // Goes home, as every other screen does, and lets the screen settle.
    MainScreen* goHome() {
        engine::Director& director = engine::Director::shared();
        if (director.runningScene())
            director.replaceScene(MainScreen::scene(cat.get()));
        else
            director.runWithScene(MainScreen::scene(cat.get()));
        tick(0);
        tick(0.1f);
        return MainScreen::getInstance();
    }
    void tick(float seconds) {
        engine::Director& director = engine::Director::shared();
        for (float t = 0; t < seconds || seconds == 0; t += 1.0f / 60) {
            director.tick(1.0f / 60);
            if (seconds == 0) break;
        }
    }
    std::string file(const std::string& name) const { return path(name); }

    engine::Ref<ZumiCat> cat;
};

// The same home with its baked pictures on a GL context, for tests that measure where things are drawn.
class PicturedHomeTest : public HomeTest {
protected:
    void SetUp() override {
        static engine::OffscreenGL context;
        if (!context.ready()) context.init(64, 64);
        ASSERT_TRUE(context.ready()) << "no GL ES 2.0 context";
        context.bind();
        if (!std::getenv("ZUMIRA_ASSETS")) GTEST_SKIP() << "no baked assets";
        HomeTest::SetUp();
        engine::files::setSearchPaths({"graph/hd"});
        adopt();
    }
    void TearDown() override {
        HomeTest::TearDown();
        engine::sheets::clear();
        engine::textures::purgeUnused();
        engine::files::setSearchPaths({});
    }
    // A window of another size, from here on.
    static void resize(engine::Size window) {
        engine::Director::shared().setWinSize(window, window);
        InitGlobal(window);
    }
    // The corners of a node's box on screen.
    static engine::Rect onScreen(engine::Node* node) {
        const engine::Size s = node->contentSize();
        const engine::Vec2 a = node->toWorldSpace({0, 0}), b = node->toWorldSpace({s.width, s.height});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    }
};
