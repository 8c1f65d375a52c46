/*
 * Brings the game up in two timed steps, started by the scheduler rather than by init(). init()
 * shows the first splash and schedules loadScene0, which does the loading, swaps the picture and
 * schedules loadScene1, which replaces the scene. Each step cancels its own schedule first, and so
 * runs once.
 */
#include "app/LoadingScene.h"

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/Hooks.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kStepDelay = 0.1f;
}

engine::Scene* LoadingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingScene* layer = LoadingScene::create()) scene->addChild(layer);
    return scene;
}

bool LoadingScene::init() {
    if (!Layer::init()) return false;
    showSplash("Default-568h@2x.png");
    schedule(&LoadingScene::loadScene0, kStepDelay);
    return true;
}

LoadingScene::~LoadingScene() {
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    engine::textures::purgeUnused();
}

void LoadingScene::showSplash(const char* picture) {
    splash_ = engine::Sprite::create(picture);
    // Without the picture splash_ stays null and start-up goes on with no splash; loadScene0 tests
    // for that before removing it.
    if (!splash_) return;
    // Stretched to the window: the splash has no margin to keep.
    splash_->setPosition({winSize.width / 2, winSize.height / 2});
    splash_->setScale(SCALE_X, SCALE_Y);
    addChild(splash_);
}

void LoadingScene::loadScene0(float) {
    unschedule(&LoadingScene::loadScene0);
    if (GameApplication* app = GameApplication::sharedInstance()) app->loadCatAndResources();
    if (splash_) removeChild(splash_, true);
    splash_ = nullptr;
    showSplash(isTallScreen() ? "splash-two_iphone5.png" : "splash-two.png");
    schedule(&LoadingScene::loadScene1, kStepDelay);
}

void LoadingScene::loadScene1(float) {
    unschedule(&LoadingScene::loadScene1);
    GameApplication* app = GameApplication::sharedInstance();
    // With no application object the home screen is asked for with a null pet.
    engine::Director::shared().replaceScene(hooks::mainScreenScene(app ? app->getPet() : nullptr));
}
