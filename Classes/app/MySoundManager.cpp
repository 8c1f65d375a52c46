#include "app/MySoundManager.h"

#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kMusic[] = {
    "POL-green-tea-long.mp3",
    "POL-heartbeats-long.mp3",
};

constexpr const char* kEffects[] = {
    "button02_tolvenbrask-v04.mp3",
    "whip03.mp3",
    "short-meow-pcm.mp3",
    "KittenEating.mp3",
    "minigame_common/sound/LevelUp.mp3",
    "photo-capture-with-flash.mp3",
    "coin-drop.mp3",
};

template <std::size_t N>
const char* entry(const char* const (&table)[N], int index) {
    return index >= 0 && std::size_t(index) < N ? table[index] : "";
}

MySoundManager* instance = nullptr;

}  // namespace

const char* MySoundManager::musicFile(int index) {
    return entry(kMusic, index);
}
const char* MySoundManager::effectFile(int index) {
    return entry(kEffects, index);
}

MySoundManager* MySoundManager::shared() {
    if (instance) return instance;
    // Published before the settings are asked: loading them turns the music on through this manager, which
    // then already exists, and only one manager is ever made.
    instance = new MySoundManager();
    instance->onPreloadMusicFiles();
    instance->onPreloadSoundFiles();
    Settings* settings = Settings::sharedSettings();
    instance->musicOn = settings->isAudioOn();
    instance->sfxOn = settings->isSFXOn();
    return instance;
}

void MySoundManager::onPlayMusic(int index) {
    if (!musicOn) return;
    const char* file = musicFile(index);
    if (!ENGINE_CHECK(*file, "No such music")) return;
    engine::audio::stopMusic();
    engine::audio::playMusic(file, true);
}

void MySoundManager::onStopMusic() {
    engine::audio::stopMusic();
}
void MySoundManager::onPauseMusic() {
    engine::audio::pauseMusic();
}

void MySoundManager::onResumeMusic() {
    if (musicOn) engine::audio::resumeMusic();
}

void MySoundManager::onPlayEffect(int index) {
    if (!sfxOn) return;
    const char* file = effectFile(index);
    if (!ENGINE_CHECK(*file, "No such sound effect")) return;
    engine::audio::playEffect(file);
}

void MySoundManager::onPreloadMusicFiles() {
    for (const char* file : kMusic) engine::audio::preloadMusic(file);
}

void MySoundManager::onPreloadSoundFiles() {
    for (const char* file : kEffects) engine::audio::preloadEffect(file);
}
