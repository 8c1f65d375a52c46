/*
 * Turns a track or effect index into a file name and hands it to the audio engine. The single
 * manager is made on first use, preloads both tables and copies its switches from Settings, whose
 * setters write them again later. Starting and resuming obey the switches, while stopping and
 * pausing ignore them.
 */
#include "app/MySoundManager.h"

#include <iterator>

#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kMusic[] = {
    "POL-green-tea-long.mp3",
    "POL-heartbeats-long.mp3",
};

// In the order of SoundEffect: an effect's name is its row here.
constexpr const char* kEffects[] = {
    "button02_tolvenbrask-v04.mp3",       // kEffectButtonClick
    "whip03.mp3",                         // kEffectWhip
    "short-meow-pcm.mp3",                 // kEffectShortMeow
    "KittenEating.mp3",                   // kEffectKittenEating
    "minigame_common/sound/LevelUp.mp3",  // kEffectLevelUp
    "photo-capture-with-flash.mp3",       // kEffectPhotoCapture
    "coin-drop.mp3",                      // kEffectCoinDrop
};
// Catches a missing or extra row, but not two rows in the wrong order, which would play the wrong
// sound.
static_assert(std::size(kEffects) == kEffectCoinDrop + 1, "one file for each named effect");

template <std::size_t N>
const char* entry(const char* const (&table)[N], int index) {
    // With the seven effects, index 6 gives the last row, while -1 and 7 give the empty text that
    // the play methods test for.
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
    // When Settings is itself still loading, it has already published its instance, and these are
    // the values read so far; its setters write the later ones afterwards.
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
