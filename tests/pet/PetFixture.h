#pragma once
// The kitten on a running home-like scene without a window, with saves of its own, a clock that moves only
// when told to, and "a new start" that drops what is in memory and loads the saves again.
#include <gtest/gtest.h>

#include <string>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "pet/ZumiCat.h"
#include "support/SaveFolder.h"
#include "support/Tools.h"

class PetTest : public ::testing::Test, protected support::SaveFolder {
public:
    static constexpr double kStart = 1780315200;  // 2026-06-01, a Monday

    void SetUp() override {
        engine::store::reload();
        engine::clock::simulate(kStart);
        engine::random::seed(1);
        engine::Director::shared().setWinSize({640, 960}, {640, 960});
        InitGlobal(engine::Size{640, 960});
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        tick(0);
    }
    void TearDown() override {
        engine::files::setWriteFault(nullptr);  // a test's fault may point at its own locals
        if (cat) cat->removeFromParent();
        cat = nullptr;
        scene = nullptr;
        engine::Director::shared().purge();
        GameManager::discardInstance();
        Settings::discardInstance();
        isCatAnimating = false;
    }

    // A cat as the loading scene makes it: created, then loaded from its save (or saved as a new one).
    ZumiCat* start() {
        if (cat) cat->removeFromParent();
        cat = ZumiCat::create("ZumiCat");
        cat->deserialize();
        return cat.get();
    }
    // What a new process finds.
    ZumiCat* restart() {
        if (cat) cat->removeFromParent();
        cat = nullptr;
        tick(0);
        GameManager::discardInstance();
        Settings::discardInstance();
        engine::store::reload();
        return start();
    }
    // The home screen puts the cat on screen, starts its timers and gives it its touches.
    void showAtHome() {
        cat->getPetSprite()->setContentSize({200, 300});
        cat->setPetSpriteAnchorPoint({0.5f, 0});
        cat->addToParent(scene, Pet::kSpriteZ, 33333);
        cat->stopSchedulers();
        cat->startSchedulers();
        cat->setDefaultFrame();
        cat->setUserInteractionEnable(true);
    }
    bool save() { return cat->synchronize(cat->serialize()); }

    static void tick(float dt = 1 / 60.f) { engine::Director::shared().tick(dt); }
    // Game time passes: the clock and the frames together.
    static void play(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.1) {
            engine::clock::advance(0.1);
            tick(0.1f);
        }
    }

    static std::string run(const std::string& command) { return support::run(command); }
    static bool have(const std::string& tool) { return support::have(tool); }

    engine::Ref<engine::Scene> scene;
    engine::Ref<ZumiCat> cat;
};
