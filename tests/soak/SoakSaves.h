#pragma once
// The saves of a game without a window, as a new process finds them: the writable directory, the key-value
// store and the kitten read again from disk.
#include <string>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "engine/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "pet/ZumiCat.h"

namespace soak {

inline void openSaves(const std::string& dir) {
    // Without baked pictures the kitten complains of each missing frame; none of that is what is tested here.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    GameManager::discardInstance();
    Settings::discardInstance();
    engine::files::setWritableDir(dir);
    engine::files::setWriteFault(nullptr);
    engine::store::reload();
    engine::clock::simulate(1780315200);  // 2026-06-01, a Monday
    engine::Director& director = engine::Director::shared();
    director.setWinSize({640, 1136}, {640, 1136});
    InitGlobal(engine::Size{640, 1136});
    if (!director.runningScene()) {
        director.runWithScene(engine::Scene::create());
        director.tick(0);
    }
}

// The kitten as the loading scene makes it: created, then loaded from its save.
inline engine::Ref<ZumiCat> loadKitten() {
    engine::Ref<ZumiCat> cat = ZumiCat::create("ZumiCat");
    cat->deserialize();
    // No frame runs here to let go of what loading made and did not keep.
    engine::Object::drainReleasePool();
    return cat;
}

}  // namespace soak
