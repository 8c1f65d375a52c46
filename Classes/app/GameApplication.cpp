#include "app/GameApplication.h"

#include "app/Globals.h"
#include "app/Hooks.h"
#include "app/HostBridge.h"
#include "app/LoadingScene.h"
#include "app/SaveDigest.h"
#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "pet/ZumiCat.h"

namespace {
constexpr int kCatAnimationSheets = 11;
}

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

bool GameApplication::launched() {
    engine::random::seed(long(engine::clock::now()));
    engine::Director& director = engine::Director::shared();
    // The host has already given the director its surface: the window in points is the surface the game
    // started on, and the pixels per point follow the surface's height, so there is no content scale or
    // design resolution left to set here, and no border to fit. Layouts scale themselves through the globals
    // below.
    winSize = director.winSize();
    engine::files::setSearchPaths({"graph/hd"});
    // The engine draws no frame statistics and keeps every texture as 8-bit RGBA, so neither needs a switch.
    director.setAnimationInterval(1.0f / 60);
    InitGlobal(director);
    // Pictures at the density that the window shows them at, or may come to show them at, before the first one
    // is loaded.
    engine::textures::chooseDensity(pictureDensity(director.densestPixelsPerPoint()));
    obtainDeviceId();
    showNewPetStateAlerts = true;
    refreshNotificationButtonOnClear = true;
    startMusicOnMainScreenEnter = true;
    director.runWithScene(LoadingScene::scene());
    shouldResumeBackgroundMusic = true;
    engine::store::setBool("MainScreenDressedCatShown", false);
    return true;
}

void GameApplication::enteredBackground() {
    // The loading scene may still be reading the cat: there is nothing to save yet.
    if (pet && !pet->synchronize(pet->serialize()))
        engine::log("The pet could not be saved on going to the background");
    Settings::sharedSettings()->synchronize();
    engine::textures::purgeUnused();
    engine::notifications::post("kApplicationDidComeToBackround");
    engine::Director::shared().stopAnimation();
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
    hooks::saveAchievementProgress();
}

void GameApplication::willEnterForeground() {
    engine::Director::shared().startAnimation();
    Settings* settings = Settings::sharedSettings();
    if (settings->isAudioOn() && shouldResumeBackgroundMusic) engine::audio::resumeMusic();
    if (settings->isSFXOn()) engine::audio::resumeAllEffects();
    engine::notifications::post("kApplicationWillComeToForeground");
}

void GameApplication::obtainDeviceId() {
    deviceIdText = getDeviceIdAndroid();
    saves::setDeviceId(deviceIdText);
}

void GameApplication::loadCatResources() {
    for (int i = 1; i <= kCatAnimationSheets; ++i) {
        std::string name = "cat_animation" + std::to_string(i);
        engine::sheets::add(name + ".plist", name + ".pvr.ccz");
    }
    engine::sheets::add("HappyToHungry-0001-default.plist", "HappyToHungry-0001-default.pvr.ccz");
}

void GameApplication::loadCatAndResources() {
    loadCatResources();
    pet = ZumiCat::create("ZumiCat");
    if (pet) pet->deserialize();
}
