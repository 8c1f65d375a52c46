#pragma once
// The player's options, kept in "settings.plist", and the named counters of the care actions and the games,
// kept in the key-value store.
#include <string>

#include "engine/core/Object.h"

class Settings : public engine::Object {
public:
    static Settings* sharedSettings();
    // Forgets the settings, so that the next sharedSettings reads the file again as a new start would.
    static void discardInstance();

    // Loads the file, first writing the defaults when there is none; false when it could not be read.
    bool desirialize();
    // False when the file could not be written; the old file then stands.
    bool serialize();
    bool synchronize() { return serialize(); }
    void setDefaults();

    bool isAudioOn() const { return audioOn; }
    bool isSFXOn() const { return sfxOn; }
    float getAudioVolume() const { return audioVolume; }
    float getSFXVolume() const { return sfxVolume; }
    bool isVibrationOn() const { return vibrationOn; }
    bool isRemindersOn() const { return remindersOn; }
    bool isAutoFeedOn() const { return autoFeedOn; }
    bool isAutoWalkOn() const { return autoWalkOn; }
    bool isAlternativeBackMusic() const { return alternativeBackMusic; }

    // Music on restarts the chosen track from its beginning; off stops it.
    void setAudioOn(bool on);
    // Off stops the effects that are playing.
    void setSFXOn(bool on);
    void setAuidioVolume(float volume);
    void setSFXVolume(float volume);
    void setVibrationOn(bool on) { vibrationOn = on; }
    void setRemindersOn(bool on) { remindersOn = on; }
    void setAutoFeedOn(bool on) { autoFeedOn = on; }
    void setAutoWalkOn(bool on) { autoWalkOn = on; }
    // Plays the chosen track: false the default one, true the alternative.
    void setAlternativeBackMusic(bool alternative);

    // A counter kept in the key-value store, 0 when never written; setGameData flushes at once.
    static int isGameDate(const std::string& key);
    static bool setGameData(const std::string& key, int value);

    static std::string path();

    bool init();

private:
    bool audioOn = true;
    bool sfxOn = true;
    float audioVolume = 0.5f;
    float sfxVolume = 0.5f;
    bool vibrationOn = true;
    bool remindersOn = true;
    bool autoFeedOn = false;
    bool autoWalkOn = false;
    bool alternativeBackMusic = false;
};
