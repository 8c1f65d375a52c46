/*
 * Plays an effect only while the sound switch is on, reading the switch at each call through one
 * lazily created shared instance.
 */
#include "pet/PlaySoundEffectSingletone.h"

#include "app/Settings.h"
#include "engine/audio/Audio.h"

PlaySoundEffectSingletone* PlaySoundEffectSingletone::sharedSettings() {
    static PlaySoundEffectSingletone* instance = new PlaySoundEffectSingletone();
    return instance;
}

void PlaySoundEffectSingletone::playSoundEffect(const std::string& path) {
    if (Settings::sharedSettings()->isSFXOn()) engine::audio::playEffect(path);
}
