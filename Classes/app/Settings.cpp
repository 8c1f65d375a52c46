/*
 * Keeps the options in memory, applies them to the audio engine as they change, and converts them
 * to and from a property list. Loading goes through the same setters as any other change, so
 * reading the file also starts or stops music and sets the volumes. The setters do not write the
 * file: a change outlasts this run only once serialize() has been called. Settings and the sound
 * manager ask for each other on first use, so each publishes its instance before it does so.
 */
#include "app/Settings.h"

#include <cmath>
#include <cstdio>

#include "app/DictionarySerializable.h"
#include "app/MySoundManager.h"
#include "app/TextUtils.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/storage/Value.h"

namespace {

Settings* instance = nullptr;

constexpr const char* kAudioOn = "kSettingsAudioOn";
constexpr const char* kAudioVolume = "kSettingsAudioVolume";
constexpr const char* kSFXOn = "kSettingsSFXOn";
constexpr const char* kSFXVolume = "kSettingsSFXVolume";
constexpr const char* kVibrationOn = "kSettingsVibrationOn";
constexpr const char* kRemindersOn = "kSettingsRemindersOn";
constexpr const char* kAutoFeedOn = "kSettingsAutoFeedOn";
constexpr const char* kAutoWalkOn = "kSettingsAutoWalkOn";
constexpr const char* kAlternativeBackMusic = "kSettingsAlternativeBackMusic";

std::string volumeText(float volume) {
    // 0.5 becomes "0.500000". Even the largest finite float takes fewer than 50 characters in this
    // form, so the buffer is enough.
    char text[64];
    std::snprintf(text, sizeof text, "%f", double(volume));
    return text;
}

// A volume the game wrote: a number from 0 to 1. Anything else leaves the option as it is.
bool readVolume(const engine::Value& value, float& volume) {
    if (value.isNull()) return false;
    // The fallback -1 is out of range, so a value that gives no number fails the next test.
    double v = value.asReal(-1);
    if (!std::isfinite(v) || v < 0 || v > 1) return false;
    volume = float(v);
    return true;
}

void readSwitch(const engine::Value& dictionary, const char* key, Settings& settings, void (Settings::*set)(bool)) {
    const engine::Value& value = dictionary[key];
    // A missing key keeps the option's present value. The setter applies the option as well as
    // storing it.
    if (!value.isNull()) (settings.*set)(value.asBool(false));
}

}  // namespace

Settings* Settings::sharedSettings() {
    if (instance) return instance;
    // Published before loading: the setters make the sound manager, which asks for these settings.
    instance = new Settings();
    instance->init();
    return instance;
}

void Settings::discardInstance() {
    if (instance) instance->release();
    instance = nullptr;
}

bool Settings::init() {
    desirialize();
    return true;
}

std::string Settings::path() {
    return engine::files::writableDir() + "settings.plist";
}

bool Settings::desirialize() {
    std::string file = path();
    std::string text;
    engine::files::Found found = engine::files::readSave(file, text);
    if (found == engine::files::Found::Nothing) {
        // On a first start the defaults are applied and written, then read back, so the rest runs
        // as it does for an existing file.
        setDefaults();
        serialize();
        found = engine::files::readSave(file, text);
    }
    // A file that cannot be read, or could not be written, leaves the options as they are; the reader or the
    // writer has said why.
    if (found != engine::files::Found::Bytes) return false;
    std::optional<engine::Value> dictionary = engine::parsePlist(text);
    if (!dictionary || !dictionary->isMap()) {
        // The options in memory stay as they are, as for the other save files that cannot be read.
        engine::logLine(engine::LogLevel::Error, file + " was corruptied");
        return false;
    }
    const engine::Value& d = *dictionary;
    // The music switch is read before the choice of track. On a fresh start with both on, track 0
    // begins here and track 1 replaces it when the last switch is read.
    readSwitch(d, kAudioOn, *this, &Settings::setAudioOn);
    readSwitch(d, kSFXOn, *this, &Settings::setSFXOn);
    float volume = audioVolume;
    if (readVolume(d[kAudioVolume], volume)) setAuidioVolume(volume);
    volume = sfxVolume;
    if (readVolume(d[kSFXVolume], volume)) setSFXVolume(volume);
    readSwitch(d, kVibrationOn, *this, &Settings::setVibrationOn);
    readSwitch(d, kRemindersOn, *this, &Settings::setRemindersOn);
    readSwitch(d, kAutoFeedOn, *this, &Settings::setAutoFeedOn);
    readSwitch(d, kAutoWalkOn, *this, &Settings::setAutoWalkOn);
    readSwitch(d, kAlternativeBackMusic, *this, &Settings::setAlternativeBackMusic);
    return true;
}

bool Settings::serialize() {
    engine::Ref<DictionarySerializable> dictionary = DictionarySerializable::create();
    dictionary->setObject(kAudioOn, audioOn);
    dictionary->setObject(kAudioVolume, volumeText(audioVolume));
    dictionary->setObject(kSFXOn, sfxOn);
    dictionary->setObject(kSFXVolume, volumeText(sfxVolume));
    dictionary->setObject(kVibrationOn, vibrationOn);
    dictionary->setObject(kRemindersOn, remindersOn);
    dictionary->setObject(kAutoFeedOn, autoFeedOn);
    dictionary->setObject(kAutoWalkOn, autoWalkOn);
    dictionary->setObject(kAlternativeBackMusic, alternativeBackMusic);
    return dictionary->writeToFile(path());
}

void Settings::setDefaults() {
    setAudioOn(true);
    setSFXOn(true);
    setAuidioVolume(0.5f);
    setSFXVolume(0.5f);
    setVibrationOn(true);
    setRemindersOn(true);
    setAutoFeedOn(false);
    setAutoWalkOn(false);
    setAlternativeBackMusic(false);
}

void Settings::setAudioOn(bool on) {
    // Stored before the manager is asked for: if that call creates it, it copies isAudioOn() at
    // once.
    audioOn = on;
    MySoundManager* sound = MySoundManager::shared();
    if (on) {
        // onPlayMusic() returns at once while musicOn is false, so the switch goes on before the
        // track is started.
        sound->musicOn = true;
        sound->onPlayMusic(alternativeBackMusic ? 1 : 0);
    } else {
        sound->onStopMusic();
        sound->musicOn = false;
    }
}

void Settings::setSFXOn(bool on) {
    sfxOn = on;
    if (!on) engine::audio::stopAllEffects();
    MySoundManager::shared()->sfxOn = on;
}

void Settings::setAuidioVolume(float volume) {
    // Not clamped here: a volume outside 0 to 1 would be saved, but ignored by readVolume() at the
    // next load.
    audioVolume = volume;
    engine::audio::setMusicVolume(volume);
}

void Settings::setSFXVolume(float volume) {
    sfxVolume = volume;
    engine::audio::setEffectVolume(volume);
}

void Settings::setAlternativeBackMusic(bool alternative) {
    alternativeBackMusic = alternative;
    // Starts nothing while music is off; the choice is kept, and setAudioOn(true) starts that
    // track later.
    MySoundManager::shared()->onPlayMusic(alternative ? 1 : 0);
}

int Settings::isGameDate(const std::string& key) {
    return engine::store::getInt(key, 0);
}

bool Settings::setGameData(const std::string& key, int value) {
    engine::store::setInt(key, value);
    return engine::store::flush();
}
