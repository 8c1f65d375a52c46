#pragma once
// The two background tracks and the main game's seven effects, by index, within the music and effect switches.
#include "engine/core/Object.h"

enum SoundEffect {
    kEffectButtonClick = 0,
    kEffectWhip = 1,
    kEffectShortMeow = 2,
    kEffectKittenEating = 3,
    kEffectLevelUp = 4,
    kEffectPhotoCapture = 5,
    kEffectCoinDrop = 6,
};

class MySoundManager : public engine::Object {
public:
    static MySoundManager* shared();

    // Restarts the track from its beginning, the one playing too; nothing while music is off.
    void onPlayMusic(int index);
    void onStopMusic();
    void onPauseMusic();
    void onResumeMusic();
    void onPlayEffect(int index);
    void onPreloadMusicFiles();
    void onPreloadSoundFiles();

    void setMusicOn(bool on) { musicOn = on; }
    void setSFXOn(bool on) { sfxOn = on; }
    bool isMusicOn() const { return musicOn; }
    bool isSFXOn() const { return sfxOn; }

    bool musicOn = true;
    bool sfxOn = true;

    // The file of a track or an effect; empty for an index outside the tables.
    static const char* musicFile(int index);
    static const char* effectFile(int index);
};
